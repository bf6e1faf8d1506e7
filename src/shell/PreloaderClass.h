// The preloader on the root's first frame: a bar and a percentage that count up one step per
// displayed frame, so that even an app that is loaded at once shows it for 100 frames, and a
// second later the root plays on to the title screen.
#pragma once

#include "platform/Clip.h"

namespace tw {

struct ClassDecl;

class PreloaderClass : public Clip {
 public:
  static ClassDecl declaration();

  double loadedval = 0;   // the percentage shown, one step a frame behind the true one
  double txtPerct = 0;    // the true percentage
  bool loadingVar = false;  // completion already handled

  void init() override;
  void describeFields(nlohmann::json& fields) const override;

  void loadSwf();
  void loadCompleteFun();

 private:
  void show();
};

}  // namespace tw
