// Numbers read back from names: only a whole number after the prefix counts, so a control whose
// name merely begins like a family is never taken for one of its members.
#include <gtest/gtest.h>

#include "platform/NumberedNames.h"

namespace tw {
namespace {

TEST(NumberedNamesTest, TheNumberAfterAPrefixIsAWholeNumberOrNothing) {
  struct Case {
    const char* name;
    const char* prefix;
    int number;
  };
  const Case cases[] = {
      {"hitobj12", "hitobj", 12}, {"obj3", "obj", 3},     {"levl5", "levl", 5},         {"hitobj", "hitobj", 0},
      {"hitobjx", "hitobj", 0},   {"hitobj1a", "hitobj", 0}, {"hit", "hitobj", 0},       {"lb33", "lb", 33},
      {"s9999999999", "s", 0},  // too long to be a control's number, never an overflow
  };
  for (const auto& c : cases) EXPECT_EQ(numberAfter(c.name, c.prefix), c.number) << c.name;
  for (int n : {1, 9, 10, 30}) EXPECT_EQ(numberAfter(numbered("pos", n), "pos"), n);
}

}  // namespace
}  // namespace tw
