// The promotion tiles: small clips the layout places (promo1 ... promo18), each opening one store
// page on a click, and the clip whose `escape_btn` opens the maker's developer page.
#pragma once

#include "platform/Clip.h"

namespace tw {

struct ClassDecl;

class PromoTile : public Clip {
 public:
  static ClassDecl declaration();  // an `emblem` with a frame for each title

  int tile = 0;  // the number in its instance name

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  void openPage(PointerEvent&);

  // The number after "promo" in an instance name; 0 when there is none.
  static int tileNumber(const std::string& name);
};

class EscapeLinkClip : public Clip {
 public:
  static ClassDecl declaration();  // an `escape_btn`

  void init() override;
  void openDeveloperPage(PointerEvent&);
};

}  // namespace tw
