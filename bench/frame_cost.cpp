// What one frame of a scene costs on the software renderer, against the cheapest possible frame:
// one full-screen texture blit. The ratio says how much of a frame goes to the scene's own
// pictures, texts and glows once they are cached (the first, rasterising draw is timed apart).
//
//   frame_cost --assets DIR --symbol NAME [--frame F] [--n N]
//
// F is a frame number or label (default 1); N draws of each kind (default 200).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "GameClasses.h"
#include "platform/Clip.h"
#include "platform/Host.h"
#include "platform/LinkOpener.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/sdl/Renderer.h"

namespace {

const char* kUsage = "usage: frame_cost --assets DIR --symbol NAME [--frame F] [--n N]\n";

struct Args {
  std::filesystem::path assets;
  std::string symbol, frame = "1";
  int n = 200;
};

bool parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    if (i + 1 >= argc) return false;
    std::string v = argv[++i];
    if (s == "--assets") a.assets = v;
    else if (s == "--symbol") a.symbol = v;
    else if (s == "--frame") a.frame = v;
    else if (s == "--n") {
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (!end || *end || n < 1 || n > 1000000) return false;
      a.n = static_cast<int>(n);
    } else {
      return false;
    }
  }
  return !a.assets.empty() && !a.symbol.empty();
}

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!parse(argc, argv, a)) {
    std::cerr << kUsage;
    return 2;
  }
  // The game's fonts: beside the layouts when they are there, else in the source tree's data.
  std::filesystem::path fonts = a.assets / "fonts";
  std::filesystem::path data;
#ifdef TARNWICK_DATA
  data = TARNWICK_DATA;
  if (!std::filesystem::is_directory(fonts)) fonts = data / "assets" / "fonts";
#endif
  // The benchmark never touches the player's records, nor any disk.
  tw::MemoryRecords records;

  tw::HostOptions opts;
  opts.assets = a.assets;
  opts.dataDir = data;
  tw::SilentSound sound;
  tw::RecordingLinkOpener links(std::cerr);
  tw::Host host(opts, tw::registerGameClasses, sound, links, records, std::cerr);
  bool ok = host.library().load(a.assets);
  ok = host.library().check(host.classes()) && ok;
  for (const auto& e : host.library().errors()) std::cerr << e << '\n';
  if (!ok) return 1;
  tw::Runtime& rt = host.runtime();
  try {
    auto clip = rt.create(a.symbol);
    if (!clip) return 1;
    rt.stage().addChild(clip);
    bool number = a.frame.find_first_not_of("0123456789") == std::string::npos;
    if (number) clip->gotoAndStop(std::atoi(a.frame.c_str()));
    else clip->gotoAndStop(a.frame);
    rt.afterEvent();
  } catch (const tw::LayoutFault& f) {
    std::cerr << "frame_cost: " << f.what() << '\n';
    return 1;
  }

  const int w = static_cast<int>(tw::Runtime::kStageWidth), h = static_cast<int>(tw::Runtime::kStageHeight);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!sdl) {
    std::cerr << "frame_cost: no software renderer (SDL: " << SDL_GetError() << ")\n";
    return 1;
  }
  int code = 0;
  {
    tw::Renderer renderer(sdl, fonts, std::cerr);
    auto frame = [&] {
      SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
      SDL_RenderClear(sdl);
      renderer.draw(rt.stage(), 1.0, 1.0);
      SDL_RenderPresent(sdl);
    };
    auto t0 = std::chrono::steady_clock::now();
    frame();  // rasterises every picture: timed on its own
    double first = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < a.n; ++i) frame();
    double scene = msSince(t0);

    // The reference: one full-screen picture, blended like any art.
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(full, nullptr, 0xFF336699u);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, full);
    SDL_FreeSurface(full);
    if (!tex) {
      std::cerr << "frame_cost: no texture (SDL: " << SDL_GetError() << ")\n";
      code = 1;
    } else {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < a.n; ++i) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, tex, nullptr, nullptr);
        SDL_RenderPresent(sdl);
      }
      double blit = msSince(t0);
      SDL_DestroyTexture(tex);
      std::printf("first frame: %.1f ms\n", first);
      std::printf("scene: %.1f ms / %d = %.3f ms, blit: %.1f ms / %d = %.3f ms, ratio scene/blit: %.1f\n", scene, a.n, scene / a.n, blit,
                  a.n, blit / a.n, blit > 0 ? scene / blit : 0.0);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
  return code;
}
