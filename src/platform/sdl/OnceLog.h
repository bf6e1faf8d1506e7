// A log that says each thing once: a missing picture or font is reported on its first use and then
// stays quiet, however many frames try to draw it. Depends on nothing but the standard library.
#pragma once

#include <ostream>
#include <set>
#include <string>

namespace tw {

class OnceLog {
 public:
  explicit OnceLog(std::ostream& out) : out_(out) {}
  // Writes "tarnwick: <message>" the first time `key` is seen.
  void once(const std::string& key, const std::string& message) {
    if (seen_.insert(key).second) out_ << "tarnwick: " << message << '\n';
  }

 private:
  std::ostream& out_;
  std::set<std::string> seen_;
};

}  // namespace tw
