// The two SVG rasterisers on the game's own art, in one run: SDL2_image's loader (the game's
// until this bench chose) against librsvg with cairo (SvgRaster.h, the game's now). Every picture
// of every room and of the shell is drawn at the output size, by each in turn, best of three, and
// the totals are printed with their ratio.
//
//   rasteriser [--size WxH]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/ArtCache.h"
#include "platform/sdl/SvgRaster.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

}  // namespace

int main(int argc, char** argv) {
  int w = 2340, h = 1080;
  if (argc == 3 && std::string(argv[1]) == "--size" && std::sscanf(argv[2], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: rasteriser [--size WxH]\n");
    return 2;
  }
  std::filesystem::path src = std::filesystem::path(TARNWICK_DATA) / "src";
  std::vector<std::string> texts;
  for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
    if (e.path().extension() != ".svg" || e.path().parent_path().filename() != "art") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    tw::SvgTemplate t;
    if (tw::makeSvgTemplate(ss.str(), t)) texts.push_back(t.withSize(w, h));
  }
  double image = 0, rsvg = 0;
  for (const auto& text : texts) {
    double a = 1e9, b = 1e9;
    for (int rep = 0; rep < 3; ++rep) {
      auto t0 = Clock::now();
      SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
      SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
      a = std::min(a, ms(t0));
      if (s) SDL_FreeSurface(s);
      std::string why;
      t0 = Clock::now();
      s = tw::rasteriseSvg(text, w, h, why);
      b = std::min(b, ms(t0));
      if (s) SDL_FreeSurface(s);
    }
    image += a;
    rsvg += b;
  }
  std::printf("%zu pictures at %dx%d, best of three each: SDL2_image %.0f ms, librsvg+cairo %.0f ms (%.2fx the time)\n", texts.size(), w,
              h, image, rsvg, image > 0 ? rsvg / image : 0.0);
  return 0;
}
