// Bidirectional runs, scripts and fonts per character, and line breaking; see TextRuns.h.
// Depends on FriBidi and HarfBuzz.
#include "platform/sdl/TextRuns.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <optional>

namespace tw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool isMark(char32_t c) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), static_cast<hb_codepoint_t>(c))) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);  // joiners, variation selectors
  }
}

bool breaksBetweenCharacters(FontFace f) {
  return f == FontFace::Thai || f == FontFace::CjkChinese || f == FontFace::CjkJapanese || f == FontFace::CjkKorean;
}

// Thai vowels written before their consonant, and the signs that close a syllable without being marks.
bool thaiLeading(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }
bool thaiFollowing(char32_t c) { return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46; }

// Characters that never begin a CJK line (closing punctuation, small kana, the length mark) and
// those that never end one (opening punctuation).
bool closing(char32_t c) {
  static const std::u32string_view kClosing =
      U"、。，．：；！？）」』】〕〉》｝〙〗ー・ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!%),.:;?]}’”";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool opening(char32_t c) {
  static const std::u32string_view kOpening = U"（「『【〔〈《｛〘〖([{‘“";
  return kOpening.find(c) != std::u32string_view::npos;
}

// A line may end before character `at` inside a word.
bool breakBefore(const Paragraph& p, std::size_t at) {
  const char32_t a = p.text[at - 1], b = p.text[at];
  if (!breaksBetweenCharacters(p.faces[at - 1]) && !breaksBetweenCharacters(p.faces[at])) return false;
  if (isMark(b) || a == 0x200D) return false;
  if (thaiLeading(a) || thaiFollowing(b)) return false;
  return !closing(b) && !opening(a);
}

// Where a word [from, end) too wide for a line is cut: the last allowed break that still fits,
// or the first allowed break when not even that fits (a line holds at least one character).
std::size_t cutWord(const Paragraph& p, std::size_t from, std::size_t end, double maxWidth, const LineWidth& width) {
  std::size_t cut = kNone;
  for (std::size_t at = from + 1; at < end; ++at) {
    if (!breakBefore(p, at)) continue;
    if (width(from, at) > maxWidth) return cut == kNone ? at : cut;
    cut = at;
  }
  return cut;
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters either.
    static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (ok && (c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) ok = false;
    if (!ok) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::vector<std::u32string> paragraphsOf(std::u32string_view text) {
  std::vector<std::u32string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

Paragraph analyse(std::u32string text, HanFace han, const Coverage& has) {
  Paragraph p;
  p.text = std::move(text);
  const std::size_t n = p.text.size();
  p.levels.assign(n, 0);
  p.whitespace.assign(n, false);
  p.scripts.assign(n, kLatin);
  p.faces.assign(n, FontFace::Sans);
  if (n == 0) return p;

  // Levels. FriBidi takes the paragraph's direction from its first strong character (PAR_ON)
  // and falls back to left to right.
  std::vector<FriBidiChar> chars(p.text.begin(), p.text.end());
  std::vector<FriBidiCharType> types(n);
  std::vector<FriBidiBracketType> brackets(n);
  std::vector<FriBidiLevel> levels(n);
  const auto len = static_cast<FriBidiStrIndex>(n);
  fribidi_get_bidi_types(chars.data(), len, types.data());
  fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
  FriBidiParType dir = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &dir, levels.data()) != 0) {
    p.rtl = FRIBIDI_IS_RTL(dir);
    for (std::size_t i = 0; i < n; ++i) p.levels[i] = static_cast<std::uint8_t>(levels[i]);
  }
  for (std::size_t i = 0; i < n; ++i) p.whitespace[i] = FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]);

  // Scripts and fonts: strong characters first, then the neutral ones from their neighbours.
  han = hanFaceOf(p.text, han);
  std::vector<Script> raw(n);
  for (std::size_t i = 0; i < n; ++i) raw[i] = scriptOf(p.text[i]);
  std::vector<std::size_t> nextStrong(n + 1, kNone);
  for (std::size_t i = n; i-- > 0;) nextStrong[i] = isNeutral(raw[i]) ? nextStrong[i + 1] : i;
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = p.text[i];
    if (!isNeutral(raw[i])) {
      p.scripts[i] = raw[i];
      p.faces[i] = faceFor(raw[i], han);
      continue;
    }
    std::optional<std::pair<Script, FontFace>> before, after;
    if (i > 0) before = std::pair{p.scripts[i - 1], p.faces[i - 1]};
    if (nextStrong[i] != kNone) after = std::pair{raw[nextStrong[i]], faceFor(raw[nextStrong[i]], han)};
    std::pair<Script, FontFace> pick{kCommon, FontFace::Sans};
    if (raw[i] == kInherited && before) {
      pick = *before;  // a mark stays with its base, whatever its font holds
    } else if (before && has(before->second, c)) {
      pick = *before;
    } else if (after && has(after->second, c)) {
      pick = *after;
    } else if (!has(FontFace::Sans, c)) {
      // Nobody has it: it stays in the run around it, whose font then shows (and tests report) the gap.
      pick = before ? *before : after ? *after : pick;
    }
    p.scripts[i] = pick.first;
    p.faces[i] = pick.second;
  }
  return p;
}

std::vector<TextRun> visualRuns(const Paragraph& p, std::size_t from, std::size_t to) {
  std::vector<TextRun> runs;
  to = std::min(to, p.text.size());
  if (from >= to) return runs;
  const int base = p.rtl ? 1 : 0;
  // Spaces that end the line take the paragraph's level, so they stay at its end.
  std::size_t trailing = to;
  while (trailing > from && p.whitespace[trailing - 1]) --trailing;
  for (std::size_t i = from; i < to; ++i) {
    const int level = i >= trailing ? base : p.levels[i];
    if (!runs.empty() && runs.back().level == level && runs.back().script == p.scripts[i] && runs.back().face == p.faces[i]) {
      runs.back().to = i + 1;
    } else {
      runs.push_back(TextRun{i, i + 1, level, p.scripts[i], p.faces[i]});
    }
  }
  // From the highest level down to the lowest odd level of the line (present or not), every
  // stretch of runs at that level or above turns round.
  int highest = 0, lowest = 255;
  for (const auto& r : runs) {
    highest = std::max(highest, r.level);
    lowest = std::min(lowest, r.level);
  }
  const int lowestOdd = lowest | 1;
  for (int level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return runs;
}

std::vector<LineSpan> wrapLines(const Paragraph& p, double maxWidth, const LineWidth& width) {
  const std::size_t n = p.text.size();
  if (!(maxWidth > 0) || n == 0) return {LineSpan{0, n}};
  std::vector<LineSpan> lines;
  std::size_t from = 0;
  while (from < n) {
    // A line ends at a space (which neither line keeps) or at the paragraph's end.
    std::size_t best = kNone, firstEnd = kNone;
    for (std::size_t end = from + 1; end <= n; ++end) {
      if (end < n && p.text[end] != U' ') continue;
      if (firstEnd == kNone) firstEnd = end;
      if (width(from, end) > maxWidth) break;
      best = end;
    }
    if (best == kNone) {
      const std::size_t cut = cutWord(p, from, firstEnd, maxWidth, width);
      if (cut != kNone) {
        lines.push_back({from, cut});
        from = cut;
        continue;
      }
      best = firstEnd;  // a word of its own, wider than the line
    }
    lines.push_back({from, best});
    from = best + 1;
  }
  if (lines.empty()) lines.push_back({0, n});
  return lines;
}

}  // namespace tw
