// The bedroom as tables: its scenes and what each one arms and restores, the extra steps of six
// pick-ups, its seven close-up panels with their lock flags, its thirteen use rules in the order
// in which they are tried, and its one removal. Restore lines are written in the order the room
// applies them: a later line wins.
#include "rooms/level1/level1.h"

#include "platform/Widgets.h"

namespace tw {
namespace {

// When the third of items 8, 17 and 18 is in place in "s18", the toy opens, item 7 has done its
// work and goes, and the player is shown an ad.
const char* const kAllThree = "h8 & h17 & h18";
std::vector<Act> tripleCheck() {
  return {onlyIf(kAllThree, frame("poms_mc", 2)), onlyIf(kAllThree, removeItem(7)), onlyIf(kAllThree, ad())};
}

std::vector<Line> mainViewLines() {
  return {
      {"t3", {hide("panel_mc.obj2")}},
      {"bo", {frame("dust_mc", 2)}},
      {"t1", {hide("sobj1_mc")}},
      {"nu", {frame("shoe_mc", 2)}},
      {"cat", {frame("cat_mc", 4)}},
      {"dress4", {frame("dress_mc", 5)}},
      {"t11", {hide("boxx_mc")}},
      {"phone", {frame("rock_mc.r1_mc", 2)}},
      {"pom", {frame("box_mc", 4)}},
      {"sh", {frame("ds_mc.dro1_mc.dro2_mc", 2)}},
      {"t10", {hide("mirro_mc.jewel_mc")}},
      {"loli", {frame("bag_mc", 3)}},
      {"rh", {frame("soba_mc", 2)}},
      {"lh", {frame("ligh_mc.ligh1_mc", 2)}},
      {"mirror", {frame("mirro_mc.mirro1_mc", 3)}},
      {"mat", {frame("mat1_mc", 5)}},
      {"pomx1", {frame("mat1_mc", 6)}},
      {"h8", {frame("poms_mc.poms1_mc.pom1_mc", 2)}},
      {"h17", {frame("poms_mc.poms1_mc.pom3_mc", 2)}},
      {"h18", {frame("poms_mc.poms1_mc.pom2_mc", 2)}},
      {"fin", {frame("poms_mc", 4)}},
  };
}

std::vector<FirstScene> scenes() {
  return {
      {"s1", {}, {}, {}, mainViewLines()},
      {"s2", {}, {}, {1}, {}},
      {"s3", {}, {}, {}, {}},
      // The letter grid arms its own cells and shows its solved frame from the flags.
      {"s4", {}, {}, {}, {}},
      {"s5", {{"pillow_mc", "pillow_mc", 2}}, {}, {}, {{"rh", {frame("pillow_mc", 2)}}}},
      {"s6", {{"light_mc", "light_mc", 2}}, {}, {}, {{"lh", {frame("light_mc", 2)}}}},
      // A cat that was left in the middle of its meal finishes it on the next visit.
      {"s7", {}, {2}, {}, {{"h6 & !cat", {hide("hitobj2"), frame("cat_mc", 3)}}, {"cat", {hide("hitobj2"), frame("cat_mc", 4)}}}},
      {"s8",
       {{"dress_mc.dr1_mc", "dress_mc", 2, "dress1 | dress2 | dress3 | dress4 | t8", true}},
       {},
       {},
       {{"dress1", {frame("dress_mc", 2)}},
        {"dress2", {frame("dress_mc", 3)}},
        {"dress3", {frame("dress_mc", 4)}},
        {"dress4", {frame("dress_mc", 5)}},
        {"t8", {frame("dress_mc", 5)}}}},
      {"s9", {{"dro_mc.dro1_mc.dro2_mc", "dro_mc.dro1_mc.dro2_mc", 2}}, {}, {}, {{"sh", {frame("dro_mc.dro1_mc.dro2_mc", 2)}}}},
      {"s10", {}, {}, {}, {{"loli", {frame("bag_mc", 3)}}}},
      {"s11", {}, {}, {10}, {}},
      {"s12", {{"dust_mc", "dust_mc", 2}}, {}, {}, {{"bo", {frame("dust_mc", 2)}}}},
      {"s13", {{"rock_mc", "rock_mc", 2}}, {}, {}, {{"phone", {frame("rock_mc", 2)}}}},
      {"s14", {{"shoe_mc", "shoe_mc", 2}}, {}, {}, {{"nu", {frame("shoe_mc", 2)}}}},
      {"s15", {}, {}, {}, {}},
      // A box left while it opens opens again on the next visit.
      {"s16", {}, {4}, {}, {{"h16 & !pom", {hide("hitobj4"), frame("box_mc", 2)}}, {"pom", {hide("hitobj4"), frame("box_mc", 4)}}}},
      // The same for the hatch under the mat: its lock turns again if the player left too soon.
      {"s17",
       {{"mat_mc", "mat_mc", 5, "pomx1"}},
       {},
       {},
       {{"mat", {frame("mat_mc", 5)}}, {"h15 & !pomx1", {frame("mat_mc", 5), frame("mat_mc.lock_mc", 3)}}, {"pomx1", {frame("mat_mc", 6)}}}},
      {"s18",
       {},
       {6, 7, 8},
       {},
       {{"h8", {hide("hitobj6"), frame("poms_mc.poms1_mc.pom1_mc", 2)}},
        {"h18", {hide("hitobj7"), frame("poms_mc.poms1_mc.pom2_mc", 2)}},
        {"h17", {hide("hitobj8"), frame("poms_mc.poms1_mc.pom3_mc", 2)}},
        {"h8 & h17 & h18 & !fin", {frame("poms_mc", 2)}},
        {"fin", {frame("poms_mc", 4)}}}},
      {"s19", {}, {}, {}, {{"", {setFlag("color")}}}},
      // A door left while it swings finishes on the next visit: the room still ends.
      {"s20", {}, {8}, {}, {{"h20", {hide("hitobj8"), frame("door_mc", 2)}}}, true},
  };
}

std::vector<PickUpSteps> pickUps() {
  return {
      // item  locks it clears              takes the blocker down
      {3, {}, true},
      {6, {1, 2, 7, 10, 11, 12}, true},
      {13, {1, 2, 4, 7, 11, 12}, true},
      {14, {1, 2, 4, 7, 11, 12}, true},
      {19, {}, true},
      {20, {2, 4, 7, 10, 11, 12}, true},
  };
}

std::vector<FirstPanel> panels() {
  FirstPanel tin{4, "pan_mc", "close_mc", {1, 2, 7, 11, 12}};
  tin.onClose = {{"h5", {frame("icon", 2), frame("pan_mc", 2)}}};
  tin.keptHiddenWhen = "t6";
  tin.removedWhen = "t6";
  tin.guard = "aa6";

  FirstPanel dialBox{11, "pan2_mc", "close1_mc", {1, 2, 4, 7, 12}};
  dialBox.onClose = {{"", {frame("pan2_mc", 1)}}, {"cluee", {frame("icon", 2)}}};
  dialBox.keptHiddenWhen = "t13";
  dialBox.removedWhen = "t13";
  dialBox.guard = "aa13";

  FirstPanel phone{12, "pan3_mc", "close3_mc", {1, 2, 4, 7, 11}};
  phone.onClose = {{"", {frame("pan3_mc", 1)}}, {"c9", {frame("icon", 3)}}};
  phone.alsoOnClose = level1::keypadReset;

  FirstPanel jewelBox{10, "pan5_mc", "close5_mc", {1, 2, 4, 7, 11, 12}};
  jewelBox.onClose = {{"", {frame("pan5_mc", 1)}}, {"h13", {frame("icon", 4)}}};
  jewelBox.keptHiddenWhen = "t14";
  jewelBox.removedWhen = "t14";
  jewelBox.guard = "aa14";

  FirstPanel note{2, "pan4_mc", "close4_mc", {1, 4, 7, 11, 12}};
  note.onOpen = {setFlag("moih"), setFlag("c2")};
  note.onClose = {{"c2", {frame("icon", 2)}}};
  note.keptHiddenWhen = "t3";

  FirstPanel musicBox{1, "pan6_mc", "close6_mc", {2, 4, 7, 10, 11, 12}};
  musicBox.onClose = {{"", {frame("pan6_mc", 1)}},
                      {"h14", {frame("icon", 2)}},
                      {"h19", {frame("icon", 3)}},
                      {"h3", {frame("icon", 4)}},
                      {"kke", {frame("icon", 5)}}};
  musicBox.keptHiddenWhen = "t20";
  musicBox.removedWhen = "t20";
  musicBox.guard = "aa20";

  FirstPanel card{7, "pan7_mc", "close7_mc", {1, 2, 4, 11, 12}};
  card.keptHiddenWhen = "t19";

  return {tin, dialBox, phone, jewelBox, note, musicBox, card};
}

std::vector<FirstRule> rules() {
  using P = PanelState;
  std::vector<Act> pom1{setFlag("h8"), frame("poms_mc.poms1_mc.pom1_mc", 2), hide("hitobj6")};
  std::vector<Act> pom3{setFlag("h17"), frame("poms_mc.poms1_mc.pom3_mc", 2), hide("hitobj8")};
  std::vector<Act> pom2{setFlag("h18"), frame("poms_mc.poms1_mc.pom2_mc", 2), hide("hitobj7")};
  for (auto* effects : {&pom1, &pom3, &pom2})
    for (auto& a : tripleCheck()) effects->push_back(a);
  return {
      // rule item target scene  panel      flags           effects, in order                                              ad
      {1, 5, 1, "", P::Open, "", {setFlag("h5"), frame("pan_mc", 2)}, Ad::No},
      {2, 6, 2, "s7", P::Closed, "", {setFlag("h6"), frame("cat_mc", 3), hide("hitobj2")}, Ad::Yes},
      {3, 15, 3, "s17", P::Closed, "", {setFlag("h15"), frame("mat_mc.lock_mc", 3), hide("mat_mc.hitobj3")}, Ad::No, "mat_mc", 5},
      {4, 16, 4, "s16", P::Closed, "", {setFlag("h16"), frame("box_mc", 2), hide("hitobj4")}, Ad::Yes},
      {5, 13, 5, "", P::Open, "", {setFlag("h13"), frame("pan5_mc.jew_mc", 2), hide("pan5_mc.hitobj5")}, Ad::No},
      {6, 8, 6, "s18", P::Closed, "t7", pom1, Ad::No},
      {7, 17, 8, "s18", P::Closed, "t7", pom3, Ad::No},
      {8, 18, 7, "s18", P::Closed, "t7", pom2, Ad::No},
      {9, 20, 8, "s20", P::Closed, "", {setFlag("h20"), frame("door_mc", 2)}, Ad::Yes},
      {10, 14, 9, "", P::Open, "color", {setFlag("h14"), frame("pan6_mc.thamb_mc", 2)}, Ad::No},
      {11, 19, 10, "", P::Open, "h14 & color", {setFlag("h19"), frame("pan6_mc.thamb_mc", 3)}, Ad::No},
      {12, 3, 11, "", P::Open, "h19 & color", {setFlag("h3"), frame("pan6_mc.thamb_mc", 4)}, Ad::No},
      {13, 9, 12, "", P::Open, "h3", {setFlag("kke"), frame("pan6_mc.thamb_mc.fine_mc", 2)}, Ad::Yes},
  };
}

}  // namespace

void level1::keypadReset(FirstRoomEngine& room) {
  if (room.flags().get("c9")) return;
  room.cnlt = 0;
  Clip& keypad = room.child("pan3_mc").child("phone1_mc");
  keypad.child<TextField>("swp_txt").setText("");
  // ytfun: the keypad starts over a moment later, its keys armed again.
  std::weak_ptr<Lifetime> life = keypad.lifetime();
  Clip* pad = &keypad;
  room.delay(100, [life, pad] {
    if (auto l = life.lock(); l && l->alive) pad->gotoAndStop(4);
  });
}

FirstRoomData level1::roomData() {
  FirstRoomData d;
  d.room = 1;
  d.items = 20;
  d.flags = {"rh",   "lh",   "bo",   "phone", "nu",  "sh",    "dress1", "dress2", "dress3", "dress4", "cat", "loli",
             "pom",  "mat",  "pomx1", "fin",  "color", "moih", "c2",     "mirror", "c9",     "pho1",   "cluee", "kke"};
  d.sceneTables = scenes();
  d.pickUps = pickUps();
  d.panels = panels();
  d.rules = rules();
  d.freefunWhen = "cluee";
  d.freefunItem = 12;
  d.slideSeconds = 0.5;
  d.completionLabel = "escapepage";
  return d;
}

}  // namespace tw
