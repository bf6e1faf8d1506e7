// Every character the game can show is in the font that draws it. A CJK glyph missing from a
// subset draws as nothing at all, so only this test notices. The texts: every line of the 33
// string tables, every fixed text of the layout, the picker's language names and printable ASCII
// (scores, timers, the preloader's "%"). The fonts: the subsets in assets/fonts, read through
// SDL2_ttf, each character given its font by the same run splitter the text layout uses; every
// text is tried with each of the three CJK faces, since the face follows the language being shown
// and a label of the previous language may still be up. Each run is also shaped with HarfBuzz as
// the layout shapes it, because a shaper may ask for a character the text does not hold (Thai
// SARA AM is drawn as NIKHAHIT and SARA AA). A gap means: run scripts/make-fonts.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdl/FontChoice.h"
#include "platform/sdl/TextRuns.h"
#include "strings/StringTable.h"

#ifndef TARNWICK_SOURCE_DIR
#error "TARNWICK_SOURCE_DIR must name the repository root"
#endif

namespace tw {
namespace {

namespace fs = std::filesystem;

fs::path root() { return fs::path(TARNWICK_SOURCE_DIR); }

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A text and where it comes from, for the failure message.
std::string codeOf(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return std::string(code) + " '" + encodeUtf8(std::u32string(1, c)) + "'";
}

struct Shown {
  std::string where;
  std::string text;
};

// What a table's lines can put on screen: a key line shows its value; any other line can show
// as the fragment a missing key leaves, so it is taken whole.
std::vector<Shown> tableTexts() {
  std::vector<Shown> out;
  const auto& langs = languages();
  for (std::size_t i = 1; i < langs.size(); ++i) {
    const fs::path path = root() / "src/strings/tables" / (std::string(langs[i].code) + ".txt");
    std::string bytes = readBytes(path);
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    std::size_t start = 0, line = 1;
    while (start <= bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      std::string text = bytes.substr(start, end - start);
      const std::size_t eq = text.find('=');
      if (text.rfind("IDS_TR_", 0) == 0 && eq != std::string::npos) text.erase(0, eq + 1);
      out.push_back({path.lexically_relative(root()).string() + " line " + std::to_string(line), text});
      start = end + 1;
      ++line;
    }
  }
  return out;
}

std::vector<Shown> layoutTexts() {
  std::vector<Shown> out;
  for (const auto& entry : fs::recursive_directory_iterator(root() / "src")) {
    const fs::path& p = entry.path();
    if (p.extension() != ".json" || p.parent_path().filename() != "layout") continue;
    const auto symbol = nlohmann::json::parse(readBytes(p), nullptr, false);
    if (symbol.is_discarded() || !symbol.contains("children")) continue;
    for (const auto& child : symbol["children"]) {
      const std::string where = p.lexically_relative(root()).string() + " " + child.value("name", std::string("(unnamed)"));
      if (child.contains("text")) out.push_back({where, child["text"].value("value", std::string())});
      if (child.contains("checkbox")) out.push_back({where, child["checkbox"].value("label", std::string())});
    }
  }
  return out;
}

std::vector<Shown> codeTexts() {
  std::vector<Shown> out;
  const auto& langs = languages();
  for (std::size_t i = 1; i < langs.size(); ++i) out.push_back({"language name " + std::to_string(i), std::string(langs[i].name)});
  std::string ascii;
  for (char c = 0x20; c < 0x7F; ++c) ascii.push_back(c);
  out.push_back({"printable ASCII", ascii});
  return out;
}

// The shipped fonts, both weights of every face.
class ShippedFonts {
 public:
  ShippedFonts() {
    ready_ = TTF_Init() == 0;
    for (int face = 0; face < kFontFaces; ++face)
      for (int bold = 0; bold < 2; ++bold) {
        const fs::path p = root() / "assets/fonts" / std::string(fontFile(static_cast<FontFace>(face), bold != 0));
        fonts_[face][bold] = ready_ ? TTF_OpenFont(p.string().c_str(), 16) : nullptr;
        if (!fonts_[face][bold]) missing_.push_back(p.lexically_relative(root()).string());
        hb_blob_t* blob = hb_blob_create_from_file(p.string().c_str());
        hb_face_t* hbFace = hb_face_create(blob, 0);
        shapers_[face][bold] = hb_font_create(hbFace);
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
      }
  }
  ~ShippedFonts() {
    for (auto& face : fonts_)
      for (TTF_Font* f : face)
        if (f) TTF_CloseFont(f);
    for (auto& face : shapers_)
      for (hb_font_t* f : face) hb_font_destroy(f);
    if (ready_) TTF_Quit();
  }
  ShippedFonts(const ShippedFonts&) = delete;
  ShippedFonts& operator=(const ShippedFonts&) = delete;

  const std::vector<std::string>& missing() const { return missing_; }

  bool has(FontFace face, bool bold, char32_t c) const {
    TTF_Font* f = fonts_[static_cast<int>(face)][bold ? 1 : 0];
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
  }

  // What of the text its fonts cannot draw, in either weight and with any of the CJK faces: each
  // character missing from the font chosen for it, and each run that shapes to a missing glyph.
  std::vector<std::string> gaps(const std::string& utf8, std::vector<HanFace> hans = {HanFace::Chinese, HanFace::Japanese,
                                                                                    HanFace::Korean}) const {
    std::vector<std::string> out;
    auto add = [&out](std::string gap) {
      if (std::find(out.begin(), out.end(), gap) == out.end()) out.push_back(std::move(gap));
    };
    for (HanFace han : hans)
      for (bool bold : {false, true}) {
        const Coverage cover = [this, bold](FontFace f, char32_t c) { return has(f, bold, c); };
        for (auto& text : paragraphsOf(decodeUtf8(utf8))) {
          const Paragraph p = analyse(std::move(text), han, cover);
          for (std::size_t i = 0; i < p.text.size(); ++i)
            if (!has(p.faces[i], bold, p.text[i]))
              add(codeOf(p.text[i]) + " is missing from " + std::string(fontFile(p.faces[i], bold)));
          for (const TextRun& r : visualRuns(p, 0, p.text.size()))
            for (std::size_t i : missingWhenShaped(p, r, bold))
              add("the cluster at " + codeOf(p.text[i]) + " of \"" + encodeUtf8(std::u32string_view(p.text).substr(r.from, r.to - r.from)) +
                  "\" shapes to a glyph missing from " + std::string(fontFile(r.face, bold)));
        }
      }
    return out;
  }

 private:
  // The characters (as clusters) of a run that HarfBuzz shapes to the missing glyph.
  std::vector<std::size_t> missingWhenShaped(const Paragraph& p, const TextRun& r, bool bold) const {
    std::vector<std::size_t> out;
    hb_buffer_t* buf = hb_buffer_create();
    static_assert(sizeof(char32_t) == sizeof(uint32_t));
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(p.text.data()), static_cast<int>(p.text.size()),
                        static_cast<unsigned>(r.from), static_cast<int>(r.to - r.from));
    hb_buffer_set_direction(buf, r.rtl() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, static_cast<hb_script_t>(r.script));
    hb_shape(shapers_[static_cast<int>(r.face)][bold ? 1 : 0], buf, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    for (unsigned g = 0; g < count; ++g)
      if (info[g].codepoint == 0) out.push_back(info[g].cluster);
    hb_buffer_destroy(buf);
    return out;
  }

  bool ready_ = false;
  TTF_Font* fonts_[kFontFaces][2] = {};
  hb_font_t* shapers_[kFontFaces][2] = {};
  std::vector<std::string> missing_;
};

TEST(FontCoverage, EveryShownCharacterIsInTheFontOfItsScript) {
  ShippedFonts fonts;
  ASSERT_TRUE(fonts.missing().empty()) << "fonts that cannot be opened: " << testing::PrintToString(fonts.missing());

  std::vector<Shown> texts = tableTexts();
  ASSERT_GE(texts.size(), 33u * 90u) << "the 33 tables could not all be read";
  const auto layouts = layoutTexts();
  ASSERT_FALSE(layouts.empty()) << "no layout texts found under src/";
  texts.insert(texts.end(), layouts.begin(), layouts.end());
  const auto code = codeTexts();
  texts.insert(texts.end(), code.begin(), code.end());

  int reported = 0, total = 0;
  for (const Shown& s : texts)
    for (const std::string& gap : fonts.gaps(s.text)) {
      ++total;
      if (++reported <= 25) ADD_FAILURE() << s.where << " \"" << s.text << "\": " << gap;
    }
  EXPECT_EQ(total, 0) << "characters missing from their fonts (the first 25 are listed); run scripts/make-fonts";
}

// The check itself must see a gap: a character that no table holds is not in the subsets, and is
// blamed on the font its script goes to.
TEST(FontCoverage, ACharacterOutsideTheTextsIsReportedAgainstItsFont) {
  ShippedFonts fonts;
  ASSERT_TRUE(fonts.missing().empty()) << "fonts that cannot be opened: " << testing::PrintToString(fonts.missing());
  struct Case {
    const char* text;
    HanFace han;
    const char* font;
  };
  const Case cases[] = {
      {"\xE9\xBE\x8D", HanFace::Chinese, "NotoSansCJKsc-Regular.otf"},      // 龍
      {"\xE9\xBE\x8D", HanFace::Japanese, "NotoSansCJKjp-Regular.otf"},     // 龍 in a Japanese context
      {"\xE3\x82\x9E\xE9\xBE\x8D", HanFace::Chinese, "NotoSansCJKjp-Regular.otf"},  // ゞ龍: kana make it Japanese
      {"\xD9\xBE\xDA\x98", HanFace::Chinese, "NotoSansArabic-Regular.ttf"},  // ژ after پ: Persian letters
      {"\xE0\xA4\x8B", HanFace::Chinese, "NotoSansDevanagari-Regular.ttf"},  // ऋ
      {"\xC5\x8B", HanFace::Chinese, "NotoSans-Regular.ttf"},                // ŋ
  };
  for (const Case& c : cases) {
    const auto gaps = fonts.gaps(c.text, {c.han});
    bool named = false;
    for (const auto& g : gaps) named = named || g.find(c.font) != std::string::npos;
    EXPECT_TRUE(named) << c.text << ": expected a gap in " << c.font << ", found " << testing::PrintToString(gaps);
  }
}

}  // namespace
}  // namespace tw
