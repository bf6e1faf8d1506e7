// What rooms, props and puzzles may ask of the root clip. The root (Mainclass) implements it;
// tests put a small fake root in its place.
#pragma once

#include <string>

namespace tw {

class Clip;

class RootApi {
 public:
  virtual ~RootApi() = default;

  virtual int lev() const = 0;          // the room being played, 1 to 5
  virtual Clip* bgClip() const = 0;     // the running room
  virtual void interAdFun() = 0;        // an interstitial ad; returns at once
  virtual void startRoomTimer(int room) = 0;   // tIdN := every 1000 ms timerFuncN
  virtual void cancelRoomTimer(int room) = 0;  // cancels tIdN (a second cancel does nothing)
  virtual void incFunc() = 0;                  // unlock and merge progress into the record
  virtual void scoreFunc(int room) = 0;        // scoreFuncN: stops tIdN, gameScoreN from timeCountN
  virtual Clip& ophide() = 0;                  // the cover rooms show while a close-up is open
  virtual Clip& options() = 0;                 // the options button; completion hides it
  virtual void showLabel(const std::string& label) = 0;  // the root shows a screen ("escapepage")
};

// The root of the app as RootApi, reached from any clip on the stage; null when the root is
// something else (a bare test stage).
RootApi* rootApi(const Clip& anyClip);

}  // namespace tw
