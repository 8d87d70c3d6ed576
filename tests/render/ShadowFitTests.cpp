/*
 * Checks that the sun's shadow map is fitted to the floor a camera sees. The tests build a camera
 * matrix with View, hand it to ShadowFit with the sun's direction, and assert that a result exists
 * before dereferencing it. TextureMatrix then takes world points to map coordinates, where 0 to 1
 * is inside.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ShadowFit.h"

namespace grue {
namespace {

constexpr glm::vec3 kSun{0.45f, -1.0f, -0.55f};

// A GL view-projection looking from `eye` at `target` in the game's left-handed world, as the
// camera builds it (z mirrored).
glm::mat4 View(glm::vec3 eye, glm::vec3 target, const glm::mat4& projection) {
    glm::mat4 lookRightHanded = glm::lookAt(eye, target, glm::vec3(0, 1, 0));
    return projection * lookRightHanded;
}

// Where the ray through a point of the picture meets the floor (y = 0).
glm::vec3 OnFloor(const glm::mat4& viewProjection, glm::vec2 ndc) {
    glm::mat4 toWorld = glm::inverse(viewProjection);
    // Depths -1 and 1 are the near and far ends of the ray in GL clip space. The last line finds
    // where height reaches zero: ends at y = 20 and y = -20 give 0.5, the midpoint. A ray parallel
    // to the floor would divide by zero.
    glm::vec4 a = toWorld * glm::vec4(ndc, -1, 1), b = toWorld * glm::vec4(ndc, 1, 1);
    glm::vec3 p = glm::vec3(a) / a.w, q = glm::vec3(b) / b.w;
    return p + (q - p) * (p.y / (p.y - q.y));
}

TEST(ShadowFit, EveryVisibleBitOfFloorLiesInsideTheMap) {
    struct Case {
        const char* name;
        glm::mat4 viewProjection;
    };
    const Case cases[] = {
        {"orthographic, from behind and above",
         View({-8, 20, -6}, {3, 0, 1}, glm::ortho(-2.92f, 2.92f, -6.333f, 6.333f, 1.0f, 60.0f))},
        {"perspective, low and far",
         View({-6, 5, -2}, {6, 0, 0}, glm::perspective(glm::radians(40.0f), 0.46f, 0.3f, 200.0f))},
    };
    for (const Case& c : cases) {
        auto light = ShadowFit::LightViewProjection(c.viewProjection, kSun, 1024);
        ASSERT_TRUE(light) << c.name;
        glm::mat4 toMap = ShadowFit::TextureMatrix(*light);
        for (float x = -1.0f; x <= 1.0f; x += 0.25f) {
            for (float y = -1.0f; y <= 1.0f; y += 0.25f) {
                glm::vec3 floor = OnFloor(c.viewProjection, {x, y});
                // The low camera's top rays dip only about 2 degrees and land over 100 units away.
                // The limit is measured from the world origin, not the eye.
                if (glm::length(floor) > ShadowFit::kMaxDistance) continue;
                glm::vec4 m = toMap * glm::vec4(floor, 1.0f);
                EXPECT_TRUE(m.x > 0 && m.x < 1 && m.y > 0 && m.y < 1 && m.z > 0 && m.z < 1)
                    << c.name << " at " << x << ", " << y;
            }
        }
    }
}

// The map spends no texels, and the shadow pass no triangles, on ground the camera cannot see.
TEST(ShadowFit, GroundBesideTheViewLiesOutsideTheMap) {
    glm::vec3 eye{-8, 20, -6}, target{3, 0, 1};
    glm::mat4 viewProjection = View(eye, target, glm::ortho(-2.92f, 2.92f, -6.333f, 6.333f, 1.0f, 60.0f));
    auto light = ShadowFit::LightViewProjection(viewProjection, kSun, 1024);
    ASSERT_TRUE(light);
    glm::mat4 toMap = ShadowFit::TextureMatrix(*light);
    glm::vec3 side = glm::normalize(glm::cross(target - eye, glm::vec3(0, 1, 0)));
    for (float away : {-12.0f, 12.0f}) {
        // The side vector is horizontal, so the point stays on the floor. The view reaches 2.92 to
        // each side, which puts 12 well past its edge.
        glm::vec4 m = toMap * glm::vec4(target + side * away, 1.0f);
        EXPECT_FALSE(m.x > 0 && m.x < 1 && m.y > 0 && m.y < 1) << away << " m beside the view";
    }
}

TEST(ShadowFit, ACameraFollowingTheCharacterKeepsTheTexelSize) {
    glm::mat4 ortho = glm::ortho(-2.92f, 2.92f, -6.333f, 6.333f, 1.0f, 60.0f);
    auto first = ShadowFit::LightViewProjection(View({-8, 20, -6}, {3, 0, 1}, ortho), kSun, 1024);
    // Eye and target both move by (6.7, 0, 0.8), so the view direction is unchanged and only the
    // position differs.
    auto later = ShadowFit::LightViewProjection(View({-1.3f, 20, -5.2f}, {9.7f, 0, 1.8f}, ortho), kSun, 1024);
    ASSERT_TRUE(first && later);
    EXPECT_FLOAT_EQ((*first)[0][0], (*later)[0][0]);
    EXPECT_FLOAT_EQ((*first)[1][1], (*later)[1][1]);
}

TEST(ShadowFit, ACameraLookingAtTheSkyCastsNoShadowMap) {
    // Looking up at 45 degrees with a 30 degree field of view, even the lowest ray climbs at 30,
    // so no floor is in sight.
    glm::mat4 sky = View({0, 100, 0}, {10, 110, 0}, glm::perspective(glm::radians(30.0f), 0.5f, 0.3f, 50.0f));
    EXPECT_FALSE(ShadowFit::LightViewProjection(sky, kSun, 1024));
}

}  // namespace
}  // namespace grue
