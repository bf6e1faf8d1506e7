// Tarnwick: the desktop game, and with --headless the script driver that tests and tools use.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "GameClasses.h"
#include "platform/Host.h"
#include "platform/desktop/DesktopFolders.h"
#include "platform/desktop/FileRecords.h"
#include "platform/desktop/SystemLinkOpener.h"
#include "platform/headless/Driver.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/Shot.h"
#include "services/HouseServices.h"

namespace {

// saveDir and assets stay empty when not given, and main then picks a default. seeded keeps a
// given seed of 0 apart from no seed at all.
struct Args {
  bool headless = false, windowed = false, countRedraws = false, seeded = false, services = false;
  std::string script;
  std::uint64_t seed = 0;
  std::filesystem::path saveDir, assets;
  double quitAfter = 0;
};

const char* kUsage =
    "usage: tarnwick [--windowed] [--assets DIR] [--save-dir DIR] [--seed N]\n"
    "       tarnwick --headless --script FILE|- [--seed N] [--save-dir DIR] [--assets DIR] [--services]\n";

// Returns false so that parse can report and give up in one statement; main then prints the usage
// below the reason.
bool fail(const std::string& why) {
  std::cerr << "tarnwick: " << why << '\n';
  return false;
}

// Reads the arguments from left to right into a; a repeated option other than --script replaces
// the earlier value. On false, main returns 2 before anything is loaded.
bool parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    // Takes the next argument as the option's value and moves i past it. With no argument left it
    // returns false, so the option matches no branch and ends in the last else.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (s == "--headless") a.headless = true;
    else if (s == "--windowed") a.windowed = true;
    else if (s == "--count-redraws") a.countRedraws = true;
    else if (s == "--services") a.services = true;
    else if (s == "--script" && value(v)) {
      if (!a.script.empty()) return fail("--script is given twice");
      a.script = v;
    }
    else if (s == "--save-dir" && value(v)) a.saveDir = v;
    else if (s == "--assets" && value(v)) a.assets = v;
    else if (s == "--seed" && value(v)) {
      // strtoull reads "-1" as 2^64 - 1 and clamps what overflows: only plain digits that fit.
      const std::string bad = "--seed takes a whole number from 0 to 18446744073709551615, not " + v;
      if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos) return fail(bad);
      // strtoull does not clear errno when it succeeds, so an old ERANGE would turn a good seed
      // down.
      errno = 0;
      char* end = nullptr;
      a.seed = std::strtoull(v.c_str(), &end, 10);
      // 18446744073709551616 is all digits but one too large: it sets ERANGE and is refused.
      if (errno == ERANGE || !end || *end) return fail(bad);
      a.seeded = true;
    } else if (s == "--quit-after" && value(v)) {
      a.quitAfter = std::atof(v.c_str());
    } else {
      return false;
    }
  }
  // A headless run needs a script. Without --headless a script is accepted but not read.
  return !a.headless || !a.script.empty();
}

std::filesystem::path defaultAssets() {
  // The library is read from the source tree's layout folders.
  return std::filesystem::path(TARNWICK_DATA) / "src";
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!parse(argc, argv, a)) {
    std::cerr << kUsage;
    return 2;
  }
  tw::HostOptions opts;
  opts.assets = a.assets.empty() ? defaultAssets() : a.assets;
  opts.dataDir = TARNWICK_DATA;
  opts.seed = a.seeded ? a.seed : tw::RandomSource::seedFromClock();
  std::filesystem::path fonts = opts.dataDir / "assets" / "fonts";

  if (a.headless) {
    // Tests never touch the player's records: without --save-dir the run keeps them in a fresh folder.
    if (a.saveDir.empty()) {
      const auto fresh = tw::freshPrivateDir("tarnwick-save");
      if (!fresh) {
        std::cerr << "tarnwick: cannot make a folder for the save records\n";
        return 2;
      }
      a.saveDir = *fresh;
    }
    tw::FileRecords records(a.saveDir);
    tw::SilentSound sound;
    tw::RecordingLinkOpener links(std::cerr);
    // The records, sound and link opener are declared before the host built on them, so they are
    // destroyed after it.
    tw::Host host(opts, tw::registerGameClasses, sound, links, records, std::cerr);
    if (!host.load()) return 1;
    // Set before start(), so that a fault raised while the first clips are made reaches the catch
    // below and ends the run with status 1.
    host.runtime().setFaultMode(tw::FaultMode::Throw);
    // The house ads and the rating dialog cover the screen as they would for a player: only for
    // scripts that ask for them.
    std::optional<tw::HouseServices> house;
    // The optional lets the services outlive this if and last until the script has run.
    if (a.services) house.emplace(host.runtime(), host.save(), host.services());
    tw::ShotRenderer shots(fonts);
    tw::Driver driver(host, std::cout, [&shots](const tw::Clip& stage, const std::string& file, std::string* error) {
      return shots.write(stage, file, error);
    });
    try {
      host.start();
    } catch (const tw::LayoutFault& f) {
      std::cerr << "tarnwick: layout fault at start: " << f.what() << '\n';
      return 1;
    }
    if (a.script == "-") return driver.run(std::cin, false);
    // On Linux a folder can be opened like a file and fails only when read, so it is ruled out
    // first. With the error_code a failed lookup does not throw; the open below then reports the
    // path.
    std::error_code ec;
    if (std::filesystem::is_directory(a.script, ec)) {
      std::cerr << "tarnwick: the script " << a.script << " is a folder, not a file of commands\n";
      return 2;
    }
    std::ifstream in(a.script);
    if (!in) {
      std::cerr << "tarnwick: cannot read the script " << a.script << '\n';
      return 2;
    }
    return driver.run(in, true);
  }

  // Unlike a headless run, this one falls back to the player's own save folder.
  tw::FileRecords records(a.saveDir.empty() ? tw::defaultSaveDir() : a.saveDir);
  tw::SdlSound sound(std::cerr, opts.dataDir);
  tw::SystemLinkOpener links(std::cerr);
  tw::Host host(opts, tw::registerGameClasses, sound, links, records, std::cerr);
  if (!host.load()) return 1;
  // Nothing on this path catches a LayoutFault, so the throwing mode of the headless run is not
  // used here.
  host.runtime().setFaultMode(tw::FaultMode::LogOnce);
  tw::HouseServices house(host.runtime(), host.save(), host.services());
  host.start();
  // A root that asks to leave while it is being made could not start (a table it cannot read).
  if (host.runtime().exitRequested()) return 1;
  tw::DesktopOptions desk;
  desk.windowed = a.windowed;
  desk.quitAfterSeconds = a.quitAfter;
  desk.countRedraws = a.countRedraws;
  desk.artCacheDir = tw::defaultCacheDir();
  return tw::runDesktop(host.runtime(), fonts, desk);
}
