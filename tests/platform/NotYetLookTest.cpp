// The not-yet look of a control that will work later: a dimmed clip is drawn under a veil, the
// dimmed children of one clip carry one padlock on their top edge, a muted clip is only darker, and
// none of it moves a hit test or a bound by a unit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Cues.h"
#include "platform/NotYetLook.h"
#include "platform/sdl/Shot.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

std::string solidSvg(const std::string& fill, const std::string& viewBox = "0 0 10 10") {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'><rect x='-1000' y='-1000' width='3000' height='3000' " +
         fill + "/></svg>";
}

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
}
int red(Uint32 p) { return static_cast<int>((p >> 16) & 0xFF); }
int green(Uint32 p) { return static_cast<int>((p >> 8) & 0xFF); }
int blue(Uint32 p) { return static_cast<int>(p & 0xFF); }

constexpr Uint32 kBoxColour = 0xC02020;

// A row of three 40 x 40 dials at stage (100, 100), (160, 100), (220, 100), and a plain box
// beside it at (500, 100); the veil is half-transparent blue, the padlock solid green.
struct Board {
  Board() {
    s.art("box.svg", solidSvg("fill='#c02020'"));
    s.art("veil.svg", solidSvg("fill='#0000ff' fill-opacity='0.5'", "0 0 100 100"));
    s.art("lock.svg", solidSvg("fill='#00ff00'", "0 0 64 64"));
    s.symbol(R"({"format":1,"symbol":"Box","art":[{"file":"box.svg","x":0,"y":0,"w":40,"h":40}]})");
    s.symbol(R"({"format":1,"symbol":"Row","children":[{"name":"d1","symbol":"Box"},{"name":"d2","symbol":"Box","x":60},{"name":"d3","symbol":"Box","x":120}]})");
    s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"row","symbol":"Row","x":100,"y":100},{"name":"plain","symbol":"Box","x":500,"y":100}]})");
    s.symbol(std::string(R"({"format":1,"symbol":")") + notyet::kVeil + R"(","art":[{"file":"veil.svg","x":0,"y":0,"w":100,"h":100}]})");
    s.symbol(std::string(R"({"format":1,"symbol":")") + notyet::kLock + R"(","art":[{"file":"lock.svg","x":-32,"y":-32,"w":64,"h":64}]})");
    root = &s.start("Main");
  }
  Clip& dial(int k) { return root->child("row").child("d" + std::to_string(k)); }
  test::TestStage s{"notyet"};
  Clip* root = nullptr;
};

bool isLock(Uint32 p) { return p == 0x00FF00u; }
bool isVeiled(Uint32 p) { return blue(p) > 0x50 && red(p) < 0xA0 && green(p) < 0x40; }

TEST(NotYetLook, DimmedClipsAreVeiledUnderOnePadlockAndMutedOnesOnlyDarker) {
  struct Case {
    const char* what;
    std::function<void(Board&)> look;
    bool veiled[3];  // over each dial, away from the padlock
    int lockAtX;     // the stage x of the padlock's middle, on the top edge (y 100); 0: none anywhere
  };
  const Case cases[] = {
      {"nothing dimmed", [](Board&) {}, {false, false, false}, 0},
      {"the whole row dimmed, dial by dial",
       [](Board& b) {
         for (int k = 1; k <= 3; ++k) b.s.rt().cues().dim(b.dial(k), true);
       },
       {true, true, true}, 180},
      {"one dial dimmed", [](Board& b) { b.s.rt().cues().dim(b.dial(3), true); }, {false, false, true}, 240},
      {"the row dimmed, and a dial in it too: one veil, one padlock",
       [](Board& b) {
         b.s.rt().cues().dim(b.root->child("row"), true);
         b.s.rt().cues().dim(b.dial(1), true);
       },
       {true, true, true}, 180},
      {"muted, busy for a moment", [](Board& b) { b.s.rt().cues().mute(b.dial(1), true); }, {false, false, false}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b;
    const Rect rowBefore = b.root->child("row").stageBounds();
    c.look(b);
    ShotRenderer shots(std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/fonts", 1056, 620);
    SDL_Surface* shot = shots.render(b.s.rt().stage());
    ASSERT_NE(shot, nullptr) << shots.error();
    // Low on each dial, clear of a padlock on the top edge.
    for (int k = 0; k < 3; ++k) {
      const Uint32 p = pixelAt(shot, 120 + 60 * k, 134);
      if (c.veiled[k]) EXPECT_TRUE(isVeiled(p)) << "dial " << k + 1 << ": " << std::hex << p;
      else if (!b.dial(k + 1).muted) EXPECT_EQ(p, kBoxColour) << "dial " << k + 1;
      else EXPECT_EQ(p, 0x601010u) << "a muted dial is drawn at half its colour";
    }
    EXPECT_EQ(pixelAt(shot, 520, 120), kBoxColour) << "the plain box beside it";
    int locks = 0;
    for (int x = 110; x <= 250; x += 10) locks += isLock(pixelAt(shot, x, 100)) ? 1 : 0;
    if (c.lockAtX) {
      EXPECT_TRUE(isLock(pixelAt(shot, c.lockAtX, 100)));
      EXPECT_LT(locks, 5) << "one padlock, the size of a mark, not one a dial";
    } else {
      EXPECT_EQ(locks, 0);
    }
    // The look is a picture only: taps and bounds are as they were.
    EXPECT_EQ(b.s.rt().hitTest(120, 134), &b.dial(1));
    EXPECT_EQ(b.s.rt().hitTest(180, 104), &b.dial(2)) << "under the padlock too";
    EXPECT_EQ(b.s.rt().hitTest(240, 120), &b.dial(3));
    EXPECT_EQ(b.root->child("row").stageBounds(), rowBefore);
  }
}

// A panel waits beside the stage with its locks dimmed: its padlock must not be pulled onto the
// screen's edge, while one near the top edge is kept whole on it.
TEST(NotYetLook, APadlockShowsOnlyForWhatIsOnTheScreenAndWhole) {
  struct Case {
    const char* what;
    double rowX, rowY;
    bool lockAtTop;  // the whole padlock on the screen: its lower part at (180, 20)
  };
  const Case cases[] = {{"off the stage to the left", -400, 100, false}, {"at the stage's top edge", 100, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b;
    Clip& row = b.root->child("row");
    row.x = c.rowX;
    row.y = c.rowY;
    for (int k = 1; k <= 3; ++k) b.s.rt().cues().dim(b.dial(k), true);
    ShotRenderer shots(std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/fonts", 1056, 620);
    SDL_Surface* shot = shots.render(b.s.rt().stage());
    ASSERT_NE(shot, nullptr) << shots.error();
    int onLeftEdge = 0;
    for (int y = 0; y < 620; y += 4) onLeftEdge += isLock(pixelAt(shot, 2, y)) ? 1 : 0;
    EXPECT_EQ(onLeftEdge, 0);
    EXPECT_EQ(isLock(pixelAt(shot, 180, 20)), c.lockAtTop);
  }
}

}  // namespace
}  // namespace tw
