// Draws the clip tree on the page's canvas: the same walk as the desktop renderer, each picture,
// text and check box handed to the page with its full transform in device pixels, so rotation,
// scale and flips nest as on the desktop and alpha multiplies down the tree.
// The page draws the art from the same SVG files, each rasterised by the browser once per pixel
// size and kept; texts are laid out by the page in the same fonts (loaded as web fonts), with the
// desktop's rules: wrap, shrink to fit, alignment by the paragraph's direction, vertical centring.
// A glow is the clip's art drawn with a coloured shadow of its blur; a dimmed clip gets the not-yet
// veil and padlock, a muted one is drawn darker, and a cue's offset moves a picture, all as on the
// desktop.
// What a tap may show next is handed over ahead (prepare), picture by picture at its drawn size,
// so the page can make it while the player looks.
// Limits: as the desktop renderer's (a glow haloes the clip's own art only; alpha is applied to
// each picture by itself).
// Depends on emscripten (EM_JS) and the page's TarnwickWeb object.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Clip.h"
#include "platform/Prospect.h"

namespace tw {

class CheckBox;
class TextField;

class WebCanvas {
 public:
  // Clears the canvas and draws the stage; pixelsPerUnit: the canvas's pixels a stage unit.
  void draw(const Clip& stage, double pixelsPerUnitX, double pixelsPerUnitY);
  // Hands the page the pictures the prospects (Runtime::prospects) need at the sizes they would be
  // drawn, first the most likely; the page makes them while the player looks. Nothing is drawn.
  void prepare(const std::vector<Prospect>& prospects, double pixelsPerUnitX, double pixelsPerUnitY);

 private:
  class Ahead;
  void drawClip(const Clip& c, const Affine& m, double alpha, bool evenHidden = false);
  void drawArt(const Clip& c, const Affine& m, double alpha);
  // The pictures of a symbol's frame under m, haloed when a glow is given.
  void placeArt(const Symbol& sym, int frame, const Affine& m, double alpha, const Glow* glow, bool smallOnly = false);
  // The not-yet look, as on the desktop (NotYetLook.h).
  void drawVeil(const Clip& c, const Affine& m, double alpha);
  void drawLock(const Clip& parent, const Affine& m, double alpha);
  void drawText(const TextField& t, const Affine& m, double alpha);
  void drawCheckBox(const CheckBox& b, const Affine& m, double alpha);
  int fileId(const std::string& path);
  // A text colour darkened by the shade of the dimmed clips around it.
  int shaded(std::uint32_t rgb) const;

  std::map<std::string, int> ids_;
  double ppuX_ = 1, ppuY_ = 1;
  double shade_ = 1;
  bool inNotYet_ = false;
  bool gathering_ = false;  // prepare's walk: pictures are handed over to be made, nothing is drawn
};

}  // namespace tw
