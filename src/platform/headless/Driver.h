// The script driver: plays the real game on the headless backend, one command a line, one answer
// line per command. Tests and tools play the game through it exactly as a finger would.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Host.h"

namespace tw {

class Driver {
 public:
  using ShotFn = std::function<bool(const Clip& stage, const std::string& file, std::string* error)>;

  Driver(Host& host, std::ostream& out, ShotFn shot = {});

  // Runs one command; returns its answer line ("ok …", JSON, or "error: …").
  std::string command(const std::string& line);
  // Runs a whole script. stopOnError: a script file stops at its first error (status 1);
  // a live session through a pipe answers the error and goes on, except after a failed expect,
  // which stops both forms with status 1.
  int run(std::istream& in, bool stopOnError);

  // Path lookup as the commands use it: root, room, instance names, *name, @Class.
  Clip* resolve(const std::string& path, std::string* error) const;
  static std::string pathOf(const Clip& c);

 private:
  std::string tap(const std::vector<std::string>& args);
  std::string pointer(const std::string& verb, const std::vector<std::string>& args);
  std::string print(const std::string& what);
  std::string expect(const std::vector<std::string>& args);
  std::optional<nlohmann::json> value(const std::string& path, std::string* error);
  std::optional<Point> target(const std::vector<std::string>& args, std::string* error);
  nlohmann::json rootJson() const;
  void settle();

  Host& host_;
  std::ostream& out_;
  ShotFn shot_;
  Point last_{};  // where the finger is between down, move and up
};

}  // namespace tw
