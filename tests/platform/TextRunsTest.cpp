// Text in every script: which font each character gets, the visual order of a line's runs, line
// breaking, and the layout that sets shaped runs into a box (alignment by paragraph direction,
// fitting, joining).
#include "platform/sdl/TextRuns.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/TextLayout.h"

#ifndef TARNWICK_SOURCE_DIR
#error "TARNWICK_SOURCE_DIR must name the repository root"
#endif

namespace tw {
namespace {

// Fonts shaped like the shipped ones where it matters: Hebrew and Thai lack digits and Latin
// punctuation, Arabic has digits but no Latin, Noto Sans has no Arabic or CJK punctuation.
bool fakeHas(FontFace f, char32_t c) {
  auto in = [c](char32_t a, char32_t b) { return c >= a && c <= b; };
  const bool ascii = in(0x20, 0x7E);
  switch (f) {
    case FontFace::Sans: return ascii || in(0xA0, 0x24F) || in(0x370, 0x4FF) || in(0x1E00, 0x1EFF) || in(0x2010, 0x2027) || c == 0x200C;
    case FontFace::Arabic: return c == U' ' || in(U'0', U'9') || in(0x600, 0x6FF) || c == 0x200C;
    case FontFace::Hebrew: return c == U' ' || in(0x590, 0x5FF) || c == 0x200C;
    case FontFace::Devanagari: return ascii || in(0x900, 0x97F);
    case FontFace::Thai: return c == U' ' || in(0xE00, 0xE7F);
    default: return ascii || in(0x3000, 0x30FF) || in(0x4E00, 0x9FFF) || in(0xAC00, 0xD7AF) || in(0xFF00, 0xFFEF);
  }
}

Paragraph para(const char* utf8, HanFace han = HanFace::Chinese) { return analyse(decodeUtf8(utf8), han, fakeHas); }

// One letter a character: Sans, Arabic, Hebrew, Devanagari, Thai, CJK sC, Jp, Kr.
std::string facesOf(const Paragraph& p) {
  std::string out;
  for (FontFace f : p.faces) out.push_back("SAHDTCJK"[static_cast<int>(f)]);
  return out;
}

TEST(TextRunsFonts, EachCharacterGetsTheFontOfItsScriptAndNeutralsJoinTheirNeighbours) {
  struct Case {
    const char* text;
    HanFace han;
    const char* faces;
    const char* why;
  };
  const Case cases[] = {
      {" 1 level ", HanFace::Chinese, "SSSSSSSSS", "spaces and digits of a Latin text stay Latin"},
      {"\xD7\xA2\xD7\x95\xD7\x93 5", HanFace::Chinese, "HHHHS", "עוד 5: the Hebrew face has no digits"},
      {"\xD9\x85\xD8\xB1\xD8\xAD\xD9\x84\xD9\x87 3", HanFace::Chinese, "AAAAAAA", "مرحله 3: Arabic digits come from the Arabic face"},
      {"\xD8\xA8\xD8\xA7\xD8\xB2\xDB\x8C\xE2\x80\x8C\xD9\x87\xD8\xA7", HanFace::Chinese, "AAAAAAA",
       "بازی‌ها: the zero-width non-joiner stays in the Arabic run"},
      {"\xD7\xA2\xD6\xB4\xD7\x91\xD7\xA8\xD6\xB4\xD7\x99\xD7\xAA", HanFace::Chinese, "HHHHHHH", "עִברִית: points stay with their letters"},
      {"\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80 1", HanFace::Chinese, "DDDDDDD", "हिंदी 1"},
      {"\xE0\xB9\x80\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99 2", HanFace::Chinese, "TTTTTS", "เล่น 2: the Thai face has no digits"},
      {"\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB 1", HanFace::Chinese, "JJJJJ", "レベル 1: kana make a text Japanese"},
      {"\xE9\x80\x89\xE6\x8B\xA9\xE5\x85\xB3\xE5\x8D\xA1", HanFace::Chinese, "CCCC", "选择关卡: Han alone takes the language shown"},
      {"\xE9\x80\x89\xE6\x8B\xA9\xE5\x85\xB3\xE5\x8D\xA1", HanFace::Japanese, "JJJJ", "the same while Japanese is shown"},
      {"\xEB\xB0\xA9\xED\x83\x88\xEC\xB6\x9C", HanFace::Japanese, "KKK", "방탈출: Hangul makes a text Korean"},
      {"Tarnwick\xEF\xBC\x9A\xE9\x83\xA8\xE5\xB1\x8B\xE3\x81\x8B\xE3\x82\x89", HanFace::Chinese, "SSSSSSSSJJJJJ",
       "Tarnwick：部屋から: Noto Sans lacks the full-width colon, the Japanese after it has it"},
  };
  for (const Case& c : cases) EXPECT_EQ(facesOf(para(c.text, c.han)), c.faces) << c.why;
}

// The runs of a line in visual order, each as its text and direction.
std::vector<std::string> visual(const Paragraph& p, std::size_t from, std::size_t to) {
  std::vector<std::string> out;
  for (const TextRun& r : visualRuns(p, from, to))
    out.push_back(std::string(r.rtl() ? "<" : ">") + encodeUtf8(std::u32string_view(p.text).substr(r.from, r.to - r.from)));
  return out;
}

TEST(TextRunsOrder, RunsComeOutLeftToRightWithNumbersAndLatinInsideRightToLeft) {
  struct Case {
    const char* text;
    bool rtl;
    std::vector<std::string> runs;  // ">" left to right, "<" right to left
  };
  const Case cases[] = {
      // المستوى 12 من 17: the numbers read left to right inside a right-to-left line.
      {"\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 12 \xD9\x85\xD9\x86 17", true,
       {">17", "< \xD9\x85\xD9\x86 ", ">12", "<\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 "}},
      // Tarnwick: الهروب من 5 غرف: the first strong letter is Latin, so the line runs left to right.
      {"Tarnwick: \xD8\xA7\xD9\x84\xD9\x87\xD8\xB1\xD9\x88\xD8\xA8 \xD9\x85\xD9\x86 5 \xD8\xBA\xD8\xB1\xD9\x81", false,
       {">Tarnwick: ", "< \xD8\xBA\xD8\xB1\xD9\x81", ">5", "<\xD8\xA7\xD9\x84\xD9\x87\xD8\xB1\xD9\x88\xD8\xA8 \xD9\x85\xD9\x86 "}},
      // שלב 5 מתוך 17 (Tarnwick): the brackets take the line's direction; the digits, which the
      // Hebrew face lacks, come from Noto Sans, and so does the space after them.
      {"\xD7\xA9\xD7\x9C\xD7\x91 5 \xD7\x9E\xD7\xAA\xD7\x95\xD7\x9A 17 (Tarnwick)", true,
       {"<)", ">Tarnwick", "< (", ">17", "<\xD7\x9E\xD7\xAA\xD7\x95\xD7\x9A ", "< ", ">5", "<\xD7\xA9\xD7\x9C\xD7\x91 "}},
      // المستوى 1 (with its trailing space): the space stays at the end, the left of the line.
      {"\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 1 ", true,
       {"< ", ">1", "<\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 "}},
      {"123", false, {">123"}},
  };
  for (const Case& c : cases) {
    const Paragraph p = para(c.text);
    EXPECT_EQ(p.rtl, c.rtl) << c.text;
    EXPECT_EQ(visual(p, 0, p.text.size()), c.runs) << c.text;
  }
}

TEST(TextRunsOrder, ASpaceThatEndsAWrappedLineTakesTheParagraphsDirection) {
  // Tarnwick אבג דהו cut after the first Hebrew word: its space, right to left inside the
  // paragraph, ends the line on the right instead of slipping between Latin and Hebrew.
  const Paragraph p = para("Tarnwick \xD7\x90\xD7\x91\xD7\x92 \xD7\x93\xD7\x94\xD7\x95");
  EXPECT_EQ(visual(p, 0, 13), (std::vector<std::string>{">Tarnwick ", "<\xD7\x90\xD7\x91\xD7\x92", "> "}));
}

TEST(TextRunsWrap, BreaksAtSpacesAndBetweenCjkOrThaiCharactersOnlyWhereAllowed) {
  struct Case {
    const char* text;
    double width;  // in characters
    std::vector<std::string> lines;
    const char* why;
  };
  const Case cases[] = {
      {"are you sure", 7, {"are you", "sure"}, "at spaces, which neither line keeps"},
      {"escapegames now", 5, {"escapegames", "now"}, "a Latin word is never cut; the text shrinks instead"},
      {" 1 level ", 100, {" 1 level "}, "a text that fits keeps its outer spaces"},
      {" 1 level ", 0, {" 1 level "}, "no width: no wrapping"},
      {"\xEC\x82\xAC\xEC\x9A\xB4\xEB\x93\x9C \xEC\xBC\x9C\xEA\xB8\xB0", 4, {"\xEC\x82\xAC\xEC\x9A\xB4\xEB\x93\x9C", "\xEC\xBC\x9C\xEA\xB8\xB0"},
       "사운드 켜기: Korean breaks at its spaces"},
      {"\xE4\xBB\x96\xE3\x81\xAE\xE8\x84\xB1\xE5\x87\xBA\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0", 3,
       {"\xE4\xBB\x96\xE3\x81\xAE\xE8\x84\xB1", "\xE5\x87\xBA\xE3\x82\xB2\xE3\x83\xBC", "\xE3\x83\xA0"},
       "他の脱出ゲーム: between characters, never before the length mark"},
      {"\xE0\xB9\x80\xE0\xB8\x81\xE0\xB8\xA1\xE0\xB8\xAB\xE0\xB8\x99\xE0\xB8\xB5\xE0\xB8\xAD\xE0\xB8\xAD\xE0\xB8\x81\xE0\xB8\x88\xE0\xB8\xB2\xE0\xB8\x81",
       3,
       {"\xE0\xB9\x80\xE0\xB8\x81\xE0\xB8\xA1", "\xE0\xB8\xAB\xE0\xB8\x99\xE0\xB8\xB5", "\xE0\xB8\xAD\xE0\xB8\xAD\xE0\xB8\x81",
        "\xE0\xB8\x88\xE0\xB8\xB2\xE0\xB8\x81"},
       "เกมหนีออกจาก: not after a leading vowel, not before a mark or a following vowel"},
  };
  for (const Case& c : cases) {
    const Paragraph p = para(c.text, HanFace::Japanese);
    std::vector<std::string> lines;
    for (const LineSpan& l : wrapLines(p, c.width, [](std::size_t from, std::size_t to) { return double(to - from); }))
      lines.push_back(encodeUtf8(std::u32string_view(p.text).substr(l.from, l.to - l.from)));
    EXPECT_EQ(lines, c.lines) << c.why;
  }
}

// The layout itself, with the shipped fonts on a software renderer.
class TextRunsLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    layout_ = std::make_unique<TextLayout>(renderer_, std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/fonts", log_);
  }
  void TearDown() override {
    layout_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    EXPECT_EQ(log_.str(), "") << "the shipped fonts open without complaint";
  }
  std::optional<TextImage> lay(const char* text, Align align, const Rect& box, double size = 30, bool bold = false) {
    TextStyle style;
    style.size = size;
    style.align = align;
    style.bold = bold;
    style.color = 0xFFFFFF;  // ink read as light on the black below
    return layout_->layout(text, style, box, 1.0);
  }
  // Where the text's tall strokes stand: the mean x of the columns whose ink reaches into the top
  // quarter of all its ink, as a fraction of the text's width.
  double tallStrokesAt(const char* text) {
    const auto img = lay(text, Align::Left, Rect{0, 0, 0, 0}, 60);
    if (!img) return -1;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dst{0, 0, img->w, img->h};
    SDL_RenderCopy(renderer_, img->texture, nullptr, &dst);
    auto ink = [&](int x, int y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
      return ((row[x] >> 16) & 0xFF) > 128;
    };
    int top = -1, bottom = -1;
    for (int y = 0; y < std::min(img->h, surface_->h); ++y)
      for (int x = 0; x < std::min(img->w, surface_->w); ++x)
        if (ink(x, y)) {
          if (top < 0) top = y;
          bottom = y;
        }
    double sum = 0;
    int n = 0;
    for (int x = 0; x < std::min(img->w, surface_->w); ++x)
      for (int y = top; y >= 0 && y <= top + (bottom - top) / 4; ++y)
        if (ink(x, y)) {
          sum += x;
          ++n;
          break;
        }
    return n ? sum / n / img->w : -1;
  }

  std::ostringstream log_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextLayout> layout_;
};

const char* const kPlayAr = "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8";  // العب

TEST_F(TextRunsLayout, TheStartOfALineFollowsItsParagraphsDirection) {
  const Rect box{0, 0, 600, 60};
  struct Case {
    const char* text;
    Align align;
    double left, right;  // where the text's sides should be; -1: not checked
    const char* why;
  };
  const Case cases[] = {
      {"play", Align::Left, 0, -1, "left to right: the start is the left"},
      {kPlayAr, Align::Left, -1, 600, "right to left: the style's left is the start, the right"},
      {kPlayAr, Align::Right, 0, -1, "and its right the end, the left"},
      {"Tarnwick \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8", Align::Left, 0, -1, "a first strong Latin letter makes the line left to right"},
  };
  for (const Case& c : cases) {
    const auto img = lay(c.text, c.align, box);
    ASSERT_TRUE(img) << c.why;
    if (c.left >= 0) {
      EXPECT_NEAR(img->place.x, c.left, 0.5) << c.why;
    }
    if (c.right >= 0) {
      EXPECT_NEAR(img->place.right(), c.right, 0.5) << c.why;
    }
  }
  for (const char* text : {"play", kPlayAr}) {
    const auto img = lay(text, Align::Center, box);
    ASSERT_TRUE(img);
    EXPECT_NEAR(img->place.x + img->place.w / 2, 300, 1.0) << text << ": the centre stays the centre";
  }
}

TEST_F(TextRunsLayout, TextsOfEveryScriptShrinkIntoTheirBox) {
  const Rect box{0, 0, 120, 40};
  const char* const texts[] = {
      "More Escape Games",
      "\xD8\xA7\xD9\x84\xD9\x85\xD8\xB2\xD9\x8A\xD8\xAF \xD9\x85\xD9\x86 \xD8\xA3\xD9\x84\xD8\xB9\xD8\xA7\xD8\xA8 \xD8\xA7\xD9\x84\xD9\x87\xD8\xB1\xD9\x88\xD8\xA8",  // المزيد من ألعاب الهروب
      "\xE0\xA4\x94\xE0\xA4\xB0 \xE0\xA4\x8F\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\x95\xE0\xA5\x87\xE0\xA4\xAA \xE0\xA4\x97\xE0\xA5\x87\xE0\xA4\xAE\xE0\xA5\x8D\xE0\xA4\xB8",  // और एस्केप गेम्स
      "\xE0\xB9\x80\xE0\xB8\x81\xE0\xB8\xA1\xE0\xB8\xAB\xE0\xB8\x99\xE0\xB8\xB5\xE0\xB8\xAD\xE0\xB8\xAD\xE0\xB8\x81\xE0\xB8\x88\xE0\xB8\xB2\xE0\xB8\x81",  // เกมหนีออกจาก
      "\xE6\x9B\xB4\xE5\xA4\x9A\xE5\xAF\x86\xE5\xAE\xA4\xE9\x80\x83\xE8\x84\xB1\xE6\xB8\xB8\xE6\x88\x8F",  // 更多密室逃脱游戏
  };
  for (const char* text : texts) {
    const auto img = lay(text, Align::Center, box, 40, true);
    ASSERT_TRUE(img) << text;
    EXPECT_LE(img->place.w, box.w + 0.5) << text;
    EXPECT_LE(img->place.h, box.h + 0.5) << text;
    EXPECT_GE(img->place.x, -0.5) << text;
    EXPECT_GE(img->place.y, -0.5) << text;
    EXPECT_GT(img->place.w, box.w * 0.5) << text << ": shrunk no further than it must";
  }
}

TEST_F(TextRunsLayout, ArabicIsShapedAsArabicSoItsLettersJoin) {
  // Joined, the initial and medial forms are narrower than the letters standing apart; shaped as
  // Latin, the word would be exactly as wide as its letters.
  const Rect open{0, 0, 0, 0};
  const char* const congratulations = "\xD8\xAA\xD9\x87\xD8\xA7\xD9\x86\xD9\x8A\xD9\x86\xD8\xA7";  // تهانينا
  const auto word = lay(congratulations, Align::Left, open, 60);
  ASSERT_TRUE(word);
  double apart = 0;
  for (char32_t c : decodeUtf8(congratulations)) {
    const auto img = lay(encodeUtf8(std::u32string(1, c)).c_str(), Align::Left, open, 60);
    ASSERT_TRUE(img);
    apart += img->place.w;
  }
  EXPECT_LT(word->place.w, apart * 0.8) << "joined, the word takes about 0.6 of its letters' width";
}

TEST_F(TextRunsLayout, RightToLeftRunsAreDrawnRightToLeft) {
  // Alef, the only tall letter, comes first: in Arabic that is on the right; "l" in "la" on the left.
  EXPECT_GT(tallStrokesAt("\xD8\xA7\xD8\xA8"), 0.6) << "اب";
  EXPECT_LT(tallStrokesAt("la"), 0.4);
}

}  // namespace
}  // namespace tw
