// Script lines as a test or a tool could send them, played on the real game: every line gets one
// answer and no line crashes the driver or the game. A layout fault is a fault of the game.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "GameClasses.h"
#include "platform/Host.h"
#include "platform/LinkOpener.h"
#include "platform/Sound.h"
#include "platform/desktop/FileRecords.h"
#include "platform/headless/Driver.h"

namespace {

struct Game {
  std::filesystem::path saveDir;
  std::ostringstream out, err;
  tw::FileRecords records;
  tw::SilentSound sound;
  tw::RecordingLinkOpener links;
  tw::Host host;
  tw::Driver driver;  // no shot renderer: a fuzzed "shot" never writes a file

  static std::filesystem::path freshSaveDir() {
    // In memory where the system has a memory file system: the game writes its record often.
    const std::filesystem::path tmp =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    auto dir = tmp / ("tarnwick-fuzz-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }
  static tw::HostOptions options() {
    tw::HostOptions o;
    o.assets = std::filesystem::path(TARNWICK_SOURCE_DIR) / "src";
    o.dataDir = TARNWICK_SOURCE_DIR;
    o.seed = 1;
    return o;
  }
  Game()
      : saveDir(freshSaveDir()), records(saveDir), links(err),
        host(options(), tw::registerGameClasses, sound, links, records, err), driver(host, out) {
    if (!host.load()) __builtin_trap();
    host.runtime().setFaultMode(tw::FaultMode::Throw);
    host.start();
  }
};

bool longWait(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  double ms = 0;
  return in >> verb && verb == "wait" && in >> ms && ms > 600000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One game for the whole run, as a live session plays one: inputs continue where others left off.
  static Game* game = new Game;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  while (!input.empty() && lines++ < 32) {
    std::size_t cut = input.find('\n');
    const std::string line(input.substr(0, cut));
    input = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
    // A long wait is played frame by frame wherever something moves: up to a day of game time is
    // seconds under the sanitizers. The driver's own tests take it to its limit; here it would only
    // slow the search, so waits beyond ten minutes are passed over.
    if (longWait(line)) continue;
    std::string answer = game->driver.command(line);
    if (answer.rfind("error: layout fault", 0) == 0) __builtin_trap();
    if (game->host.runtime().exitRequested()) {
      delete game;
      game = new Game;
    }
  }
  return 0;
}
