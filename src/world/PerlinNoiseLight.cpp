/*
 * Turns game time into a smooth, repeatable flicker. Each frame Update scales the clock's time
 * into a position along one line of a 2D noise field and maps the noise there onto the light's
 * intensity range. The noise blends gradient values from the four corners of the surrounding grid
 * cell. Start has to find the light first; until then Update does nothing.
 */
#include "world/PerlinNoiseLight.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

// The reference permutation of the improved noise, so the flicker is the same on every run.
constexpr std::array<int, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180,
};

// The & 255 wraps both lookups into the table, negative cells included (-1 becomes 255), so the
// pattern repeats every 256 cells.
int Hash(int x, int y) {
    return kPermutation[(kPermutation[x & 255] + y) & 255];
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the offset with one of eight gradient directions picked by the hash.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Floor, not a plain cast, keeps dx and dy in 0 to 1 below zero too: -0.25 gives cell -1 and
    // dx 0.75.
    float fx = std::floor(x);
    float fy = std::floor(y);
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    float dx = x - fx;
    float dy = y - fy;
    float u = Fade(dx);
    float v = Fade(dy);
    // Each corner's gradient takes the offset from that corner, hence dx - 1 for the right-hand
    // ones.
    float bottom = std::lerp(Gradient(Hash(ix, iy), dx, dy), Gradient(Hash(ix + 1, iy), dx - 1.0f, dy), u);
    float top = std::lerp(Gradient(Hash(ix, iy + 1), dx, dy - 1.0f),
                          Gradient(Hash(ix + 1, iy + 1), dx - 1.0f, dy - 1.0f), u);
    // The raw noise stays within about ±1; the light wants a fraction.
    return std::clamp(0.5f + 0.5f * std::lerp(bottom, top, v), 0.0f, 1.0f);
}

void PerlinNoiseLight::Start() {
    blinkLight = GetComponent<Light>();
}

void PerlinNoiseLight::Update() {
    if (!blinkLight) return;
    // Lights with equal blinkSpeed flicker in step, as they share the clock and y = 0.
    float t = static_cast<float>(Engine::Current().clock().time()) * blinkSpeed;
    // At whole t the noise is 0.5, so a range of 0.2 to 1.0 gives 0.6.
    blinkLight->intensity = minIntensity + PerlinNoise(t, 0.0f) * (maxIntensity - minIntensity);
}

}  // namespace grue
