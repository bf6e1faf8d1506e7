// The runtime: owns the clock, the tweens and the stage, turns the backend's input into events on
// clips, and gives the game its platform services. It knows nothing of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Library.h"
#include "platform/Prospect.h"
#include "platform/Signal.h"
#include "platform/Tweens.h"

namespace tw {

class Clip;
class Cues;
class Sound;
class SaveStore;
class LinkOpener;
class RandomSource;
class PrimaryAds;
class SecondaryAds;
class RatingPrompt;

// A layout fault (a missing child or label) in tests and the script driver.
struct LayoutFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Everything outside the runtime that the game talks to; the backend chooses each one.
struct Platform {
  SaveStore& save;
  LinkOpener& links;
  Sound& sound;
  RandomSource& random;
  PrimaryAds& primaryAds;
  SecondaryAds& secondaryAds;
  RatingPrompt& rating;
};

enum class FaultMode { Throw, LogOnce };

class Runtime {
 public:
  static constexpr double kStageWidth = 1056, kStageHeight = 620;
  static constexpr int kFps = 30;

  Runtime(const Library& library, const ClassRegistry& classes, Platform platform, std::ostream& log);
  ~Runtime();

  // Creation by symbol name, or by class name (the root creates "level" + N this way).
  std::shared_ptr<Clip> create(const std::string& symbolOrClass);
  // Made and attached, but its first frame not yet entered (the timeline names it first).
  std::shared_ptr<Clip> instantiate(const std::string& symbolOrClass);
  // Puts the app's root clip on the stage.
  Clip& start(const std::string& rootSymbol);

  Clip& stage() { return *stage_; }
  Clip* root() const;
  Clock& clock() { return clock_; }
  Tweens& tweens() { return tweens_; }
  // How every tap is answered: shakes, glows, the dimmed look and the sound effects (Cues.h).
  Cues& cues() { return *cues_; }
  const Library& library() const { return library_; }
  const ClassRegistry& classes() const { return classes_; }
  Platform& platform() { return platform_; }
  // The language the interface shows, as a BCP 47 code ("ja"): text drawing picks the faces of
  // characters several languages share (Han) by it.
  void setTextLanguage(std::string code) {
    if (code == textLanguage_) return;
    textLanguage_ = std::move(code);
    ++drawChanges_;
  }
  const std::string& textLanguage() const { return textLanguage_; }
  // The game's data beside the library: fonts, music, string tables ("assets/music/theme.ogg").
  void setDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }
  std::filesystem::path dataPath(const std::string& relative) const { return dataDir_ / relative; }
  std::ostream& log() { return log_; }

  // Time: runs every event, frame tick and tween due up to now + ms.
  void advance(std::int64_t ms);
  // When the backend must next advance the clock, if nothing comes in before: the next due delay
  // or timer, or the next frame tick while anything plays, listens to frames or moves; none when
  // the stage is still. Between two wakes an idle tick does nothing, so a backend may sleep
  // through them and advance the clock over them at once.
  std::optional<std::int64_t> nextWake() const;
  std::int64_t now() const { return clock_.now(); }

  // Input from the backend, in stage coordinates.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  Clip* hitTest(double x, double y);  // topmost clip that takes the pointer; the stage when none
  // Returns true when the key's default action was cancelled.
  bool keyDown(const KeyEvent& e);
  void activate();
  void deactivate();

  Signal<> enterFrame;
  // A pointer-down, before any clip hears it: e.target is the clip under the finger, with its
  // parents still in place (a handler may take them off the stage).
  Signal<PointerEvent&> pressing;
  Signal<KeyEvent&> keys;
  // A window standing in front of the app (a service's ad card or dialog) takes the back key, as a
  // system window would on a phone: the app's own key handlers do not hear it while the window's
  // clip lives. The newest window wins; an empty handler swallows the key.
  void takeBackKey(const Clip& window, std::function<void()> onBack);
  Signal<> activated;
  Signal<> deactivated;
  // After every event (input, delay, timer, frame tick), once the clips it removed are gone: for
  // what must follow the stage as it settles, whatever brought the change. Idle ticks emit it too,
  // so a listener compares drawChanges() with its last look before it does anything.
  Signal<> settled;

  // Lifecycle requests the backend carries out.
  void exit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }
  void keepAwake() { keepAwake_ = true; }
  bool keptAwake() const { return keepAwake_; }
  void setupStage() { stageSetUp_ = true; }  // top-left, stretched to fill, interactive full screen
  bool stageSetUp() const { return stageSetUp_; }
  static bool processorIsArm();
  // The app's own content, for the preloader: it is all loaded before the root is made.
  std::uintmax_t bytesLoaded() const { return library_.bytes(); }
  std::uintmax_t bytesTotal() const { return library_.bytes(); }

  // Layout faults: thrown in tests and the driver; logged once and ignored in the released game.
  void setFaultMode(FaultMode m) { faultMode_ = m; }
  void fault(const std::string& message);
  template <class T>
  T& placeholder() {
    // Attached but on no stage: calls on it (even a further child lookup) land harmlessly.
    auto p = std::make_shared<T>();
    p->attach(*this, nullptr);
    placeholders_.push_back(p);
    return *p;
  }

  // Runs after every event: release clips removed during it, then the debug checks.
  void afterEvent();
  void addCheck(std::function<void()> check) { checks_.push_back(std::move(check)); }
  void retire(std::shared_ptr<Clip> c) { graveyard_.push_back(std::move(c)); }
  // Counts every change to what the stage shows (a drawn property of a shown clip, a frame, a
  // child added or removed, the text language): the loop draws when it has moved since it last
  // drew (platform/Redraws.h), and a still scene never moves it.
  std::uint64_t drawChanges() const { return drawChanges_; }
  // What every shown clip says the stage may show next, likeliest first, and in the order they say
  // it within the same odds (Prospect.h).
  std::vector<Prospect> prospects() const;

  // What the script driver can reach by name, registered by the game: "room" as a path start,
  // "flags" and "strip" as prints. The runtime itself gives them no meaning.
  void setPathRoot(const std::string& name, std::function<Clip*()> find) { pathRoots_[name] = std::move(find); }
  Clip* pathRoot(const std::string& name) const {
    auto it = pathRoots_.find(name);
    return it == pathRoots_.end() ? nullptr : it->second();
  }
  void setInspector(const std::string& name, std::function<nlohmann::json()> inspect) { inspectors_[name] = std::move(inspect); }
  const std::function<nlohmann::json()>* inspector(const std::string& name) const {
    auto it = inspectors_.find(name);
    return it == inspectors_.end() ? nullptr : &it->second;
  }

 private:
  void scheduleTick();
  void tick();
  bool ticksIdle() const;
  friend class Clip;
  // A clip that starts to play, or joins the stage, makes the next tick look at every clip again.
  void wakeTicks() { maybePlaying_ = true; }
  void dispatchPointer(Pointer type, Clip* target, double x, double y);

  const Library& library_;
  const ClassRegistry& classes_;
  Platform platform_;
  std::ostream& log_;
  Clock clock_;
  Tweens tweens_{clock_};
  std::unique_ptr<Cues> cues_;
  std::shared_ptr<Clip> stage_;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  std::vector<std::shared_ptr<Clip>> placeholders_;
  std::vector<std::function<void()>> checks_;
  std::set<std::string> faultsLogged_;
  std::map<std::string, std::function<Clip*()>> pathRoots_;
  std::map<std::string, std::function<nlohmann::json()>> inspectors_;
  FaultMode faultMode_ = FaultMode::Throw;
  std::int64_t ticks_ = 0;
  std::uint64_t drawChanges_ = 0;
  TimerId tickTask_ = 0;
  std::vector<std::shared_ptr<Clip>> tickClips_;  // reused by every tick that steps timelines
  bool maybePlaying_ = true;
  std::filesystem::path dataDir_ = ".";
  std::string textLanguage_ = "en";
  std::weak_ptr<Clip> over_, pressed_;
  struct FrontWindow {
    std::weak_ptr<const Clip> clip;
    std::function<void()> onBack;
  };
  std::vector<FrontWindow> frontWindows_;
  bool exitRequested_ = false, keepAwake_ = false, stageSetUp_ = false;
};

}  // namespace tw
