#include "platform/Host.h"

#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/Clip.h"
#include "platform/Widgets.h"

namespace tw {

Host::Host(HostOptions options, const std::function<void(ClassRegistry&)>& registerClasses, Sound& sound, LinkOpener& links,
           RecordStorage& records, std::ostream& err)
    : options_(std::move(options)),
      err_(err),
      save_(records, err),
      random_(options_.seed),
      sound_(sound),
      links_(links) {
  if (registerClasses) registerClasses(classes_);
  runtime_ = std::make_unique<Runtime>(
      library_, classes_,
      Platform{save_, links_, sound_, random_, services_.primary(), services_.secondary(), services_.rating()}, err_);
  runtime_->setDataDir(options_.dataDir);
  // Without a device the sound is a record: `print sounds` shows what a player would have heard,
  // the effects by their names ("refused"), in order.
  if (auto* silent = dynamic_cast<SilentSound*>(&sound_))
    runtime_->setInspector("sounds", [silent]() -> nlohmann::json {
      nlohmann::json effects = nlohmann::json::array();
      for (const auto& e : silent->effects()) effects.push_back(std::filesystem::path(e).stem().string());
      return {{"music", silent->musicPlaying()}, {"stops", silent->stops()}, {"effects", effects}};
    });
}

bool Host::load() {
  bool ok = library_.load(options_.assets);
  ok = library_.check(classes_) && ok;
  // The first fault is the one to mend; those after it are mostly its echoes (a symbol refused,
  // then every child that names it), so the player sees one line and only a count of the rest.
  const auto& errors = library_.errors();
  if (!errors.empty()) {
    err_ << errors.front();
    if (errors.size() > 1) err_ << " (and " << errors.size() - 1 << " more faults after it)";
    err_ << '\n';
  }
  if (ok && !library_.find(options_.rootSymbol)) {
    err_ << options_.assets.string() << ": library: expected a root symbol \"" << options_.rootSymbol << "\", found none\n";
    ok = false;
  }
  return ok;
}

Clip& Host::start() { return runtime_->start(options_.rootSymbol); }

}  // namespace tw
