// What lies to be taken in an open close-up panel pulses (Cues::beckon) until it is taken or the
// panel closes. A tap on an item with a panel always opens the panel; whatever the item holds (a
// crank put together in its case, a key under a lid) is taken out inside it, and the pulse shows
// where. Both room engines keep one of these and tell it what they arm, open, take and close.
// Drawing only: the pulse is a glow on the pick-up, which means nothing to the game.
#pragma once

#include <memory>
#include <vector>

namespace tw {

class Clip;

class PanelPickUps {
 public:
  // A pick-up was armed; `openPanel` is the panel on show (null: none). One that lies in it
  // pulses at once: a box opened inside the panel offers what it held.
  void armed(Clip& pickup, const Clip* openPanel);
  // Every armed pick-up in the panel that can be seen there pulses.
  void opened(const Clip& panel);
  void taken(Clip& pickup);
  void closed(const Clip& panel);
  bool pulsing(const Clip& pickup) const;

 private:
  static bool showsIn(const Clip& pickup, const Clip& panel);
  std::vector<std::weak_ptr<Clip>> armed_;
};

}  // namespace tw
