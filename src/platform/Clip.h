// A display node with a timeline: the one building block of every screen, room, prop and puzzle.
// Frames count from 1; children come and go with the frames that hold them; game classes derive
// from Clip and keep their state in public fields, as the design names them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Drawn.h"
#include "platform/Events.h"
#include "platform/Geometry.h"
#include "platform/Prospect.h"
#include "platform/Signal.h"
#include "platform/Symbol.h"

namespace tw {

class Runtime;

struct Glow {
  std::uint32_t color = 0xFFFFFF;
  double blur = 10;
  double strength = 2;
  double alpha = 1;  // "opacity 7" in the editor means full: 1 here
  bool operator==(const Glow&) const = default;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip();
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Display properties, read and written directly as the game's code always has. Every one the
  // renderer reads is Drawn: a real change to it makes the loop draw again (Drawn.h).
  std::string name;
  Drawn<double> x{*this, 0}, y{*this, 0}, scaleX{*this, 1}, scaleY{*this, 1}, rotation{*this, 0}, alpha{*this, 1};
  Drawn<bool> visible{*this, true};
  bool buttonMode = false;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  Drawn<std::optional<Glow>> glow{*this};
  // Drawing only: where the picture is drawn, offset from its place (a shake), the not-yet look
  // (a control that will work later: veiled, under a padlock, NotYetLook.h) and the muted look (a
  // control busy for a moment: darker). Hit tests, bounds, prints and the game's state ignore
  // them, so a cue can never move or change anything the game reads. Every backend draws them.
  Drawn<Point> drawOffset{*this};
  Drawn<bool> dimmed{*this, false};
  Drawn<bool> muted{*this, false};
  void setScale(double s) {
    scaleX = s;
    scaleY = s;
  }
  void setGlow(const Glow& g) { glow = g; }
  void clearGlow() { glow.reset(); }

  // Timeline.
  int currentFrame() const { return frame_; }
  // The label of the current frame, or of the nearest labelled frame before it.
  std::string currentLabel() const;
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play();
  void stop() { playing_ = false; }
  void nextFrame() { gotoAndStop(frame_ >= totalFrames() ? 1 : frame_ + 1); }
  void prevFrame() { gotoAndStop(frame_ <= 1 ? 1 : frame_ - 1); }
  // The script that runs each time frame (or label) is shown.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(const std::string& label, std::function<void()> script);
  bool hasLabel(const std::string& label) const;

  // Children.
  Clip& child(std::string_view name);  // a missing child is a layout fault
  template <class T>
  T& child(std::string_view n) {
    T* t = dynamic_cast<T*>(&child(n));
    if (!t) return wrongClass<T>(n);
    return *t;
  }
  Clip* findChild(std::string_view name) const;
  Clip* findDescendant(std::string_view name) const;
  Clip* findDescendantOfClass(std::string_view className) const;
  // A clip below this one by a dot path of instance names ("panel2_mc.box", platform/DotPath.h),
  // each name among its parent's current children. at() reports a missing name as a layout
  // fault naming this clip, its frame, the path and the name; findAt() answers null and, when
  // asked, the name it could not find.
  Clip& at(std::string_view path);
  Clip* findAt(std::string_view path, std::string* missingName = nullptr) const;
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  void addChild(const std::shared_ptr<Clip>& c);
  void addChildAt(const std::shared_ptr<Clip>& c, std::size_t index);
  void removeChild(Clip& c);
  void removeAllChildren();
  Clip* parent() const { return parent_; }
  bool contains(const Clip& c) const;  // c is this clip or lies beneath it

  // Pointer listeners. Arming the same (object, member) twice arms it once.
  template <class T>
  void on(Pointer type, T* obj, void (T::*member)(PointerEvent&)) {
    listeners_[static_cast<int>(type)].on(obj, member);
  }
  template <class T>
  void off(Pointer type, T* obj, void (T::*member)(PointerEvent&)) {
    listeners_[static_cast<int>(type)].off(obj, member);
  }
  template <class T>
  bool armed(Pointer type, T* obj, void (T::*member)(PointerEvent&)) const {
    return listeners_[static_cast<int>(type)].has(obj, member);
  }
  void on(Pointer type, const std::string& key, std::function<void(PointerEvent&)> fn);
  void off(Pointer type, const std::string& key) { listeners_[static_cast<int>(type)].remove(key); }
  bool hasListeners(Pointer type) const { return !listeners_[static_cast<int>(type)].empty(); }
  void dispatch(PointerEvent& e) { e.currentTarget = this; listeners_[static_cast<int>(e.type)].emit(e); }

  // Time that belongs to this clip: dropped when the clip is destroyed.
  void delay(std::int64_t ms, std::function<void()> fn);

  // Geometry.
  Affine localMatrix() const { return Affine::of(x, y, scaleX, scaleY, rotation); }
  Affine stageMatrix() const;
  Point globalToLocal(Point stage) const { return stageMatrix().inverse().apply(stage); }
  Point localToGlobal(Point local) const { return stageMatrix().apply(local); }
  virtual Rect ownBounds() const;  // its own art, in its coordinates
  Rect stageBounds() const;  // its art and its visible children's, on the stage
  bool hitTestObject(const Clip& other) const { return stageBounds().intersects(other.stageBounds()); }
  // Holds the point by its own art or hit area (children not counted).
  bool holdsOwn(Point local) const;
  bool onStage() const;
  bool visibleOnStage() const;

  // Text (text fields and check boxes carry it; for other clips it is empty).
  virtual std::string displayText() const { return {}; }

  // What the script driver prints about this clip: the class's own state fields.
  virtual void describeFields(nlohmann::json& fields) const;
  // Fields another object keeps about this clip (the strip keeps an icon's id and refid), printed
  // with the clip's own.
  void setFieldSource(std::function<void(nlohmann::json&)> source) { fieldSource_ = std::move(source); }
  virtual std::string className() const;
  nlohmann::json describe(const std::string& path) const;

  // The runtime and the symbol this clip was made from.
  Runtime& runtime() const { return *runtime_; }
  bool attached() const { return runtime_ != nullptr; }
  const Symbol* symbol() const { return symbol_; }
  std::weak_ptr<Lifetime> lifetime() const { return life_; }
  bool alive() const { return life_->alive; }

  // Called once the clip's frame-1 children exist, before its frame-1 script: where a game class
  // does what a constructor of the editor's classes did.
  virtual void init() {}

  // What this clip may show next (platform/Prospect.h), added to out: a room lists the scenes its
  // hotspots and back control lead to and the panels of the items held. Most clips list nothing.
  virtual void prospects(std::vector<Prospect>& out) const { (void)out; }

  // Something the renderer reads of this clip has changed: the runtime counts it when the clip
  // shows (it and its parents visible, on the stage), since a hidden clip's change draws nothing
  // new; the change that shows or hides the clip itself counts when its parents show.
  void drawChanged(bool ownVisibility = false) const;

 protected:
  std::int64_t now() const;

 private:
  friend class Runtime;
  template <class T>
  T& wrongClass(std::string_view n);
  Clip& missing(const std::string& what);

  void attach(Runtime& rt, const Symbol* sym);
  void showFrame(int frame);
  void enterFirstFrame();
  void applyMotion();
  void dispose();
  std::shared_ptr<Clip> makeChild(std::size_t defIndex);

  Runtime* runtime_ = nullptr;
  const Symbol* symbol_ = nullptr;
  Clip* parent_ = nullptr;
  std::shared_ptr<Lifetime> life_;
  int frame_ = 1;
  bool playing_ = false;
  std::vector<std::shared_ptr<Clip>> children_;
  std::map<const Clip*, std::size_t> timelineDef_;  // children made by the timeline, and their place in the symbol
  std::vector<bool> defPlaced_;                     // the timeline has made this child for its current span
  std::map<int, std::vector<std::function<void()>>> scripts_;
  std::function<void(nlohmann::json&)> fieldSource_;
  Signal<PointerEvent&> listeners_[kPointerKinds];
};

}  // namespace tw

#include "platform/Runtime.h"

namespace tw {
template <class T>
void Drawn<T>::changed() {
  owner_->drawChanged(static_cast<const void*>(this) == static_cast<const void*>(&owner_->visible));
}

template <class T>
T& Clip::wrongClass(std::string_view n) {
  runtime().fault("clip " + name + " (frame " + std::to_string(frame_) + "): child \"" + std::string(n) +
                  "\" is not of the class the code expects");
  return runtime().placeholder<T>();
}
}  // namespace tw
