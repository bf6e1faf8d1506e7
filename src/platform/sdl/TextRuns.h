// A paragraph of text cut into runs that one font can shape in one direction: FriBidi gives every
// character its embedding level (the paragraph's direction comes from its first strong character),
// FontChoice gives every character a script and a font, and a run is a stretch where level, script
// and font stay the same. A line's runs come out in visual order (left to right), so the layout
// only draws them side by side.
//
// Neutral characters (digits, punctuation, spaces) join the run before them when its font has
// them, else the run after them, else Noto Sans: so "Tarnwick：" gives its full-width colon to
// the Japanese that follows, and the digits in a Hebrew text, which the Hebrew face lacks, come
// from Noto Sans. Combining marks always stay with their base, and the zero-width non-joiner of
// Persian stays inside its Arabic run, where the shaper needs it.
//
// Wrapping breaks at spaces; a word too wide for a line of its own is broken between characters
// when it is CJK or Thai (never before a combining mark, a Thai following vowel or closing
// punctuation, nor after a Thai leading vowel or opening punctuation); any other word keeps a line
// of its own and the layout shrinks the text until it fits.
// Depends on FriBidi and HarfBuzz (Unicode properties only; no fonts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/FontChoice.h"

namespace tw {

// UTF-8 to code points; a byte that starts no valid sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);
// Split at every line break the layouts and string tables use (LF, CR LF, CR).
std::vector<std::u32string> paragraphsOf(std::u32string_view text);

// Whether a font holds a character: the layout asks its loaded fonts, tests their own.
using Coverage = std::function<bool(FontFace, char32_t)>;

struct Paragraph {
  std::u32string text;
  bool rtl = false;                  // its direction; left to right when it has no strong character
  std::vector<std::uint8_t> levels;  // per character; odd: right to left
  std::vector<bool> whitespace;      // takes the paragraph's level at the end of a line
  std::vector<Script> scripts;       // per character, neutral ones resolved
  std::vector<FontFace> faces;       // per character
};

Paragraph analyse(std::u32string text, HanFace han, const Coverage& has);

struct TextRun {
  std::size_t from = 0, to = 0;  // characters of the paragraph
  int level = 0;
  Script script = kLatin;
  FontFace face = FontFace::Sans;
  bool rtl() const { return (level & 1) != 0; }
};

// The runs of the line [from, to) of the paragraph, in visual order.
std::vector<TextRun> visualRuns(const Paragraph& p, std::size_t from, std::size_t to);

struct LineSpan {
  std::size_t from = 0, to = 0;  // characters of the paragraph; a space at a break belongs to neither line
};
// Width of the line [from, to) of the paragraph, in the caller's units.
using LineWidth = std::function<double(std::size_t from, std::size_t to)>;
// Greedy: as much on each line as fits `maxWidth`; no limit when it is 0 or less.
std::vector<LineSpan> wrapLines(const Paragraph& p, double maxWidth, const LineWidth& width);

}  // namespace tw
