// Conditions on room flags as the room tables write them: names joined by & and |, ! in front,
// brackets ("ph12 & !ph16", "!(n6 & n7)"). Parsed once when the room is made; empty always holds.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

class Condition {
 public:
  // Reads text; on a fault returns false and says what is wrong in *error.
  bool parse(const std::string& text, std::string* error);
  bool eval(const std::function<bool(const std::string&)>& flag) const;
  // Every flag name the condition reads.
  std::vector<std::string> names() const;

  enum class Op { Flag, Not, And, Or };

 private:
  struct Token {
    Op op;
    std::string name;
  };
  std::vector<Token> postfix_;  // empty: always true
};

// A room's conditions, each parsed once when the room is made. A text the room did not list is
// parsed when it is read; one that cannot be read is a fault of the room's content: `fault`
// hears what is wrong and the condition does not hold.
class ConditionBook {
 public:
  explicit ConditionBook(const std::vector<std::string>& texts);
  bool holds(const std::string& text, const std::function<bool(const std::string&)>& flag,
             const std::function<void(const std::string&)>& fault) const;

 private:
  std::map<std::string, Condition> parsed_;
};

}  // namespace tw
