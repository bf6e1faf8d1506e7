// Script to font; see FontChoice.h. Depends on HarfBuzz.
#include "platform/sdl/FontChoice.h"

#include <hb.h>

namespace tw {

// Chooses a font file for text by its script. A character gets its script from scriptOf, faceFor
// turns that into a face, and fontFile names the file for the face and weight. Scripts that
// Chinese, Japanese and Korean writing use also need a HanFace, which hanFaceOf settles from the
// whole text beforehand.
std::array<char, 5> scriptName(Script s) {
  // The highest byte comes first: 0x4C61746E gives "Latn", and the closing zero lets the array be
  // read as a C string.
  return {static_cast<char>((s >> 24) & 0xFF), static_cast<char>((s >> 16) & 0xFF), static_cast<char>((s >> 8) & 0xFF),
          static_cast<char>(s & 0xFF), '\0'};
}

Script scriptOf(char32_t c) {
  // hb_script_t values are the ISO 15924 tags themselves.
  return static_cast<Script>(hb_unicode_script(hb_unicode_funcs_get_default(), static_cast<hb_codepoint_t>(c)));
}

// Spaces, digits and combining marks, for instance, have no script of their own.
bool isNeutral(Script s) { return s == kCommon || s == kInherited || s == kUnknown; }

HanFace hanFaceOf(std::u32string_view text, HanFace preferred) {
  bool hangul = false;
  for (char32_t c : text) {
    Script s = scriptOf(c);
    // Kana decides at once, even after Hangul, so a text mixing both is Japanese; Hangul has to
    // wait for the end of the text.
    if (s == scriptCode("Hira") || s == scriptCode("Kana")) return HanFace::Japanese;
    if (s == scriptCode("Hang")) hangul = true;
  }
  // Han characters alone do not tell the language, so the caller's preference stands, as it does
  // for empty text.
  return hangul ? HanFace::Korean : preferred;
}

FontFace faceFor(Script s, HanFace han) {
  switch (s) {
    case scriptCode("Arab"):
      return FontFace::Arabic;
    case scriptCode("Hebr"):
      return FontFace::Hebrew;
    case scriptCode("Deva"):
      return FontFace::Devanagari;
    case scriptCode("Thai"):
      return FontFace::Thai;
    case scriptCode("Hani"):
    case scriptCode("Hira"):
    case scriptCode("Kana"):
    case scriptCode("Hang"):
    case scriptCode("Bopo"):
      return han == HanFace::Japanese ? FontFace::CjkJapanese : han == HanFace::Korean ? FontFace::CjkKorean : FontFace::CjkChinese;
    default:
      // Neutral scripts end here too, whatever han says.
      return FontFace::Sans;
  }
}

std::string_view fontFile(FontFace face, bool bold) {
  switch (face) {
    case FontFace::Sans:
      return bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf";
    case FontFace::Arabic:
      return bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf";
    case FontFace::Hebrew:
      return bold ? "NotoSansHebrew-Bold.ttf" : "NotoSansHebrew-Regular.ttf";
    case FontFace::Devanagari:
      return bold ? "NotoSansDevanagari-Bold.ttf" : "NotoSansDevanagari-Regular.ttf";
    case FontFace::Thai:
      return bold ? "NotoSansThai-Bold.ttf" : "NotoSansThai-Regular.ttf";
    case FontFace::CjkChinese:
      return bold ? "NotoSansCJKsc-Bold.otf" : "NotoSansCJKsc-Regular.otf";
    case FontFace::CjkJapanese:
      return bold ? "NotoSansCJKjp-Bold.otf" : "NotoSansCJKjp-Regular.otf";
    case FontFace::CjkKorean:
      return bold ? "NotoSansCJKkr-Bold.otf" : "NotoSansCJKkr-Regular.otf";
  }
  return "NotoSans-Regular.ttf";
}

}  // namespace tw
