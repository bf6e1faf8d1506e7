// Plays a driver script from C++ against a folder of test symbols and the classes a test
// registers (fixture rooms, a fake root): the same commands as the game binary's --script.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/desktop/FileRecords.h"
#include "platform/headless/Driver.h"
#include "tests/platform/TestStage.h"

namespace tw::test {

class DriverHost {
 public:
  // assets: a folder with layout/ (and art/) beneath it; register: the classes the symbols name.
  // moreAssets: further such folders read into the same library first (a test's fixture symbols
  // beside the game's own); each refers only to its own symbols or to another extra folder's.
  // saveDir: where the save records live; empty for a fresh folder, so a test that plays a
  // relaunch hands the first run's folder to the second.
  DriverHost(const std::filesystem::path& assets, const std::function<void(ClassRegistry&)>& registerClasses,
             const std::string& rootSymbol = "Main", std::uint64_t seed = 1,
             std::vector<std::filesystem::path> moreAssets = {}, const std::filesystem::path& saveDir = {})
      : saveDir(saveDir.empty() ? freshDir("driver-save") : saveDir),
        records(this->saveDir),
        links(err),
        host(HostOptions{assets, std::filesystem::path(TARNWICK_SOURCE_DIR), seed, rootSymbol}, registerClasses, sound, links,
             records, err),
        driver(host, out),
        moreAssets_(std::move(moreAssets)) {}

  // Loads the library and starts the root; false (with the messages in err) on a bad library.
  bool start() {
    for (const auto& dir : moreAssets_) host.library().load(dir);
    if (!host.load()) return false;
    host.runtime().setFaultMode(FaultMode::Throw);
    host.start();
    return true;
  }
  std::string run(const std::string& command) {
    if (beforeCommand) beforeCommand(command);
    std::string answer = driver.command(command);
    if (afterCommand) afterCommand(command);
    return answer;
  }
  // Watchers of every command run() plays (the picture tests look at the stage around them).
  std::function<void(const std::string& command)> beforeCommand, afterCommand;
  // Runs a script file; 0 when every command answered without an error.
  int runFile(const std::filesystem::path& script) {
    std::ifstream in(script);
    return driver.run(in, true);
  }

  std::filesystem::path saveDir;
  FileRecords records;
  std::ostringstream out, err;
  SilentSound sound;
  RecordingLinkOpener links;
  Host host;
  Driver driver;

 private:
  std::vector<std::filesystem::path> moreAssets_;
};

}  // namespace tw::test
