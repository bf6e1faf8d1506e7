// Conditions on room flags as the room tables write them: names joined by & and |, ! in front,
// brackets ("ph12 & !ph16", "!(n6 & n7)"). Parsed once when the room is made; empty always holds.
#pragma once

#include <functional>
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

}  // namespace tw
