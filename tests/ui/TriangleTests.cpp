/*
 * Checks the rounding of colour channels to bytes and the mesh the triangle widget builds. The
 * mesh test calls OnPopulateMesh directly on one reused VertexHelper, so layout has to be run by
 * hand before each call.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "options/Triangle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Color32.h"
#include "platform/ui/UITree.h"

namespace grue {
namespace {

using UITriangle = testing::UITestScene;

// Cross product of the two edges leaving the first vertex: positive when the corners run
// counter-clockwise, zero when they lie on one line. Needs at least three vertices.
float TwiceArea(const VertexHelper& vh) {
    glm::vec2 a(vh.vertices()[0].position), b(vh.vertices()[1].position), c(vh.vertices()[2].position);
    glm::vec2 ab = b - a, ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

TEST(ColorBytes, ChannelsAreClampedScaledAndRoundedHalfToEven) {
    struct Case {
        float channel;
        int expected;
    };
    const float lands2_5 = 2.5f / 255.0f;
    const float lands3_5 = 3.5f / 255.0f;
    // The rounding rows mean something only if these products come back as exact ties in float.
    // 2.5 tells the rules apart: half to even gives 2, half up would give 3.
    ASSERT_EQ(lands2_5 * 255.0f, 2.5f);
    ASSERT_EQ(lands3_5 * 255.0f, 3.5f);
    const Case cases[] = {
        {0.0f, 0},     {1.0f, 255},   {-0.2f, 0},  {1.7f, 255}, {0.5f, 128},  // 127.5 → 128
        {lands2_5, 2}, {lands3_5, 4}, {0.25f, 64},
    };
    for (const auto& c : cases) EXPECT_EQ(ToColorByte(c.channel), c.expected) << c.channel;
}

TEST_F(UITriangle, FillsTheLowerLeftHalfOfItsRectangle) {
    SceneObject* object = Widget("Triangle", 100, 100, 200, 100);
    auto* triangle = object->AddComponent<Triangle>();
    triangle->color = {1.0f, 0.5f, 0.25f, 2.0f};
    UITree::Layout();

    VertexHelper vh;
    // If the rebuild did not clear the helper, the count below would be 4.
    vh.AddVert({9, 9, 9}, {1, 2, 3, 4}, {1, 1});  // left over from an earlier rebuild
    triangle->OnPopulateMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 3);
    // The widget's pivot is its lower-left corner, so its rectangle starts at the origin.
    EXPECT_EQ(vh.vertices()[0].position, glm::vec3(0, 0, 0));
    EXPECT_EQ(vh.vertices()[1].position, glm::vec3(200, 0, 0));
    EXPECT_EQ(vh.vertices()[2].position, glm::vec3(0, 100, 0));
    for (const auto& v : vh.vertices()) {
        EXPECT_EQ(v.color, glm::u8vec4(255, 128, 64, 255));
        EXPECT_EQ(v.uv0, glm::vec2(0.0f));
    }
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_GT(TwiceArea(vh), 0.0f);

    // A flat rectangle still yields three vertices, but two of them coincide, so the area is
    // exactly zero.
    for (glm::vec2 size : {glm::vec2(0, 100), glm::vec2(200, 0)}) {
        object->GetComponent<UIRect>()->sizeDelta = size;
        UITree::Layout();
        triangle->OnPopulateMesh(vh);
        EXPECT_EQ(vh.currentVertCount(), 3);
        EXPECT_EQ(TwiceArea(vh), 0.0f) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace grue
