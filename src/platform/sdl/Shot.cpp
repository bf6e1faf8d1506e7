// PNG shots of the stage through a software renderer, no display needed; see Shot.h.
// Depends on SDL2 and SDL2_image.
#include "platform/sdl/Shot.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Runtime.h"

namespace tw {

ShotRenderer::ShotRenderer(std::filesystem::path fontsDir, int width, int height, std::ostream& log)
    : width_(width), height_(height) {
  if (width < 1 || height < 1) {
    error_ = "a shot needs a size of at least 1 x 1, not " + std::to_string(width) + " x " + std::to_string(height);
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("no software renderer for shots (SDL: ") + SDL_GetError() + ")";
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  draw_ = std::make_unique<Renderer>(renderer_, std::move(fontsDir), log);
}

ShotRenderer::~ShotRenderer() {
  draw_.reset();  // its textures belong to the renderer below
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* ShotRenderer::render(const Clip& stage) {
  if (!draw_) return nullptr;
  draw_->draw(stage, width_ / Runtime::kStageWidth, height_ / Runtime::kStageHeight);
  SDL_RenderPresent(renderer_);
  return surface_;
}

bool ShotRenderer::write(const Clip& stage, const std::filesystem::path& png, std::string* error) {
  SDL_Surface* s = render(stage);
  if (!s) {
    if (error) *error = error_;
    return false;
  }
  // Written through our own FILE so that a full disk, which stdio reports only on flush and
  // close, is an error and not an "ok" beside an empty file.
  std::FILE* f = std::fopen(png.string().c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot write the shot " + png.string() + " (" + std::strerror(errno) + ")";
    return false;
  }
  SDL_RWops* out = SDL_RWFromFP(f, SDL_FALSE);
  bool saved = out && IMG_SavePNG_RW(s, out, 1) == 0;
  std::string why = saved ? "" : std::string("SDL_image: ") + IMG_GetError();
  if (saved && (std::fflush(f) != 0 || std::ferror(f))) {
    saved = false;
    why = std::strerror(errno);
  }
  if (std::fclose(f) != 0 && saved) {
    saved = false;
    why = std::strerror(errno);
  }
  if (!saved) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(png, ignored)) std::filesystem::remove(png, ignored);
    if (error) *error = "cannot write the shot " + png.string() + " (" + why + ")";
  }
  return saved;
}

bool writeShot(const Clip& stage, const std::filesystem::path& fontsDir, const std::filesystem::path& png, int width, int height,
               std::string* error) {
  ShotRenderer shots(fontsDir, width, height);
  return shots.write(stage, png, error);
}

}  // namespace tw
