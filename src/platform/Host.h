// One run of the game put together: the library, the game's classes, the platform services and
// the runtime. Desktop, headless driver, benchmark and tests all build it the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/ClassRegistry.h"
#include "platform/Library.h"
#include "platform/LinkOpener.h"
#include "platform/RandomSource.h"
#include "platform/RecordStorage.h"
#include "platform/Runtime.h"
#include "platform/SaveStore.h"
#include "platform/Services.h"
#include "platform/Sound.h"

namespace tw {

struct HostOptions {
  std::filesystem::path assets;   // the library: every layout folder beneath it
  std::filesystem::path dataDir;  // fonts, music and string tables
  std::uint64_t seed = 0;
  std::string rootSymbol = "Main";
};

class Host {
 public:
  // sound, links and where the save records are kept: the backend's own; the host owns everything else.
  Host(HostOptions options, const std::function<void(ClassRegistry&)>& registerClasses, Sound& sound, LinkOpener& links,
       RecordStorage& records, std::ostream& err);

  // Reads and checks the library; on a fault writes every message to err and returns false.
  bool load();
  // Puts the root on the stage.
  Clip& start();

  Runtime& runtime() { return *runtime_; }
  Library& library() { return library_; }
  ClassRegistry& classes() { return classes_; }
  SaveStore& save() { return save_; }
  OfflineServices& services() { return services_; }
  Sound& sound() { return sound_; }
  LinkOpener& links() { return links_; }
  const HostOptions& options() const { return options_; }

 private:
  HostOptions options_;
  std::ostream& err_;
  ClassRegistry classes_;
  Library library_;
  SaveStore save_;
  OfflineServices services_;
  RandomSource random_;
  Sound& sound_;
  LinkOpener& links_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace tw
