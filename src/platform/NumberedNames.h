// Numbers in names: a numbered family of children ("hitobj1" ... "hitobj12", "levl1" ...) or of
// flags ("use1" ...) is a fixed prefix and a whole number. Every place that builds such a name or
// reads the number back goes through these two, with a named prefix (the room's in
// engine/RoomNames.h, the shell's beside the screens that use them).
//
// Use:
//   child(numbered(kTarget, 5))            // "hitobj5"
//   numberAfter("hitobj5", kTarget)         // 5
#pragma once

#include <string>
#include <string_view>

namespace tw {

// prefix followed by n: ("hitobj", 5) gives "hitobj5".
inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// The whole number that follows the first prefix.size() characters of name ("hitobj12" after
// "hitobj" gives 12); 0 when nothing or anything but digits follows. The prefix's letters are not
// compared: the name came from a control armed under its full name, so only its length matters.
inline int numberAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size()) return 0;
  int n = 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (c < '0' || c > '9' || n > 100000) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace tw
