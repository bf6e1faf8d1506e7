// The checks every room's tables get whichever engine runs them: items in the room's range, flags
// the room declares, conditions that parse. Each fault goes to `out`, saying where it stands.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace tw {

class TableChecks {
 public:
  TableChecks(std::vector<std::string>& out, int items, const std::vector<std::string>& flags)
      : out_(out), items_(items), declared_(flags.begin(), flags.end()) {}

  void item(int n, const std::string& where);
  void flag(const std::string& f, const std::string& where);
  // The text parses, and every flag it reads is declared.
  void condition(const std::string& text, const std::string& where);

 private:
  std::vector<std::string>& out_;
  int items_;
  std::set<std::string> declared_;
};

}  // namespace tw
