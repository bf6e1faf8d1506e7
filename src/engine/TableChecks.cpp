/*
 * Checks return nothing: every fault appends a line to the caller's list, so one run can report
 * several.
 */
#include "engine/TableChecks.h"

#include "engine/Condition.h"

namespace tw {

void TableChecks::item(int n, const std::string& where) {
  if (n < 1 || n > items_)
    out_.push_back(where + " names item " + std::to_string(n) + "; the room's items are 1 to " + std::to_string(items_));
}

void TableChecks::flag(const std::string& f, const std::string& where) {
  if (!declared_.count(f)) out_.push_back(where + " names the flag \"" + f + "\" that the room does not declare");
}

void TableChecks::condition(const std::string& text, const std::string& where) {
  Condition c;
  std::string error;
  if (!c.parse(text, &error)) out_.push_back(where + ": " + error);
  // The names are checked even after a parse error, so one text can add several lines.
  for (const auto& n : c.names()) flag(n, where);
}

}  // namespace tw
