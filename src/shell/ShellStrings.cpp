// The root's side of the interface texts: the 33 string tables, the lookup that fills the root's own
// texts and answers the labels, the title screen's keys and its language picker.
#include <optional>
#include <string>
#include <vector>

#include "platform/NumberedNames.h"
#include "platform/SaveStore.h"
#include "platform/Widgets.h"
#include "shell/Mainclass.h"
#include "strings/StringTable.h"

namespace tw {
namespace {

constexpr int kLanguages = 33;
constexpr const char* kTableFolder = "src/strings/tables/";
constexpr std::string_view kRowPrefix = "lb";

// The text field at the end of a path of instance names, or null when the current screen does not
// hold the path (the play button and the title live on the title screen only). A child that is
// there but is no text field is a layout fault.
TextField* fieldAt(Clip& from, std::string_view path) {
  Clip* at = from.findAt(path);
  if (!at) return nullptr;
  return &at->parent()->child<TextField>(at->name);
}

}  // namespace

// The app ships all 33 tables, so one that cannot be read is a broken build: the game says which
// file and does not go on.
void Mainclass::loadStringTables() {
  const auto& list = languages();
  std::vector<std::string> errors;
  for (std::size_t i = 1; i <= kLanguages; ++i) {
    larr[i] = list[i].name;
    larr1[i] = list[i].flag;
    std::string error;
    auto table = StringTable::load(runtime().dataPath(kTableFolder + std::string(list[i].code) + ".txt"), &error);
    if (table) {
      byteAarray[i] = table->bytes();
      tables_[i] = std::move(*table);
    } else {
      errors.push_back(error);
    }
  }
  if (errors.empty()) return;
  for (const std::string& e : errors) runtime().fault("string table " + e);
  runtime().exit();
}

// The title screen's play button and title take their texts from the tables; elsewhere they ask
// for nothing.
void Mainclass::resetfun() {
  getstring1 = "IDS_TR_PLAY=";
  getstring7 = "IDS_TR_Title=";
}

void Mainclass::referstring() {
  getstring1.reset();
  getstring7.reset();
}

void Mainclass::locText(Clip& field, const std::string& text) {
  if (auto* t = dynamic_cast<TextField*>(&field)) t->setText(text);
}

// One lookup refreshes every root text whose key is set, then answers the label that asked. The
// exit panel's keys are never cleared, so every lookup also rewrites the panel in the chosen
// language, whatever the screen.
void Mainclass::getLanguage() {
  if (strloc < 1 || strloc > kLanguages) return;
  // Han characters alone are drawn in the face of the language on show.
  const std::string_view code = languages()[static_cast<std::size_t>(strloc)].code;
  runtime().setTextLanguage(code == "JP" ? "ja" : code == "KO" ? "ko" : code == "CH" ? "zh" : "und");
  // Read and indexed once at start-up: a lookup runs for every label on every screen.
  const StringTable& table = *tables_[static_cast<std::size_t>(strloc)];
  const auto put = [&](const std::optional<std::string>& key, std::string_view path) {
    if (!key) return;
    if (TextField* field = fieldAt(*this, path)) locText(*field, table.lookup(*key));
  };
  put(getstring1, "play_btn.txt");
  put(getstring3, "gamesClose_mc.aru.txt");
  put(getstring4, "gamesClose_mc.yes_btn.txt");
  put(getstring5, "gamesClose_mc.no_btn.txt");
  put(getstring7, "title1.txt");
  if (commanString1) commanString2 = table.lookup(*commanString1);
}

std::string Mainclass::localise(const std::string& key) {
  // Set, look up, read back without anything in between: the two fields are shared by every
  // label, and nothing else can run until this returns.
  commanString1 = key;
  getLanguage();
  return commanString2.value_or("");
}

// --- The language picker ---

void Mainclass::startfunloc() {
  Clip& box = child("combobox");
  Clip& list = child("langbox");
  TextField& name = box.child<TextField>("txt");
  Clip& flag = box.child("flag");
  name.setText(larr[1]);
  flag.gotoAndStop(larr1[1]);
  if (loc1) {
    name.setText(*loc1);
    if (loc2) flag.gotoAndStop(*loc2);
  }
  list.visible = false;
  box.buttonMode = true;
  // The list opens while the pointer is over the box or the list itself.
  for (Clip* c : {&box, &list}) {
    c->on(Pointer::Over, this, &Mainclass::showLangbox);
    c->on(Pointer::Out, this, &Mainclass::hideLangbox);
  }
  for (std::size_t i = 1; i <= kLanguages; ++i) {
    Clip& row = list.child(numbered(kRowPrefix, i));
    row.on(Pointer::Down, this, &Mainclass::click_fun);
    row.child<TextField>("txt").setText(larr[i]);
    row.child("flag").gotoAndStop(larr1[i]);
  }
}

void Mainclass::showLangbox(PointerEvent&) {
  if (Clip* list = findChild("langbox")) list->visible = true;
}

void Mainclass::hideLangbox(PointerEvent&) {
  if (Clip* list = findChild("langbox")) list->visible = false;
}

// A press on a row chooses its language for every later lookup. Only a press on the row's name
// also carries the choice into the picker, the rating button, the root's texts and the record; a
// press on its flag or its background changes the language and nothing that shows it.
void Mainclass::click_fun(PointerEvent& e) {
  Clip& row = *e.currentTarget;
  const std::string& rowName = row.name;
  const int index = numberAfter(rowName, kRowPrefix);
  if (index < 1 || index > kLanguages) return;
  strloc = index;
  if (auto* pressed = dynamic_cast<TextField*>(e.target)) loc1 = pressed->text;
  else loc1.reset();
  loc2 = row.child("flag").currentFrame();
  if (!loc1) return;
  Clip& box = child("combobox");
  TextField& name = box.child<TextField>("txt");
  name.setText({});
  name.setText(*loc1);
  box.child("flag").gotoAndStop(*loc2);
  child("Rate_mc").child("Rate").gotoAndStop(strloc);
  getLanguage();
  loadcook();
  child("langbox").visible = false;
}

void Mainclass::loadcook() {
  SaveRecord& record = runtime().platform().save.open("Ostrel");
  record.setInt("strloc", strloc);
  if (loc1) record.setText("loc1", *loc1);
  if (loc2) record.setInt("loc2", *loc2);
  record.flush();
}

}  // namespace tw
