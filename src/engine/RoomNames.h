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

}  // namespace names

// panel<P>_mc: the close-up panel P.
inline std::string panelName(int p) { return numbered("panel", p) + "_mc"; }

inline std::string takenFlag(int n) { return numbered(names::kTaken, n); }
inline std::string useFlag(int n) { return numbered(names::kUsed, n); }
inline std::string stepFlag(int n) { return numbered(names::kStep, n); }
inline std::string freedFlag(int n) { return numbered(names::kFreed, n); }
inline std::string pieceFlag(int k) { return numbered(names::kPieceTaken, k); }
inline std::string onceFlag(int n) { return numbered(names::kOnce, n); }

}  // namespace tw
