// A layout that lacks a control a puzzle presses or reads is refused when the library is checked,
// before anyone plays, with the missing name in the message.
#include <gtest/gtest.h>

#include "rooms/level2/Room2Puzzles.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

struct LayoutCase {
  const char* className;
  std::vector<std::string> children;
  const char* missing;
};

TEST(PuzzleLayoutTest, APuzzleSymbolWithoutOneOfItsControlsIsRefused) {
  const std::vector<LayoutCase> cases{
      {"puzzleb1", {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"}, "s9"},
      {"puzzleb2", {"s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}, "s1"},
      {"puzzleb3", {"z1", "z2", "z3"}, "z4"},
      {"puzzleb4", {"z1", "z2", "z4"}, "z3"},
      {"puzzleb5", {"s1", "s2", "s3", "s4", "s5", "s6", "s7"}, "s8"},
      {"puzzlemovedog", {"a1", "s1"}, "button"},
  };
  for (const auto& c : cases) {
    test::TestStage s("puzzle-layout");
    registerRoom2Puzzles(s.classes);
    s.symbol(R"({"format":1,"symbol":"F","frames":10})");
    std::string kids;
    for (const auto& n : c.children) kids += std::string(kids.empty() ? "" : ",") + R"({"name":")" + n + R"(","symbol":"F"})";
    s.symbol(std::string(R"({"format":1,"symbol":"P","class":")") + c.className + R"(","children":[)" + kids + "]}");
    EXPECT_FALSE(s.library.check(s.classes)) << c.className;
    std::string all;
    for (const auto& e : s.library.errors()) all += e + "\n";
    EXPECT_NE(all.find(std::string("child \"") + c.missing + "\""), std::string::npos) << c.className << ": " << all;
  }
}

}  // namespace
}  // namespace tw
