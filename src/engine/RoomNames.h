// The numbered names of a room: its children's families and its flags. A room, a prop or a
// puzzle that builds one of these names, or reads the number from one, says which by its name
// here instead of spelling the prefix (or its length) again.
//
// Use:
//   child(numbered(names::kTarget, t))          // the use target hitobj<t>
//   numberAfter(e.currentTarget->name, names::kIcon)   // the item of an icon obj<N>
//   flags().set(useFlag(3));  flags().get(takenFlag(12));
//
// Flags: n<N> item N taken, use<N> use rule N fired, ph<N> a scripted step happened, fr<N> the
// removal freefun<N> ran, k<K> wheel piece K taken, a<N> a once-only guard. Room 1's pick-ups set
// t<N> (kRoom1Taken) instead of n<N>.
#pragma once

#include <string>
#include <string_view>

#include "platform/NumberedNames.h"

namespace tw {
namespace names {

// Children.
inline constexpr std::string_view kIcon = "obj";          // obj<N>: item N's icon in the strip
inline constexpr std::string_view kSlot = "pos";          // pos<K>: slot K of the strip
inline constexpr std::string_view kPickUp = "object";     // object<N>: item N lying in a scene
inline constexpr std::string_view kTarget = "hitobj";     // hitobj<T>: a use target
inline constexpr std::string_view kPiece = "wheels";      // wheels<K>: a piece of the stacked item
inline constexpr std::string_view kHotspot = "hit";       // hit<K>: the main view's K-th hotspot
inline constexpr std::string_view kZoomHotspot = "hitj";  // hitj<K>: the second family of hotspots
inline constexpr std::string_view kClose = "close";       // close<P>: the close control of panel P
inline constexpr std::string_view kTile = "s";            // s<K>: tile, dial face or scene label number

// Flags.
inline constexpr std::string_view kTaken = "n";
inline constexpr std::string_view kRoom1Taken = "t";
inline constexpr std::string_view kUsed = "use";
inline constexpr std::string_view kStep = "ph";
inline constexpr std::string_view kFreed = "fr";
inline constexpr std::string_view kPieceTaken = "k";
inline constexpr std::string_view kOnce = "a";

// The first room's own families.
inline constexpr std::string_view kRoom1PickUp = "sobj";    // sobj<N>_mc: item N lying in a scene
inline constexpr std::string_view kRoom1PickUpEnd = "_mc";
inline constexpr std::string_view kRoom1Slot = "ref";       // ref<K>: slot K of panel_mc
inline constexpr std::string_view kRoom1Used = "h";         // h<N>: item N used on its target
inline constexpr std::string_view kRoom1Lock = "p";         // p<N>: the lock flag of item N's panel

}  // namespace names

// panel<P>_mc: the close-up panel P.
inline std::string panelName(int p) { return numbered("panel", p) + "_mc"; }

inline std::string takenFlag(int n) { return numbered(names::kTaken, n); }
inline std::string useFlag(int n) { return numbered(names::kUsed, n); }
inline std::string stepFlag(int n) { return numbered(names::kStep, n); }
inline std::string freedFlag(int n) { return numbered(names::kFreed, n); }
inline std::string pieceFlag(int k) { return numbered(names::kPieceTaken, k); }
inline std::string onceFlag(int n) { return numbered(names::kOnce, n); }

// Room 1: the scene item sobj<N>_mc, its taken flag t<N>, and the item a scene item's name gives
// (0 for any other name).
inline std::string room1PickUp(int n) { return numbered(names::kRoom1PickUp, n) + std::string(names::kRoom1PickUpEnd); }
inline std::string room1TakenFlag(int n) { return numbered(names::kRoom1Taken, n); }
inline int room1PickUpItem(std::string_view name) {
  const std::string_view head = names::kRoom1PickUp, tail = names::kRoom1PickUpEnd;
  if (name.size() <= head.size() + tail.size() || name.substr(0, head.size()) != head ||
      name.substr(name.size() - tail.size()) != tail)
    return 0;
  return numberAfter(name.substr(0, name.size() - tail.size()), head);
}

}  // namespace tw
