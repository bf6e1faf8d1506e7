/*
 * Puts the controls' own state into a JSON object, and lets a click flip the check box once init
 * has run.
 */
#include "platform/Widgets.h"

#include <nlohmann/json.hpp>

namespace tw {

void TextField::describeFields(nlohmann::json& fields) const {
  fields["size"] = format->size;
  fields["color"] = format->color;
}

void CheckBox::init() { on(Pointer::Click, this, &CheckBox::toggle); }

void CheckBox::describeFields(nlohmann::json& fields) const {
  fields["selected"] = selected;
  fields["size"] = format->size;
  fields["color"] = format->color;
}

}  // namespace tw
