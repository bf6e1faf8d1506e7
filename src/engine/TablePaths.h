// How both room engines check the clip paths of their tables against the library when it loads,
// so that a path that misses a name is found before anyone plays, and reads alike in every room.
#pragma once

#include <string>
#include <string_view>

namespace tw {

class Library;
struct Symbol;

// What a path misses below its first name, in `from` on `frame` (0: any frame); "" when it
// reaches a clip. A missing first name is the scene's to report; a first name that is no symbol
// has nothing below it to miss.
std::string missingBelowFirst(const Library& lib, const Symbol& from, std::string_view path, int frame);
// A panel's path that starts at "icon", read from the strip's icon of the panel's item (null:
// the strip has no such icon).
std::string missingBelowIcon(const Library& lib, const Symbol* icon, std::string_view path);

}  // namespace tw
