// A room's flags: declared by name when the room is made, false at first, and once true never
// false again. Props, puzzles and the script driver read and set them by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Signal.h"

namespace tw {

class Runtime;

class Flags {
 public:
  // Families like ("n", 1, 40) declare n1 ... n40.
  void declare(const std::string& name) { values_.emplace(name, false); }
  void declareFamily(const std::string& prefix, int from, int to) {
    for (int i = from; i <= to; ++i) declare(prefix + std::to_string(i));
  }
  bool declared(const std::string& name) const { return values_.count(name) != 0; }
  // An undeclared name is a fault of the room's content: reported through the runtime.
  bool get(const std::string& name) const;
  void set(const std::string& name);
  bool operator[](const std::string& name) const { return get(name); }

  // A flag has just become true (once per flag): what shows a flag's state, a puzzle that looks
  // inactive until its gate opens, listens here.
  Signal<const std::string&> changed;

  void reportTo(Runtime* rt) { runtime_ = rt; }
  nlohmann::json toJson() const;
  const std::map<std::string, bool>& values() const { return values_; }

 private:
  void undeclared(const std::string& name) const;
  std::map<std::string, bool> values_;
  Runtime* runtime_ = nullptr;
};

}  // namespace tw
