/*
 * Checks the colour matrix that ColourGrade builds from a profile, by applying it to single
 * colours on the CPU.
 */
#include <gtest/gtest.h>

#include "platform/render/PostProcessing.h"

namespace grue {
namespace {

TEST(ColourGrade, TintSaturationAndContrastMoveColoursAsTheProfileSays) {
    struct Case {
        const char* name;
        PostProcessProfile profile;
        glm::vec3 in, out;
    };
    // Contrast scales the distance from 0.5: at contrast 2, 0.75 becomes 0.5 + 0.25 * 2 = 1. The
    // last case fixes the order: white tinted to 0.5 stays there, while contrast first would give
    // 1.5, then 0.75.
    const Case cases[] = {
        {"plain profile", {}, {0.2f, 0.5f, 0.9f}, {0.2f, 0.5f, 0.9f}},
        {"tint", {{0.5f, 1.0f, 2.0f}}, {0.4f, 0.4f, 0.4f}, {0.2f, 0.4f, 0.8f}},
        {"no saturation is the luma", {glm::vec3(1.0f), 0.0f}, {1.0f, 0.0f, 0.0f}, glm::vec3(0.2126f)},
        {"contrast keeps mid grey", {glm::vec3(1.0f), 1.0f, 2.0f}, glm::vec3(0.5f), glm::vec3(0.5f)},
        {"contrast spreads the rest",
         {glm::vec3(1.0f), 1.0f, 2.0f},
         {0.75f, 0.25f, 0.5f},
         {1.0f, 0.0f, 0.5f}},
        {"tint before contrast", {glm::vec3(0.5f), 1.0f, 2.0f}, glm::vec3(1.0f), glm::vec3(0.5f)},
    };
    for (const Case& c : cases) {
        glm::vec3 out = glm::vec3(ColourGrade(c.profile) * glm::vec4(c.in, 1.0f));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-5f) << c.name << " channel " << i;
    }
}

}  // namespace
}  // namespace grue
