/*
 * Both checks look a dotted path up in the library's child definitions and report the name at
 * which it breaks off.
 */
#include "engine/TablePaths.h"

#include "platform/DotPath.h"
#include "platform/Library.h"

namespace tw {

std::string missingBelowFirst(const Library& lib, const Symbol& from, std::string_view path, int frame) {
  const auto segs = dotSegments(path);
  if (segs.empty()) return {};
  const ChildDef* first = lib.childAt(from, segs.front(), frame);
  std::string missing;
  if (first && first->kind == ChildKind::Symbol) lib.childAt(from, path, frame, &missing);
  return missing;
}

std::string missingBelowIcon(const Library& lib, const Symbol* icon, std::string_view path) {
  const auto segs = dotSegments(path);
  if (segs.size() < 2) return {};
  if (!icon) return "no child \"" + segs[1] + "\" in icon";
  std::string missing;
  // For "icon.a.b" the substring drops "icon" and its dot, so "a.b" is looked up in the icon.
  lib.childAt(*icon, path.substr(segs.front().size() + 1), 0, &missing);
  return missing;
}

}  // namespace tw
