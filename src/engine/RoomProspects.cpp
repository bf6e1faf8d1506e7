// What a room may show next, for the backend to make ahead while the player looks: the scene the
// back control returns to, the scenes the hotspots on view lead to, and the close-up panels of the
// items in the strip where they stop after sliding in. The props in the scene add their own jumps.
#include "engine/FirstRoomEngine.h"
#include "engine/PanelSlide.h"
#include "engine/RoomEngine.h"

namespace tw {
namespace {

using Odds = Prospect::Odds;

void addPanel(const Clip& room, const std::string& name, std::vector<Prospect>& out) {
  if (const Clip* panel = room.findChild(name))
    out.push_back(Prospect{panel, 0, Point{PanelPlaces::kOpenX, PanelPlaces::kY}, nullptr, Odds::Held});
}

}  // namespace

void RoomEngine::prospects(std::vector<Prospect>& out) const {
  const std::string label = currentLabel();
  if (label != "bg1") addLabelProspect(*this, backArray.empty() ? backLabelOf(label) : backArray.back(), Odds::Near, out);
  if (label == "bg1")
    for (std::size_t k = 1; k < zoomarr.size(); ++k) addLabelProspect(*this, zoomarr[k], Odds::Near, out);
  if (label == data_.zoomarr1Scene)
    for (std::size_t k = 1; k < zoomarr1.size(); ++k) addLabelProspect(*this, zoomarr1[k], Odds::Near, out);
  for (const auto& h : data_.hotspots)
    if (h.scene == label) addLabelProspect(*this, h.to, Odds::Near, out);
  for (const auto& p : data_.panels)
    if (p.panel != openPanel && strip.holds(p.item)) addPanel(*this, panelName(p.panel), out);
}

void FirstRoomEngine::prospects(std::vector<Prospect>& out) const {
  const std::string label = currentLabel();
  if (label != "s1") addLabelProspect(*this, "s1", Odds::Near, out);
  else
    for (int k = 1; k <= data_.hotspots; ++k) addLabelProspect(*this, "s" + std::to_string(k + 1), Odds::Near, out);
  for (const auto& p : data_.panels)
    if (strip.holds(p.item)) addPanel(*this, p.panel, out);
}

}  // namespace tw
