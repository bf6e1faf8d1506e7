// A bad symbol file is refused with one clear line naming the file and the fault.
#include <gtest/gtest.h>

#include "tests/platform/TestStage.h"

namespace tw {
namespace {

class Declared : public Clip {};

std::vector<std::string> errorsOf(const std::string& json, bool withClass) {
  Library lib;
  lib.addFromText(json, "bad.json", std::filesystem::temp_directory_path());
  ClassRegistry reg;
  if (withClass) reg.add<Declared>("Declared", ClassDecl{{"open"}, {{"open", {"door_btn"}}, {"", {"sign"}}}, 2});
  lib.check(reg);
  return lib.errors();
}

TEST(Library, EachFaultIsOneLineWithFileWhereExpectedAndFound) {
  struct Case {
    const char* json;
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
    auto errors = errorsOf(c.json, true);
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << "got: " << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos);
  }
}

TEST(Library, ALayoutThatLacksANameItsClassUsesIsRefused) {
  auto errors = errorsOf(R"({"format":1,"symbol":"Door","class":"Declared","frames":2,"labels":{"open":2},
    "children":[{"name":"door_btn","symbol":"Door","frames":1},{"name":"sign","symbol":"Door"}]})",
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
  EXPECT_FALSE(lib.load(dir.parent_path()));
  ASSERT_EQ(lib.errors().size(), 1u);
  EXPECT_EQ(lib.errors()[0], (dir / "broken.json").string() + ": top.frames: expected a number, found \"many\"");
}

}  // namespace
}  // namespace tw
