/*
 * Turns the runtime's byte counts into a percentage and draws it as a bar and a number. init draws
 * the starting 0% and subscribes loadSwf to the frame event; loadSwf unsubscribes itself at 100
 * and schedules the root's move to frame 2.
 */
#include "shell/PreloaderClass.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/Widgets.h"

namespace tw {
namespace {

constexpr double kFull = 100;
constexpr std::int64_t kPauseWhenFullMs = 1000;

}  // namespace

ClassDecl PreloaderClass::declaration() {
  ClassDecl d;
  d.children.push_back({"", {"bar_mc", "perc_txt"}});
  return d;
}

void PreloaderClass::init() {
  show();
  runtime().enterFrame.on(this, &PreloaderClass::loadSwf);
}

void PreloaderClass::loadSwf() {
  double total = static_cast<double>(runtime().bytesTotal());
  // Nothing to load is everything loaded.
  txtPerct = total > 0 ? std::round(static_cast<double>(runtime().bytesLoaded()) / total * 100) : kFull;
  // With half the bytes loaded the target is 50, and the display waits there; it never steps back
  // if the target drops.
  if (txtPerct > loadedval) loadedval += 1;
  show();
  // The equality test is exact because loadedval climbs from 0 in whole steps.
  if (loadedval == kFull && txtPerct >= kFull && !loadingVar) {
    loadingVar = true;
    runtime().enterFrame.off(this, &PreloaderClass::loadSwf);
    delay(kPauseWhenFullMs, [this] { loadCompleteFun(); });
  }
}

void PreloaderClass::loadCompleteFun() {
  if (Clip* root = runtime().root()) root->gotoAndPlay(2);
}

void PreloaderClass::show() {
  child("bar_mc").scaleX = loadedval / kFull;
  child<TextField>("perc_txt").setText(std::to_string(static_cast<int>(loadedval)) + "%");
}

void PreloaderClass::describeFields(nlohmann::json& f) const {
  f["loadedval"] = loadedval;
  f["txtPerct"] = txtPerct;
  f["loadingVar"] = loadingVar;
}

}  // namespace tw
