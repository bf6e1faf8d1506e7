// Which font draws which characters: the one place that maps a script to a font, shared by the
// text layout and by the test that proves the shipped fonts hold every character the game shows.
//
// Noto Sans draws Latin, Cyrillic and Greek (so Vietnamese too); Arabic and Persian, Hebrew,
// Devanagari and Thai have their own Noto Sans faces; Han, kana and Hangul go to the Noto Sans CJK
// face of the text's language, because the same Han character is drawn differently in Chinese,
// Japanese and Korean. A text with kana is Japanese, one with Hangul Korean; a text of Han alone
// cannot tell, and takes the face of the language being shown (Chinese unless told otherwise).
// Characters of no script (digits, punctuation, spaces) and combining marks have no font of their
// own: the run splitter (TextRuns.h) gives them the font of the text around them.
// The fonts are subsets made by scripts/make-fonts, which lists the same files.
// Depends on HarfBuzz (the Unicode script property).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

enum class FontFace { Sans, Arabic, Hebrew, Devanagari, Thai, CjkChinese, CjkJapanese, CjkKorean };
constexpr int kFontFaces = 8;

// The CJK face that draws Han characters in a text without kana or Hangul.
enum class HanFace { Chinese, Japanese, Korean };

// A script as its ISO 15924 code packed into four bytes ('L','a','t','n' reads "Latn"), the form
// HarfBuzz and SDL_ttf take. Common (digits, punctuation), Inherited (combining marks) and Unknown
// are the neutral ones.
using Script = std::uint32_t;
constexpr Script scriptCode(const char (&s)[5]) {
  return (Script(std::uint8_t(s[0])) << 24) | (Script(std::uint8_t(s[1])) << 16) | (Script(std::uint8_t(s[2])) << 8) |
         Script(std::uint8_t(s[3]));
}
constexpr Script kCommon = scriptCode("Zyyy");
constexpr Script kInherited = scriptCode("Zinh");
constexpr Script kUnknown = scriptCode("Zzzz");
constexpr Script kLatin = scriptCode("Latn");

// Its four letters, as TTF_SetFontScriptName takes them.
std::array<char, 5> scriptName(Script s);

// The Unicode script property of a character.
Script scriptOf(char32_t c);
// Neutral: takes the script and font of its neighbours (Common, Inherited or Unknown).
bool isNeutral(Script s);
// The CJK face a text takes: Japanese with kana, Korean with Hangul, else `preferred`.
HanFace hanFaceOf(std::u32string_view text, HanFace preferred);
// The font for a (non-neutral) script; a script with no face of its own goes to Noto Sans.
FontFace faceFor(Script s, HanFace han);
// The font's file in the fonts folder.
std::string_view fontFile(FontFace face, bool bold);

}  // namespace tw
