// Shots: the stage drawn by the same Renderer as the window, into a software surface, and written
// as a PNG. Needs no display and no video subsystem, so tests and tools take shots anywhere.
// Limits: the background is black; a skewed picture (a turned clip inside an unevenly scaled one)
// is sampled without filtering, as the software renderer draws triangles.
// Depends on SDL2 (software renderer), SDL2_image (PNG, SVG) and SDL2_ttf.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/sdl/Renderer.h"

namespace tw {

// Keeps its surface, renderer and caches from shot to shot: a script that takes many shots of the
// same scenes rasterises each picture once.
class ShotRenderer {
 public:
  explicit ShotRenderer(std::filesystem::path fontsDir, int width = 1056, int height = 620, std::ostream& log = std::cerr);
  ~ShotRenderer();
  ShotRenderer(const ShotRenderer&) = delete;
  ShotRenderer& operator=(const ShotRenderer&) = delete;

  // Draws the stage; the surface is the shot's and stays valid until the next render. Null when
  // the software renderer could not be made (error() says why).
  SDL_Surface* render(const Clip& stage);
  bool write(const Clip& stage, const std::filesystem::path& png, std::string* error = nullptr);
  const std::string& error() const { return error_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // What the last render painted and left out (null before the renderer could be made).
  const Renderer* renderer() const { return draw_.get(); }
  Renderer* renderer() { return draw_.get(); }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> draw_;
  std::string error_;
};

// One shot with a renderer of its own.
bool writeShot(const Clip& stage, const std::filesystem::path& fontsDir, const std::filesystem::path& png, int width = 1056,
               int height = 620, std::string* error = nullptr);

}  // namespace tw
