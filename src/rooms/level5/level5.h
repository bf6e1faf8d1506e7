// level5, the workshop: a room of the shared engine filled in from its tables (level5.cpp) and
// its props (Level5Props.cpp). Its own part is item 5, gathered from three wheel pieces: the
// count of pieces held (ggcout), shown on the icon, rises with each piece and falls with each
// bell the pieces are fitted to.
#pragma once

#include "engine/RoomEngine.h"

namespace tw {

class level5 : public RoomEngine {
 public:
  static constexpr int kStackedItem = 5;

  level5() : RoomEngine(roomData()) {}
  static RoomData roomData();

  int ggcout = 0;  // wheel pieces held

  void addfun1(PointerEvent& e) override;
  // A bell took one piece: the count falls, and the icon says so.
  void spendPiece();
  void showCount();
  void describeFields(nlohmann::json& fields) const override;
};

}  // namespace tw
