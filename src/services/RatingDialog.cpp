#include "services/RatingDialog.h"

#include "platform/Clip.h"
#include "platform/LinkOpener.h"
#include "platform/Runtime.h"
#include "platform/SaveStore.h"
#include "platform/Widgets.h"
#include "services/StoreLinks.h"

namespace tw {

// The numbers are a rating service's own tuning (how long and how many launches before it asks
// by itself); this one never asks by itself, so they change nothing.
void RatingDialog::create(const std::string&, const std::string&, const std::string&, const std::string& rateButton,
                          const std::string& laterButton, const std::string& neverButton, int, int, int) {
  rateButton_ = rateButton;
  laterButton_ = laterButton;
  neverButton_ = neverButton;
}

void RatingDialog::countLaunch() {
  record_.setInt("launches", record_.getInt("launches").value_or(0) + 1);
  record_.flush();
}

bool RatingDialog::isRated() { return record_.getText("answer") == std::string(kRated); }

void RatingDialog::showPrompt(const std::string& title, const std::string& message) {
  // A player who said "don't ask again" is not asked again, and one dialog is enough.
  if (record_.getText("answer") == std::string(kNever) || !dialog_.expired()) return;
  auto dialog = rt_.create("RatingDialog");
  if (!dialog) return;
  dialog->name = kName;
  dialog->child<TextField>("title_txt").setText(title);
  dialog->child<TextField>("message_txt").setText(message);
  struct Button {
    const char* name;
    const std::string& text;
    const char* choice;  // what it remembers; null for "later"
  };
  for (const Button& b : {Button{"rate_btn", rateButton_, kRated}, Button{"later_btn", laterButton_, nullptr},
                          Button{"never_btn", neverButton_, kNever}}) {
    Clip& button = dialog->child(b.name);
    button.child<TextField>("txt").setText(b.text);
    const char* choice = b.choice;
    const bool opensStore = choice == kRated;
    button.on(Pointer::Click, "answer", [this, choice, opensStore](PointerEvent&) {
      if (opensStore) rt_.platform().links.open(settings::kThisGameStoreLink);
      if (choice) answer(choice);
      close();
    });
  }
  rt_.stage().addChild(dialog);
  // The back key answers as "Ask Me Later" does: it only closes, and asks again another time.
  rt_.takeBackKey(*dialog, [this] { close(); });
  dialog_ = dialog;
}

void RatingDialog::answer(const char* choice) {
  record_.setText("answer", choice);
  record_.flush();
}

void RatingDialog::close() {
  if (auto d = dialog_.lock()) rt_.stage().removeChild(*d);
  dialog_.reset();
}

}  // namespace tw
