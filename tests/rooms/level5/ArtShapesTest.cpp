// The workshop's pictures stay inside what the SVG rasteriser draws cleanly and inside their own
// picture. A dashed rounded rectangle read stray memory in the rasteriser at some sizes and
// covered the door with amber stripes that changed from run to run; a locked wheel's ring and its
// mark once reached past their picture's edge and were cut flat.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace tw::room5test {
namespace {

const std::filesystem::path kArt = std::filesystem::path(TARNWICK_SOURCE_DIR) / "src/rooms/level5/art";

std::string text(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Room5Art, NoDashedRoundedRectangle) {
  const std::regex element("<rect\\b[^>]*>");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kArt)) {
    if (entry.path().extension() != ".svg") continue;
    ++files;
    const std::string svg = text(entry.path());
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
      const std::string rect = it->str();
      const bool rounded = rect.find(" rx=") != std::string::npos || rect.find(" ry=") != std::string::npos;
      EXPECT_FALSE(rounded && rect.find("stroke-dasharray") != std::string::npos)
          << entry.path().filename() << ": " << rect << " (draw the dashed outline as a path of straight sides)";
    }
  }
  EXPECT_GT(files, 0) << "no art found under " << kArt;
}

TEST(Room5Art, LockedWheelFitsItsPicture) {
  // The amber ring and the pin at its top: circles of radius r and stroke width w about (cx, cy),
  // each with its stroke inside the picture.
  const std::string svg = text(kArt / "holder_locked.svg");
  std::smatch vb;
  ASSERT_TRUE(std::regex_search(svg, vb, std::regex("viewBox=\"(-?[0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+)\"")));
  const double x0 = std::stod(vb[1]), y0 = std::stod(vb[2]), w = std::stod(vb[3]), h = std::stod(vb[4]);
  const std::regex circle("<circle cx=\"(-?[0-9.]+)\" cy=\"(-?[0-9.]+)\" r=\"([0-9.]+)\"[^>]*stroke-width=\"([0-9.]+)\"");
  int circles = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it, ++circles) {
    const std::smatch& c = *it;
    const double cx = std::stod(c[1]), cy = std::stod(c[2]), outer = std::stod(c[3]) + std::stod(c[4]) / 2;
    SCOPED_TRACE(c.str());
    EXPECT_LE(x0, cx - outer);
    EXPECT_GE(x0 + w, cx + outer);
    EXPECT_LE(y0, cy - outer);
    EXPECT_GE(y0 + h, cy + outer);
  }
  EXPECT_GE(circles, 2) << "the ring and its pin";
}

}  // namespace
}  // namespace tw::room5test
