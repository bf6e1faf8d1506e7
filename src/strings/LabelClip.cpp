/*
 * Fills the "txt" field of label clips with text that the root's Localiser finds for a key. Each
 * init registers frame scripts that queue showKey with a zero delay; the classes differ in the
 * key's source: the field's initial text, the frame number or the chosen room.
 */
#include "strings/LabelClip.h"

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/Widgets.h"
#include "platform/Runtime.h"
#include "strings/Localiser.h"

namespace tw {

Localiser* localiser(const Clip& anyClip) {
  // A detached clip yields null before its runtime is asked for, and showKey then leaves the text
  // as it stands.
  return anyClip.attached() ? dynamic_cast<Localiser*>(anyClip.runtime().root()) : nullptr;
}

void showKey(Clip& label, const std::string& key) {
  if (Localiser* loc = localiser(label)) label.child<TextField>("txt").setText(loc->localise(key));
}

// --- LabelClip ---

ClassDecl LabelClip::declaration() {
  ClassDecl d;
  d.children.push_back({"1", {"txt"}});
  return d;
}

void LabelClip::init() {
  if (!keepsRunning_) stop();
  // The key has to be saved here, because the first showKey overwrites the field that holds it.
  key = child<TextField>("txt").text;
  addFrameScript(1, [this] { delay(0, [this] { showKey(*this, key); }); });
}

void LabelClip::describeFields(nlohmann::json& fields) const { fields["key"] = key; }

// --- SoundToggleLabel ---

ClassDecl SoundToggleLabel::declaration() {
  ClassDecl d;
  d.minFrames = 2;
  d.children.push_back({"1", {"txt"}});
  d.children.push_back({"2", {"txt"}});
  return d;
}

std::string SoundToggleLabel::keyOfFrame(int frame) {
  if (frame == 1) return "IDS_TR_SOUND_OFF=";
  if (frame == 2) return "IDS_TR_SOUND_ON=";
  return {};
}

void SoundToggleLabel::init() {
  stop();
  for (int frame : {1, 2}) {
    // The frame is captured by value, so the delayed lookup uses the key of the frame that queued
    // it.
    addFrameScript(frame, [this, frame] { delay(0, [this, frame] { showKey(*this, keyOfFrame(frame)); }); });
  }
}

// --- LevelCompleteLabel ---

ClassDecl LevelCompleteLabel::declaration() { return LabelClip::declaration(); }

std::string LevelCompleteLabel::keyFor(int lev) { return "IDS_TR_LEVELCOM_" + std::to_string(lev) + "="; }

void LevelCompleteLabel::init() {
  stop();
  addFrameScript(1, [this] {
    delay(0, [this] {
      // The room is read when the label asks, so the heading always names the room just played.
      if (Localiser* loc = localiser(*this)) showKey(*this, keyFor(loc->chosenRoom()));
    });
  });
}

}  // namespace tw
