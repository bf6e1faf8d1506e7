// Label clips: small clips with a text field `txt` that show one key of the string tables in the
// chosen language. A moment after a label's first frame is entered (a 0 ms delay, so the screen's
// own entry actions have run and set the root's keys) it asks the stage's localiser (the root,
// strings/Localiser.h) for its key and puts the answer into its txt.
//
// Where the key comes from: a LabelClip symbol writes the key, "=" included, as the value of its
// `txt` field ("IDS_TR_PLAY="); the label reads it once when it is made and then replaces it with
// the looked-up text. So a button, a tile or a caption becomes a label by naming the class and
// writing its key, with no field of its own in the layout. The sound toggle and the
// level-complete heading know their keys themselves; their txt value is not read.
#pragma once

#include <string>

#include "platform/Clip.h"

namespace tw {

struct ClassDecl;

class LabelClip : public Clip {
 public:
  // A `txt` text field on frame 1.
  static ClassDecl declaration();

  LabelClip() : LabelClip(false) {}

  std::string key;  // as the layout wrote it into txt

  void init() override;
  void describeFields(nlohmann::json& fields) const override;

 protected:
  // keepsRunning: the few labels whose timeline goes on playing after they have asked.
  explicit LabelClip(bool keepsRunning) : keepsRunning_(keepsRunning) {}

 private:
  bool keepsRunning_;
};

// A label that leaves its own timeline running (the options panel's menu, walkthrough and
// level-select captions).
class RunningLabelClip : public LabelClip {
 public:
  RunningLabelClip() : LabelClip(true) {}
};

// The options panel's sound toggle: frame 1 (sound is on) offers "sound off", frame 2 (sound is
// off) offers "sound on"; it asks again each time one of its frames is shown.
class SoundToggleLabel : public Clip {
 public:
  // Two frames, a `txt` text field on both.
  static ClassDecl declaration();
  static std::string keyOfFrame(int frame);  // the key it asks for on that frame; empty beyond 2

  void init() override;
};

// The level-complete screen's heading: the key of the room just finished,
// "IDS_TR_LEVELCOM_" + lev + "=".
class LevelCompleteLabel : public Clip {
 public:
  static ClassDecl declaration();
  static std::string keyFor(int lev);

  void init() override;
};

// The request every label makes, in one go; a label on a stage whose root is no localiser (a bare
// test stage) asks nobody and keeps its text.
void showKey(Clip& label, const std::string& key);

}  // namespace tw
