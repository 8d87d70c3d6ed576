/*
 * Paints a flat front view of a skin's voxel figure. For each column of voxels it looks from the
 * front backwards, draws the first filled cell as a square of pixels and leaves empty columns
 * transparent.
 */
#include "content/ui/SkinPortrait.h"

#include "content/skins/GrueFigure.h"
#include "content/skins/SkinLooks.h"
#include "content/ui/UISprites.h"
#include "platform/render/Image.h"

namespace grue {
namespace {

// How much darker each voxel behind the front one is drawn.
constexpr float kDepthShade = 0.06f;

glm::u8vec4 ToPixel(const glm::vec4& colour, float shade) {
    glm::vec3 c = glm::clamp(glm::vec3(colour) * shade, 0.0f, 1.0f) * 255.0f;
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b), 255};
}

}  // namespace

Sprite SkinPortraitSprite(PlayerSkin skin, int pixelsPerVoxel) {
    GrueFigure figure = BuildGrueFigure(SkinRecipe(skin));
    const glm::ivec3 size = figure.body.size();
    Image image(size.x * pixelsPerVoxel, size.y * pixelsPerVoxel, {0, 0, 0, 0});
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            // The figure faces +z, towards the viewer, whose left is the figure's right.
            for (int z = size.z - 1; z >= 0; --z) {
                glm::ivec3 cell{x, y, z};
                std::uint8_t glow = figure.glow.At(cell);
                std::uint8_t body = figure.body.At(cell);
                if (!glow && !body) continue;
                // Glowing voxels keep full brightness at any depth. Others darken by layer: with a
                // depth of 10, z 9 gets 1.0 and z 7 gets 0.88. Beyond 16 layers the shade turns
                // negative, and ToPixel clamps the colour to black.
                float shade = glow ? 1.0f : 1.0f - kDepthShade * static_cast<float>(size.z - 1 - z);
                glm::u8vec4 pixel = ToPixel(glow ? figure.glow.colour(glow) : figure.body.colour(body), shade);
                // Both axes flip: x for the facing viewer, y because voxels count upwards and
                // image rows downwards.
                int left = (size.x - 1 - x) * pixelsPerVoxel;
                int top = (size.y - 1 - y) * pixelsPerVoxel;
                for (int py = 0; py < pixelsPerVoxel; ++py) {
                    for (int px = 0; px < pixelsPerVoxel; ++px) image.Set(left + px, top + py, pixel);
                }
                break;
            }
        }
    }
    return UISprites::MakeSprite("portrait_" + std::string(ToString(skin)) + "_" + std::to_string(pixelsPerVoxel),
                      std::move(image));
}

}  // namespace grue
