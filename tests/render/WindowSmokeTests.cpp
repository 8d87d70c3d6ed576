/*
 * Runs the built game as a child process under Xvfb with a scripted input file, then judges the
 * PNG it captured. The checks go from exit code to picture size to colour counts, so they tolerate
 * small drawing differences but not a blank or wrong scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/render/Image.h"

namespace grue {
namespace {

namespace fs = std::filesystem;

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// The Grue's purple: blue well above green, red between.
bool IsGruePurple(glm::u8vec4 p) {
    // The channels are promoted to int before the sums, so 230 + 50 is 280 and does not wrap. For
    // example (120, 60, 180) passes: 180 > 110, 120 > 80 and 180 > 120.
    return p.b > p.g + 50 && p.r > p.g + 20 && p.b > p.r;
}
bool IsGrassGreen(glm::u8vec4 p) {
    return p.g > p.r + 40 && p.g > p.b + 60;
}

// The real game in a real window on a virtual display: it starts, plays a few seconds of
// scripted touches and keys, and writes the screen at one frame as PNG.
TEST(WindowSmoke, TheWindowShowsTheLitVoxelWorld) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed: the window cannot be tested here";
    fs::path dir = fs::path(::testing::TempDir()) / "grue-window-smoke";
    // A frame.png left by an earlier run would otherwise pass for this run's capture.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        // The stream closes at the end of this block, which flushes the script to disk before the
        // game is started.
        std::ofstream script(dir / "play.txt");
        script << "20 down 270 300\n22 up 270 300\n60 axis Vertical 1\n64 axis Vertical 0\n"
                  "90 axis Horizontal -1\n94 axis Horizontal 0\n";
    }
    fs::path shot = dir / "frame.png";
    // Unsetting SDL_VIDEODRIVER keeps an inherited setting from choosing SDL's video driver. The
    // virtual screen is larger than the 540 × 1170 window, and the capture at 120 falls within the
    // 150 frames.
    std::string command =
        "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x1400x24' '" GRUE_EXECUTABLE "' --data-dir '" +
        (dir / "data").string() + "' --scene VoxelShowcase --script '" + (dir / "play.txt").string() +
        "' --frames 150 --capture 120 '" + shot.string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");

    auto picture = Image::ReadPng(shot);
    ASSERT_TRUE(picture) << "no capture at " << shot;
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 1170);
    std::set<std::uint32_t> colours;
    int purple = 0, green = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            glm::u8vec4 p = picture->At(x, y);
            // Red, green and blue are packed into one number to count distinct colours; alpha is
            // left out.
            colours.insert(p.r << 16 | p.g << 8 | p.b);
            purple += IsGruePurple(p);
            green += IsGrassGreen(p);
        }
    EXPECT_GT(colours.size(), 200u) << "the picture is nearly one colour";
    EXPECT_GT(purple, 500) << "the Grue is not in the picture";
    EXPECT_GT(green, picture->width() * picture->height() / 10) << "the grass rows are not in the picture";
}

}  // namespace
}  // namespace grue
