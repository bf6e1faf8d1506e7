// A bad symbol file is refused with one clear line naming the file and the fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/platform/TestStage.h"

namespace tw {
namespace {

// Small symbol files are fed to a Library, either as text or from a folder on disk, and the error
// lines it collects are compared with the expected wording. Adding a file finds faults in that
// file alone; check then runs over all the added symbols and the registered classes, so it has to
// come last. The table tests go through errorsOf, which does both steps and returns the lines.
// Tests that need several linked symbols, or real files, build their own Library.
class Declared : public Clip {};

// The text under test is added first, so its own faults head the list. Plain is there as a sound
// symbol for children to refer to.
std::vector<std::string> errorsOf(const std::string& json, bool withClass) {
  Library lib;
  lib.addFromText(json, "bad.json", std::filesystem::temp_directory_path());
  lib.addFromText(R"({"format":1,"symbol":"Plain"})", "plain.json");
  ClassRegistry reg;
  // Declared asks for a label "open", a child "door_btn" where that label is, a child "sign" and
  // two frames.
  if (withClass) reg.add<Declared>("Declared", ClassDecl{{"open"}, {{"open", {"door_btn"}}, {"", {"sign"}}}, 2});
  // The result is dropped because callers judge by the error lines, which hold the faults from
  // adding as well.
  lib.check(reg);
  return lib.errors();
}

TEST(Library, EachFaultIsOneLineWithFileWhereExpectedAndFound) {
  struct Case {
    const char* json;
    // Only the start of the expected line, so wording that comes from the JSON parser can be left
    // off.
    const char* message;
  } cases[] = {
      {R"({"format":1,"symbol":"A",)", "bad.json: byte "},
      {R"({"format":2,"symbol":"A"})", "bad.json: format: expected format 1, found 2"},
      {R"({"format":1,"symbol":"A","frames":3,"children":[{"name":"k","symbol":"A","frames":[2,9]}]})",
       "bad.json: children[0] (k).frames[1]: expected a frame from 1 to 3, found 9"},
      {R"({"format":1,"symbol":"A","frames":3,"labels":{"x":1,"x":2}})", "bad.json: \"x\": expected each key (each label) once in its object, found it twice"},
      {R"({"format":1,"symbol":"A","art":[{"file":"none.svg","w":1,"h":1}]})", "bad.json: art[0].file: expected an art file, found no file"},
      {R"({"format":1,"symbol":"A","children":[{"name":"k","symbol":"Nope"}]})",
       "bad.json: children[0] (k).symbol: expected a symbol of the library, found \"Nope\""},
      {R"({"format":1,"symbol":"A","class":"Unknown"})", "bad.json: class: expected a class the game registers, found \"Unknown\""},
      {R"({"format":1,"symbol":"A","frames":2,"children":[{"name":"k","symbol":"A","frames":1},{"name":"k","symbol":"A"}]})",
       "bad.json: children[1] (k).name: expected an instance name used once on each frame, found \"k\" twice on frame 1"},
  };
  for (const auto& c : cases) {
    // Declared is registered here although no case names it, so "Unknown" is refused by a registry
    // that does hold a class.
    auto errors = errorsOf(c.json, true);
    // A fatal check, because errors[0] below must not be read from an empty list.
    ASSERT_FALSE(errors.empty()) << c.json;
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << "got: " << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos);
  }
}

// Files that once crashed, hung or loaded wrong: each is refused with one line that says why.
TEST(Library, HostileOrMistypedFilesAreRefusedNeverLoadedWrong) {
  // None of these brackets is ever closed, yet the expected fault is the depth, so nesting has to
  // be judged before the parser reaches the end of the text and complains of that.
  const std::string deep(100000, '[');
  struct Case {
    // The large frame numbers sit just above 2^32: 4294967304 cut to 32 bits would be 8 and
    // 4294967297 would be 1, both believable frame values. They must be range-checked before any
    // narrowing.
    std::string json;
    const char* message;
  } cases[] = {
      {R"({"format":1,"symbol":"A","children":[{"name":"k","symbol":"B","x":1e400}]})",
       "expected valid JSON, found a syntax error ([json.exception.out_of_range.406] number overflow parsing '1e400')"},
      {deep, "bad.json: top: expected lists and objects nested at most 64 deep, found deeper nesting"},
      {R"({"format":1,"symbol":"A","labels":)" + deep, "bad.json: top: expected lists and objects nested at most 64 deep"},
      {R"({"format":1,"symbol":"A","children":[{"name":"k","symbol":"B","x":)" + deep, "bad.json: top: expected lists and objects"},
      {R"({"format":1,"symbol":"A","children":[{"name":"k","symbol":"A"}]})",
       "bad.json: children[0] (k).symbol: expected a symbol that does not contain itself, found \"A\" inside itself"},
      {R"({"format":1,"symbol":"A","hitArea":"big"})", "bad.json: hitArea: expected an object with x, y, w, h, found \"big\""},
      // Each optional section in the wrong shape.
      {R"({"format":1,"symbol":"A","labels":[1]})", "bad.json: labels: expected an object of label: frame, found [1]"},
      {R"({"format":1,"symbol":"A","art":{"file":"a.svg"}})", "bad.json: art: expected a list, found {\"file\":\"a.svg\"}"},
      {R"({"format":1,"symbol":"A","children":"k"})", "bad.json: children: expected a list, found \"k\""},
      {R"({"format":1,"symbol":"A","hitArea":[0,0,100,100]})", "bad.json: hitArea: expected an object with x, y, w, h"},
      {R"({"format":1,"symbol":"A","hitArea":{"w":-5,"h":10}})", "bad.json: hitArea.w: expected a number from 0 to 100000"},
      {R"({"format":1,"symbol":"A","frames":4294967304})", "bad.json: frames: expected a frame count from 1 to 100000, found 4294967304"},
      {R"({"format":1,"symbol":"A","frames":2,"labels":{"x":4294967304}})", "bad.json: labels.x: expected a frame from 1 to 2"},
      {R"({"format":1,"symbol":"A","frames":2,"children":[{"symbol":"B","frames":4294967297}]})",
       "bad.json: children[0].frames: expected a frame from 1 to 2"},
      {R"({"format":1,"symbol":"A","class":""})", "bad.json: class: expected a class name, found \"\""},
      {R"({"format":1,"symbol":"A","children":[{"name":"k","symbol":"B","x":1e308}]})",
       "bad.json: children[0] (k).x: expected a number from -100000 to 100000"},
      {R"({"format":1,"symbol":"A","children":[{"name":"k","symbol":"B","scale":1e308}]})",
       "bad.json: children[0] (k).scale: expected a number from -1000 to 1000"},
      {R"({"format":1,"symbol":"A","children":[{"name":"k","symbol":"B","alpha":-1}]})",
       "bad.json: children[0] (k).alpha: expected a number from 0 to 1"},
      {R"({"format":1,"symbol":"A","children":[{"name":"t","text":{"w":10,"h":10,"size":-4}}]})",
       "bad.json: children[0] (t).text.size: expected a number from 1 to 1000"},
      {R"({"format":1,"symbol":"A","children":[{"name":"t","text":{"w":-10,"h":10}}]})",
       "bad.json: children[0] (t).text.w: expected a number from 0 to 100000"},
  };
  for (const auto& c : cases) {
    auto errors = errorsOf(c.json, false);
    // The cut keeps a failure message from printing 100000 brackets.
    ASSERT_FALSE(errors.empty()) << c.json.substr(0, 80);
    // The message may sit anywhere in the line, since the number overflow case leaves out what
    // comes before it; the next check pins the file name to the front.
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << "got: " << errors[0];
    EXPECT_EQ(errors[0].rfind("bad.json: ", 0), 0u) << "got: " << errors[0];
  }
}

TEST(Library, SymbolsThatContainEachOtherAreRefused) {
  Library lib;
  // Main leads into the loop but is not part of it: Main holds A, A holds B, and B holds A again.
  lib.addFromText(R"({"format":1,"symbol":"Main","children":[{"name":"a","symbol":"A"}]})", "main.json");
  lib.addFromText(R"({"format":1,"symbol":"A","children":[{"name":"b","symbol":"B"}]})", "a.json");
  lib.addFromText(R"({"format":1,"symbol":"B","children":[{"name":"back","symbol":"A"}]})", "b.json");
  EXPECT_FALSE(lib.check(ClassRegistry{}));
  // The loop must be reported once, although it can be entered from Main, A or B. The blame goes
  // to the child that closes it on the way down from Main.
  ASSERT_EQ(lib.errors().size(), 1u);
  EXPECT_EQ(lib.errors()[0], "b.json: children[0] (back).symbol: expected a symbol that does not contain itself, found \"A\" inside \"B\", which it contains");
}

TEST(Library, ArtStaysInsideTheAssetFolderAndIsSvg) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "tw-lib-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable string, and the path below may be
  // taken from it only afterwards.
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path assets = tmpl;
  // Art paths start from the layout file's own folder, so "../art/good.svg" climbs out of layout
  // but stays inside assets. What counts is where a path ends up, not whether it contains "..".
  fs::create_directories(assets / "room/layout");
  fs::create_directories(assets / "room/art");
  std::ofstream(assets / "room/art/good.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>";
  // The name ends in .svg but the content is no picture, so the extension alone must not be
  // enough.
  std::ofstream(assets / "room/art/words.svg") << "just some words";
  const struct {
    const char* file;
    const char* message;  // empty: loads
  } cases[] = {
      {"../art/good.svg", ""},
      {"../../../../../../../etc/passwd", "art[0].file: expected a picture inside the asset folder, found \"../../../../../../../etc/passwd\""},
      {"/etc/passwd", "art[0].file: expected a picture inside the asset folder, found \"/etc/passwd\""},
      {"../art/words.svg", "art[0].file: expected an SVG picture, found another kind of file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The unnamed stream closes at the end of this statement, so the file is complete before load
    // reads it. Each case overwrites the same A.json.
    std::ofstream(assets / "room/layout/A.json", std::ios::trunc)
        << R"({"format":1,"symbol":"A","art":[{"file":")" << c.file << R"(","w":10,"h":10}]})";
    // A new Library for each case keeps errors from one case out of the next.
    Library lib;
    bool loaded = lib.load(assets);
    if (*c.message == 0) {
      EXPECT_TRUE(loaded) << (lib.errors().empty() ? "" : lib.errors()[0]);
    } else {
      ASSERT_FALSE(lib.errors().empty());
      EXPECT_NE(lib.errors()[0].find(c.message), std::string::npos) << lib.errors()[0];
    }
  }
  fs::remove_all(assets);
}

TEST(Library, ALayoutThatLacksANameItsClassUsesIsRefused) {
  // door_btn is only on frame 1 while "open" is frame 2, so the child exists but not where the
  // class needs it. The frame count, the label and sign are all in order, which leaves one error.
  auto errors = errorsOf(R"({"format":1,"symbol":"Door","class":"Declared","frames":2,"labels":{"open":2},
    "children":[{"name":"door_btn","symbol":"Plain","frames":1},{"name":"sign","symbol":"Plain"}]})",
                         true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "bad.json: children: expected a child \"door_btn\" on frame 2 (\"open\") that class Declared uses, found none");
  errors = errorsOf(R"({"format":1,"symbol":"Door","class":"Declared"})", true);
  EXPECT_EQ(errors.size(), 4u);  // frames, the label, and both names
}

TEST(Library, DeclaredGrandchildrenAreFollowedThroughTheirSymbols) {
  Library lib;
  lib.addFromText(R"({"format":1,"symbol":"Dog","class":"Timed","children":[{"name":"a1","symbol":"Run"}]})", "dog.json");
  lib.addFromText(R"({"format":1,"symbol":"Run","frames":3,"children":[{"name":"t","symbol":"Marks","frames":[2,3]}]})", "run.json");
  lib.addFromText(R"({"format":1,"symbol":"Marks","children":[{"name":"c1","symbol":"Marks2"}]})", "marks.json");
  lib.addFromText(R"({"format":1,"symbol":"Marks2"})", "marks2.json");
  ClassRegistry reg;
  // The path a1.t.c1 goes from Dog through Run and Marks to Marks2. Declaring c2 beside it shows
  // that the walk finds the real child and reports only the absent one, though t first appears on
  // frame 2 of Run.
  reg.add<Declared>("Timed", ClassDecl{{}, {{"", {"a1.t.c1", "a1.t.c2"}}}, 1});
  EXPECT_FALSE(lib.check(reg));
  ASSERT_EQ(lib.errors().size(), 1u);
  EXPECT_EQ(lib.errors()[0], "dog.json: children: expected a child \"a1.t.c2\" that class Timed uses, found none");
}

TEST(Library, AFolderWithABrokenFileLoadsNothingAndSaysWhich) {
  auto dir = test::freshDir("library") / "layout";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "good.json") << R"({"format":1,"symbol":"Main"})";
  std::ofstream(dir / "broken.json") << R"({"format":1,"symbol":"X","frames":"many"})";
  Library lib;
  // load takes the folder above layout. The sound file beside the broken one does not save the
  // load.
  EXPECT_FALSE(lib.load(dir.parent_path()));
  ASSERT_EQ(lib.errors().size(), 1u);
  EXPECT_EQ(lib.errors()[0], (dir / "broken.json").string() + ": top.frames: expected a number, found \"many\"");
}

}  // namespace
}  // namespace tw
