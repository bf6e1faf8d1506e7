// What a room may show next, for the backend to make ahead while the player looks: the scene the
// back control returns to, the scenes the hotspots on view lead to, and the close-up panels of the
// items in the strip where they stop after sliding in. First listed, first made.
#include "engine/FirstRoomEngine.h"
#include "engine/PanelSlide.h"
#include "engine/RoomEngine.h"

namespace tw {
namespace {

void addScene(const Clip& room, const std::string& label, std::vector<Prospect>& out) {
  const Symbol* sym = room.symbol();
  const int frame = sym ? sym->frameOf(label) : 0;
  if (frame < 1 || frame == room.currentFrame()) return;
  for (const auto& p : out)
    if (p.clip == &room && p.frame == frame) return;
  out.push_back(Prospect{&room, frame, std::nullopt});
}

void addPanel(const Clip& room, const std::string& name, std::vector<Prospect>& out) {
  if (const Clip* panel = room.findChild(name)) out.push_back(Prospect{panel, 0, Point{PanelPlaces::kOpenX, PanelPlaces::kY}});
}

}  // namespace

void RoomEngine::prospects(std::vector<Prospect>& out) const {
  const std::string label = currentLabel();
  if (label != "bg1") addScene(*this, backArray.empty() ? backLabelOf(label) : backArray.back(), out);
  if (label == "bg1")
    for (std::size_t k = 1; k < zoomarr.size(); ++k) addScene(*this, zoomarr[k], out);
  if (label == data_.zoomarr1Scene)
    for (std::size_t k = 1; k < zoomarr1.size(); ++k) addScene(*this, zoomarr1[k], out);
  for (const auto& h : data_.hotspots)
    if (h.scene == label) addScene(*this, h.to, out);
  for (const auto& p : data_.panels)
    if (p.panel != openPanel && strip.holds(p.item)) addPanel(*this, panelName(p.panel), out);
}

void FirstRoomEngine::prospects(std::vector<Prospect>& out) const {
  const std::string label = currentLabel();
  if (label != "s1") addScene(*this, "s1", out);
  else
    for (int k = 1; k <= data_.hotspots; ++k) addScene(*this, "s" + std::to_string(k + 1), out);
  for (const auto& p : data_.panels)
    if (strip.holds(p.item)) addPanel(*this, p.panel, out);
}

}  // namespace tw
