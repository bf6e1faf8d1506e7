// The root clip: the whole application. Eight frames, one screen each; it owns every game-wide
// value (the chosen room, the carousel page, the room timers and scores, the unlock count, the
// chosen language, the sound and ad state) and the "Ostrel" save record, and it hosts the
// running room in cont_mc.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clip.h"
#include "platform/Clock.h"
#include "shell/Progress.h"
#include "shell/RootApi.h"
#include "strings/Localiser.h"
#include "strings/StringTable.h"

namespace tw {

class SaveRecord;
struct ClassDecl;

class Mainclass : public Clip, public RootApi, public Localiser {
 public:
  // What the code reaches in the Main symbol, frame by frame.
  static ClassDecl declaration();

  // The carousel: page shown (0 to 10) and the strip's x, kept when the screen is left.
  std::int32_t cc = 0;
  double aa = 51;

  // Rooms' times and scores and the unlock count.
  Progress progress;
  std::array<TimerId, kRooms + 1> tId{};  // the repeating timer of each room; 0 before the first
  std::int32_t overallScore = 0, overallTime = 0;
  std::int32_t totalscr_mc = 0;
  std::string mint, sec;

  // The chosen language, as the record keeps it, and the keys of the root's own texts.
  std::int32_t strloc = 1;
  std::optional<std::string> loc1;
  std::optional<std::int32_t> loc2;
  std::optional<std::string> getstring1, getstring7;
  std::string getstring3 = "IDS_TR_ARE_YOU_SURE=", getstring4 = "IDS_TR_YES=", getstring5 = "IDS_TR_NO=";
  std::optional<std::string> commanString1, commanString2;

  // Sound: both flags mean "switched off" and change together.
  bool soundVar = false, pauseSoundVar = false;

  // Ads.
  bool adCallVar = false;
  TimerId adId = 0;
  std::int32_t adCnt = 0;
  bool adDisplay = false, adTimer = false;

  // Localiser: what label clips ask. A lookup goes through commanString1 and commanString2, as
  // every label's request always has, so whatever reads those fields sees the last request.
  std::string localise(const std::string& key) override;
  int chosenRoom() const override { return lev_; }

  // RootApi: what rooms, props and puzzles ask of the root.
  int lev() const override { return lev_; }
  Clip* bgClip() const override;
  void interAdFun() override;
  void startRoomTimer(int room) override;
  void cancelRoomTimer(int room) override;
  void incFunc() override;
  void scoreFunc(int room) override;
  Clip& ophide() override { return child("ophide"); }
  Clip& options() override { return child("options"); }
  void showLabel(const std::string& label) override { gotoAndStop(label); }

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  // The screen a tap leads to; on the level select, the room of each open tile in view as it
  // starts: its main view with its strip.
  void prospects(std::vector<Prospect>& out) const override;

  // Start-up.
  void initFun2();
  void readStoredValues();

  // Screens, on entry.
  void enterPreloader();
  void enterTitle();
  void enterLevelSelect();
  void enterRoom();
  void enterLevelComplete();
  void enterGameComplete();
  void enterClosing();

  // Handlers.
  void playfun(PointerEvent&);
  void levelSelected(PointerEvent& e);
  void nextfunction(PointerEvent&);
  void prevlevelfun(PointerEvent&);
  void bigf();
  void startFunc();
  // Rooms are classes registered as "level" + N; a room whose class is not (yet) in the game
  // keeps its level-select tile locked.
  static std::string roomClassName(int n);
  bool roomExists(int n) const;
  void nextfunc(PointerEvent&);
  void nextfunc1(PointerEvent&);
  void againfunc(PointerEvent&);
  void levelFun(PointerEvent&);
  void tryFun(PointerEvent&);
  void handleKeys(KeyEvent& e);
  // Every press on a screen's button answers with a tap; the room gives its own answers, and a
  // press on a room that nothing in it hears gets the faint ring of a tap on nothing.
  void tapCue(PointerEvent& e);
  void yesFunclose1(PointerEvent&);
  void noFunclose1(PointerEvent&);
  void onActivate();
  void onDeactivate();
  void handleActivate();

  // Timers and scores.
  void timerFunc(int room);
  void final_refresh();
  void totalScrCalculation();

  // Strings: the title-screen keys, the picker, the lookup.
  void loadStringTables();
  void resetfun();
  void referstring();
  void startfunloc();
  void getLanguage();

  // Localisation
  // byteAarray[i] holds the bytes of table i of the language list (byteAarray[1] English,
  // byteAarray[5] German, byteAarray[33] Ukrainian), read once at construction; larr[i] and
  // larr1[i] are the picker's name and flag label of language i. Element 0 of each stays empty.
  std::array<std::string, 34> byteAarray;
  std::array<std::optional<StringTable>, 34> tables_;  // the same tables, parsed and indexed once
  std::array<std::string, 34> larr, larr1;
  // Puts a looked-up text into a text field as it stands (the text is never case-changed).
  void locText(Clip& field, const std::string& text);
  void click_fun(PointerEvent& e);
  void loadcook();
  void showLangbox(PointerEvent&);
  void hideLangbox(PointerEvent&);
  // end Localisation

  // Options panel and sound
  std::string bgmObj = "assets/music/theme.ogg";  // the one music track, beside the library
  bool bgSoundChannel = false;  // a copy of the track plays (the sound layer holds the copy itself)
  void optionsFunc(PointerEvent&);
  void closeOptionsPanel(PointerEvent&);
  void menuFunc(PointerEvent&);
  void optionsLevSel(PointerEvent&);
  void muteFunc(PointerEvent&);
  void walkFun(PointerEvent&);
  void startMusic();
  void stopAllSounds();

  // Ads, rating and the more-games panel.
  void mainAdCallFun();
  void startIdleAds();
  void stopIdleAds();
  void listenForAdEvents();
  void adCallFun();
  void checkClickFun(PointerEvent&);
  void ratefun2(PointerEvent&);
  void rateFun();
  void removeEventFun();
  void decorefun(PointerEvent&);

 private:
  void waitForStage();
  void showRateFrame();
  void armArrows(bool on);
  Clip& strip();

  std::int32_t lev_ = 2;
  std::shared_ptr<Clip> bgClip_;
  SaveRecord* record_ = nullptr;
  bool stageReady_ = false;
};

}  // namespace tw
