/*
 * Joins the puzzles to the running room and the root, both found from the puzzle's own clip. When
 * there is no room, gates read as closed and results are dropped; without a root the ad request is
 * dropped. A result goes through applyResult, either at once or after a wait on the room clip.
 */
#include "puzzles/PuzzleRoom.h"

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "platform/Cues.h"
#include "platform/DotPath.h"
#include "platform/NumberedNames.h"
#include "platform/Runtime.h"
#include "shell/RootApi.h"

namespace tw {

int instanceIndex(const std::string& name) { return numberAfter(name, std::string_view(name).substr(0, 1)); }

bool gatesOpen(const Clip& puzzle, const std::vector<std::string>& gates) {
  RoomApi* room = roomOf(puzzle);
  // Without a room even an empty list counts as closed.
  if (!room) return false;
  for (const auto& g : gates)
    if (!room->flags().get(g)) return false;
  return true;
}

void dimUntilGatesOpen(Clip& puzzle, const std::vector<Clip*>& controls, const std::vector<std::string>& gates) {
  std::vector<std::weak_ptr<Clip>> held;
  // Held weakly because a control may go before the puzzle does; look skips those that are gone.
  for (Clip* c : controls) held.push_back(c->weak_from_this());
  auto look = [&puzzle, held, gates] {
    const bool open = gatesOpen(puzzle, gates);
    for (const auto& w : held)
      if (auto c = w.lock()) puzzle.runtime().cues().dim(*c, !open);
  };
  // Draws the present state, since the listener below runs only when a flag changes. It tests all
  // the gates whichever flag changed, so a gate turning false dims the controls again.
  look();
  RoomApi* room = roomOf(puzzle);
  if (!room || gates.empty()) return;
  // Keyed by the puzzle and its first control (one clip may dim several groups on different
  // gates), owned by the puzzle's lifetime: it goes with the puzzle.
  const auto first = controls.empty() ? std::uintptr_t{0} : reinterpret_cast<std::uintptr_t>(controls.front());
  room->flags().changed.add("gates#" + std::to_string(reinterpret_cast<std::uintptr_t>(&puzzle)) + "#" + std::to_string(first),
                            [look](const std::string&) { look(); }, puzzle.lifetime(), true);
}

void askForAd(const Clip& puzzle) {
  if (RootApi* root = rootApi(puzzle)) root->interAdFun();
}

void applyResult(RoomApi& room, const PuzzleResult& result) {
  if (!result.flag.empty()) room.flags().set(result.flag);
  if (result.freefun > 0) room.freefun(result.freefun);
  // The scene comes before the prop, so the prop's path is resolved in the room as the scene
  // change left it.
  if (!result.scene.empty()) room.showScene(result.scene);
  if (!result.prop.empty()) room.roomClip().at(dotPath(result.prop)).gotoAndStop(result.propFrame);
}

void applyResultNow(const Clip& puzzle, const PuzzleResult& result) {
  if (RoomApi* room = roomOf(puzzle)) applyResult(*room, result);
}

// The result is copied into the callback because the puzzle holding the spec may be gone when the
// wait ends.
void applyResultLater(const Clip& puzzle, const PuzzleResult& result, int ms) {
  RoomApi* room = roomOf(puzzle);
  if (!room) return;
  // The delay belongs to the room clip, so room stays valid for as long as it can run.
  room->roomClip().delay(ms, [room, result] { applyResult(*room, result); });
}

// A count of 0 or less gives an empty list; a declFor whose spec has no targets passes -1.
std::vector<std::string> numberedNames(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(prefix + std::to_string(k));
  return names;
}

std::vector<int> framesOf(const Clip* holder, const std::string& prefix, int count) {
  std::vector<int> frames;
  for (const auto& n : numberedNames(prefix, count)) {
    const Clip* c = holder ? holder->findChild(n) : nullptr;
    frames.push_back(c ? c->currentFrame() : 0);
  }
  return frames;
}

}  // namespace tw
