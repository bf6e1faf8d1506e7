// A runtime on symbols written inline in a test, with offline services and a save folder of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Clip.h"
#include "platform/Host.h"
#include "platform/Widgets.h"

namespace tw::test {

inline std::filesystem::path freshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("tarnwick-test-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class TestStage {
 public:
  explicit TestStage(const std::string& name = "stage")
      : dir_(freshDir(name)), save_(records, err), random_(7),
        platform_{save_, links, sound, random_, services.primary(), services.secondary(), services.rating()} {}

  // Adds one symbol; fails the test when the library refuses it.
  void symbol(const std::string& json) {
    if (!library.addFromText(json, "inline.json", dir_)) {
      for (const auto& e : library.errors()) ADD_FAILURE() << e;
    }
  }
  // Writes an art file the symbols can name.
  void art(const std::string& file, const std::string& svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10'/></svg>") {
    std::ofstream(dir_ / file) << svg;
  }
  Runtime& rt() {
    if (!runtime_) {
      if (!library.check(classes))
        for (const auto& e : library.errors()) ADD_FAILURE() << e;
      runtime_ = std::make_unique<Runtime>(library, classes, platform_, err);
    }
    return *runtime_;
  }
  Clip& start(const std::string& rootSymbol) { return rt().start(rootSymbol); }
  void tapAt(double x, double y) {
    rt().pointerMove(x, y);
    rt().pointerDown(x, y);
    rt().pointerUp(x, y);
    rt().advance(0);
  }

  std::ostringstream err;
  ClassRegistry classes;
  Library library;
  SilentSound sound;
  RecordingLinkOpener links{err};
  OfflineServices services;

 private:
  std::filesystem::path dir_;
  MemoryRecords records;
  SaveStore save_;
  RandomSource random_;
  Platform platform_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace tw::test
