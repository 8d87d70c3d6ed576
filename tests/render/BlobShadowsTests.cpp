/*
 * Checks where BlobShadows::Place puts the soft discs that stand in for shadows, how large they
 * are and how dark. The tests hand it draw items directly and read the answer from each disc's
 * matrix and alpha, so no renderer or GL context takes part. The first test moves one cube and the
 * sun; the second groups several items by their renderer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/BlobShadows.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"

namespace grue {
namespace {

// A unit cube's disc: where it lies and how dark it is, by where the cube stands.
TEST(BlobShadows, ADiscLiesOnTheGroundUnderEachCasterAndFadesAsItRises) {
    auto cube = MeshShapes::Box({1.0f, 1.0f, 1.0f});
    BlobShadows::Settings settings;
    settings.groundHeight = 0.0f;
    settings.strength = 0.5f;
    settings.spread = 1.5f;
    settings.fadeHeight = 2.0f;
    const glm::vec3 overhead(0.0f, -1.0f, 0.0f);
    struct Case {
        const char* what;
        glm::vec3 centre;  // of the cube
        glm::vec3 sun;
        bool disc;
        glm::vec3 discAt;
        float alpha;
    };
    // The disc lies 0.01 above the ground, or above the cube's underside when that is lower:
    // centre 0 puts the underside at -0.5 and the disc at -0.49. Alpha fades with the underside's
    // height over fadeHeight: at centre 1.5 it is 1 up, so 0.5 * (1 - 1 / 2) = 0.25. At centre 2.6
    // it is 2.1 up, past the fade, and no disc is made.
    const Case cases[] = {
        {"standing on the ground", {3, 0.5f, 4}, overhead, true, {3, 0.01f, 4}, 0.5f},
        {"half sunk in water", {3, 0.0f, 4}, overhead, true, {3, -0.49f, 4}, 0.5f},
        {"a hop up: on the ground, fainter", {3, 1.5f, 4}, overhead, true, {3, 0.01f, 4}, 0.25f},
        {"too high", {3, 2.6f, 4}, overhead, false, {}, 0.0f},
        // A sun from 45 degrees throws the shadow's middle half the cube's height away.
        {"a slanting sun", {3, 0.5f, 4}, glm::normalize(glm::vec3(1, -1, 0)), true, {3.5f, 0.01f, 4}, 0.5f},
    };
    for (const Case& c : cases) {
        MeshRenderer renderer;
        DrawItem item;
        item.renderer = &renderer;
        item.mesh = cube.get();
        item.model = glm::translate(glm::mat4(1.0f), c.centre);
        auto blobs = BlobShadows::Place({item}, c.sun, settings);
        ASSERT_EQ(blobs.size(), c.disc ? 1u : 0u) << c.what;
        // With no disc the list is empty, and front() below would be undefined.
        if (!c.disc) continue;
        const glm::mat4& m = blobs.front().model;
        glm::vec3 at(m[3]);
        EXPECT_NEAR(glm::distance(at, c.discAt), 0.0f, 1e-4f) << c.what;
        // The lengths of the matrix's x and z columns are the disc's size: the cube's side of 1
        // times the spread of 1.5.
        EXPECT_NEAR(glm::length(glm::vec3(m[0])), 1.5f, 1e-4f) << c.what;
        EXPECT_NEAR(glm::length(glm::vec3(m[2])), 1.5f, 1e-4f) << c.what;
        EXPECT_NEAR(blobs.front().alpha, c.alpha, 1e-4f) << c.what;
    }
}

TEST(BlobShadows, ACasterDrawnInSeveralPartsGetsOneDisc) {
    auto cube = MeshShapes::Box({2.0f, 1.0f, 1.0f});
    MeshRenderer first, second;
    DrawItem a, b, c;
    a.renderer = b.renderer = &first;
    c.renderer = &second;
    a.mesh = b.mesh = c.mesh = cube.get();
    // Two items share a renderer and count as one caster, so three items give two discs.
    a.model = b.model = glm::translate(glm::mat4(1.0f), {0, 0.5f, 0});
    c.model = glm::translate(glm::mat4(1.0f), {5, 0.5f, 0});
    auto blobs = BlobShadows::Place({a, b, c}, {0, -1, 0}, BlobShadows::Settings{});
    ASSERT_EQ(blobs.size(), 2u);
    // The disc follows the caster's footprint: twice as long along x as along z.
    const glm::mat4& m = blobs.front().model;
    // Comparing the two lengths cancels the spread, so the check does not depend on the default
    // settings.
    EXPECT_NEAR(glm::length(glm::vec3(m[0])) / glm::length(glm::vec3(m[2])), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace grue
