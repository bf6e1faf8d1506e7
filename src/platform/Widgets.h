// The two controls the layout places besides clips: a text field and a check box.
#pragma once

#include <string>

#include "platform/Clip.h"

namespace tw {

class TextField : public Clip {
 public:
  Drawn<std::string> text{*this};
  Drawn<TextStyle> format{*this};
  Drawn<Rect> box{*this};  // in the field's own coordinates

  void setText(const std::string& t) { text = t; }
  void setTextFormat(const TextStyle& f) { format = f; }
  std::string displayText() const override { return text; }
  std::string className() const override { return "TextField"; }
  Rect ownBounds() const override { return box; }
  void describeFields(nlohmann::json& fields) const override;
};

class CheckBox : public Clip {
 public:
  Drawn<std::string> label{*this};
  Drawn<bool> selected{*this, false};
  Drawn<TextStyle> format{*this};
  Drawn<Rect> box{*this};  // the square and its label, in its own coordinates

  void setTextFormat(const TextStyle& f) { format = f; }
  std::string displayText() const override { return label; }
  std::string className() const override { return "CheckBox"; }
  Rect ownBounds() const override { return box; }
  void describeFields(nlohmann::json& fields) const override;
  void init() override;

 private:
  void toggle(PointerEvent&) { selected = !selected.get(); }
};

}  // namespace tw
