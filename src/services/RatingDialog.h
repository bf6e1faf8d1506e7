// The rating prompt as this game shows it offline: a dialog over the screen with the title and
// message it is given and the three buttons it was made with. "Rate Now" opens this game's store
// page and remembers that it was rated; "Don't ask again" remembers that too, in its way; "Ask Me
// Later" only closes. The answer lives in a save record of its own beside the game's progress,
// and nothing leaves the device.
#pragma once

#include <memory>
#include <string>

#include "platform/Services.h"

namespace tw {

class Clip;
class Runtime;
class SaveRecord;

class RatingDialog : public RatingPrompt {
 public:
  RatingDialog(Runtime& rt, SaveRecord& record) : rt_(rt), record_(record) {}

  void create(const std::string& appId, const std::string& title, const std::string& message, const std::string& rateButton,
              const std::string& laterButton, const std::string& neverButton, int a, int b, int c) override;
  void countLaunch() override;
  bool isRated() override;
  void showPrompt(const std::string& title, const std::string& message) override;

  static constexpr const char* kRecord = "OstrelRating";  // beside the game's "Ostrel"
  static constexpr const char* kName = "ratingDialog";    // its instance name on the stage
  // The record's "answer": absent until the player answers for good.
  static constexpr const char* kRated = "rated";
  static constexpr const char* kNever = "never";

 private:
  void answer(const char* choice);
  void close();

  Runtime& rt_;
  SaveRecord& record_;
  std::string rateButton_ = "Rate Now", laterButton_ = "Ask Me Later", neverButton_ = "Don't ask again";
  std::weak_ptr<Clip> dialog_;
};

}  // namespace tw
