// The picture caches: the one on disk finds a picture by its content and its size only, and a bad
// file in it is never believed; the one in memory stays within its budget, least recently drawn
// out first, and never drops what the frame on show draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/sdl/ArtCache.h"
#include "platform/sdl/ArtDiskCache.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

std::string svgOf(const std::string& fill) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10' fill='" + fill + "'/></svg>";
}

Uint32 firstPixel(SDL_Surface* s) { return static_cast<const Uint32*>(s->pixels)[0]; }

// A software renderer on a small surface, enough to make textures.
struct Soft {
  Soft() : target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)), sdl(SDL_CreateSoftwareRenderer(target)) {}
  ~Soft() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
  }
  SDL_Surface* target;
  SDL_Renderer* sdl;
};

class ArtCacheTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::freshDir("artcache");
  std::filesystem::path disk = dir / "cache";
  std::ostringstream log;

  std::string write(const std::string& name, const std::string& svg) {
    std::ofstream(dir / name) << svg;
    return (dir / name).string();
  }
};

TEST_F(ArtCacheTest, TheDiskCacheFindsAPictureByItsContentAndSizeOnly) {
  Soft soft;
  const std::string red = write("red.svg", svgOf("#ff0000"));
  {
    ArtDiskCache kept(disk);
    ArtCache cache(soft.sdl, log);
    cache.setDiskCache(&kept);
    ASSERT_TRUE(cache.art(cache.file(red), 40, 30, true));
    EXPECT_EQ(cache.rasterisations(), 1u);
  }  // the next run
  struct Case {
    std::string what, name, svg;
    int w, h;
    bool fromDisk;
  };
  const Case cases[] = {
      {"the same picture and size", "red.svg", svgOf("#ff0000"), 40, 30, true},
      {"the same content under another name", "copy.svg", svgOf("#ff0000"), 40, 30, true},
      {"another size", "red.svg", svgOf("#ff0000"), 41, 30, false},
      {"the same name, changed content", "red.svg", svgOf("#00ff00"), 40, 30, false},
  };
  for (const auto& c : cases) {
    const std::string file = write(c.name, c.svg);
    ArtDiskCache kept(disk);
    ArtCache cache(soft.sdl, log);
    cache.setDiskCache(&kept);
    ASSERT_TRUE(cache.art(cache.file(file), c.w, c.h, true)) << c.what;
    EXPECT_EQ(cache.loadedFromDisk(), c.fromDisk ? 1u : 0u) << c.what;
    EXPECT_EQ(cache.rasterisations(), c.fromDisk ? 0u : 1u) << c.what;
  }
}

TEST_F(ArtCacheTest, ABadFileOnDiskIsIgnoredAndReplaced) {
  const std::string svg = svgOf("#123456");
  const std::uint64_t key = contentKey(svg);
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(made, nullptr, 0xFF123456u);
  ArtDiskCache kept(disk);
  kept.store(key, made);
  kept.flush();
  const std::filesystem::path file = kept.fileOf(key, 20, 10);
  std::string whole;
  {
    std::ifstream in(file, std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(whole.size(), 40u);
  SDL_Surface* back = kept.load(key, 20, 10);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(firstPixel(back), 0xFF123456u);
  SDL_FreeSurface(back);

  std::string flipped = whole;
  flipped.back() = static_cast<char>(flipped.back() ^ 0x5A);
  std::string otherKey = whole;
  otherKey[8] = static_cast<char>(otherKey[8] ^ 1);
  const std::pair<std::string, std::string> bad[] = {
      {"empty", ""},
      {"truncated in the header", whole.substr(0, 12)},
      {"truncated in the pixels", whole.substr(0, whole.size() - 5)},
      {"a flipped byte in the pixels", flipped},
      {"another picture's header", otherKey},
      {"not ours", std::string(whole.size(), 'x')},
  };
  for (const auto& [what, bytes] : bad) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(kept.load(key, 20, 10), nullptr) << what;
    EXPECT_FALSE(std::filesystem::exists(file)) << what << ": the bad file is removed";
    kept.store(key, made);  // as the next rasterisation does
    kept.flush();
    back = kept.load(key, 20, 10);
    ASSERT_NE(back, nullptr) << what << ": written anew";
    EXPECT_EQ(firstPixel(back), 0xFF123456u) << what;
    SDL_FreeSurface(back);
  }
  SDL_FreeSurface(made);
}

TEST_F(ArtCacheTest, TheBudgetDropsTheLeastRecentlyDrawnButNeverWhatIsOnShow) {
  Soft soft;
  ArtCache cache(soft.sdl, log);
  cache.fitScreen(1000, 1000);  // 4 MB a screen: the budget is its floor, 36 MiB, six of these pictures
  const std::size_t picture = 1000u * 1500u * 4u;
  std::vector<int> pics;
  for (int i = 0; i < 12; ++i) pics.push_back(cache.file(write("p" + std::to_string(i) + ".svg", svgOf("#0000" + std::to_string(10 + i)))));
  auto frame = [&](std::initializer_list<int> shown) {
    for (int i : shown) ASSERT_TRUE(cache.art(pics[static_cast<std::size_t>(i)], 1000, 1500, true));
    cache.endFrame();
  };
  frame({0, 1});           // the first scene
  frame({2, 3, 4, 5});     // the second
  frame({0});              // back to the first: picture 1 is now among the oldest
  frame({6, 7, 8, 9, 10});  // a third: 11 pictures made, 6 fit
  EXPECT_EQ(cache.bytes(), 6 * picture);
  EXPECT_LE(cache.bytes(), cache.budget());
  const auto made = cache.rasterisations();
  frame({6, 7, 8, 9, 10, 0});  // what was kept: the scene on show and the latest other picture
  EXPECT_EQ(cache.rasterisations(), made);
  frame({1});  // the oldest went first
  EXPECT_EQ(cache.rasterisations(), made + 1);

  // A frame that alone draws more than the budget keeps all of it.
  frame({0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(cache.bytes(), 8 * picture);
  EXPECT_GT(cache.bytes(), cache.budget());
}

}  // namespace
}  // namespace tw
