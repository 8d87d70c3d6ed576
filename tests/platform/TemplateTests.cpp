/*
 * Templates are object trees built with SceneObject::Create outside the running scene, and
 * Instantiate turns them into live copies. The tests check what a copy takes from its template:
 * references, field values and local transform. References to objects inside the tree must point
 * at the copied counterparts, while references to outside objects stay as they are. A last test
 * covers the Euler angle convention, which needs no engine.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace grue {
namespace {

// Holds references inside and outside its own template.
class Linker : public Cloneable<Linker> {
public:
    Ref<SceneObject> target;
    Ref<Linker> partner;
    // A list is included because its elements must be remapped one by one, just like single
    // references.
    std::vector<Ref<SceneObject>> list;
    float speed = 1.0f;
};

struct TemplateFixture : ::testing::Test {
    testing::TestEngine t;
};

TEST_F(TemplateFixture, CopyRemapsInternalReferencesAndKeepsExternalOnes) {
    SceneObject* outside = t->CreateObject("outside");
    auto tmpl = SceneObject::Create("log");
    auto wheel = SceneObject::Create("wheel");
    auto* rootLinker = tmpl->AddComponent<Linker>();
    // Parenting is what makes the wheel part of the template; otherwise references to it would
    // count as external.
    wheel->SetParent(tmpl.get());
    auto* wheelLinker = wheel->AddComponent<Linker>();
    rootLinker->target = Ref<SceneObject>(wheel);
    rootLinker->partner = Ref<Linker>(wheelLinker);
    // Inside and outside targets are mixed in one list, so neither remapping everything nor
    // keeping everything would pass.
    rootLinker->list = {Ref<SceneObject>(wheel), Ref<SceneObject>(outside)};
    wheelLinker->target = Ref<SceneObject>(outside);

    // The quaternion takes w first, so this is the identity rotation.
    SceneObject* copy = t->Instantiate(*tmpl, glm::vec3(3, 0, 1), glm::quat(1, 0, 0, 0));
    auto* copyLinker = copy->GetComponent<Linker>();
    SceneObject* copyWheel = copy->Find("wheel");
    ASSERT_NE(copyWheel, nullptr);
    // The copied child must be a new object; if it were the template's own wheel, the reference
    // checks below would prove nothing.
    EXPECT_NE(copyWheel, wheel.get());
    EXPECT_EQ(copyLinker->target.get(), copyWheel);
    EXPECT_EQ(copyLinker->partner.get(), copyWheel->GetComponent<Linker>());
    EXPECT_EQ(copyLinker->list[0].get(), copyWheel);
    EXPECT_EQ(copyLinker->list[1].get(), outside);
    EXPECT_EQ(copyWheel->GetComponent<Linker>()->target.get(), outside);
    EXPECT_EQ(copy->position(), glm::vec3(3, 0, 1));
    // Instantiating leaves the template itself outside the live scene.
    EXPECT_FALSE(tmpl->live());
    EXPECT_TRUE(copy->live());
}

TEST_F(TemplateFixture, RunTimeChangesOfATemplateReachLaterCopiesOnly) {
    auto tmpl = SceneObject::Create("log");
    tmpl->AddComponent<Linker>()->speed = 1.0f;
    SceneObject* first = t->Instantiate(*tmpl);
    // Field values are taken at the moment of each Instantiate call, so the first copy keeps 1.0
    // and the second gets 2.5.
    tmpl->GetComponent<Linker>()->speed = 2.5f;
    SceneObject* second = t->Instantiate(*tmpl);
    EXPECT_EQ(first->GetComponent<Linker>()->speed, 1.0f);
    EXPECT_EQ(second->GetComponent<Linker>()->speed, 2.5f);
}

TEST_F(TemplateFixture, InstantiateUnderParentKeepsLocalTransform) {
    SceneObject* row = t->CreateObject("row");
    row->localPosition = glm::vec3(5, 0, 0);
    auto tmpl = SceneObject::Create("tree");
    tmpl->localPosition = glm::vec3(0, 1, 2);
    SceneObject* tree = t->Instantiate(*tmpl, row);
    EXPECT_EQ(tree->parent(), row);
    // The template's local offset is applied under the parent: (5, 0, 0) + (0, 1, 2) = (5, 1, 2).
    EXPECT_EQ(tree->position(), glm::vec3(5, 1, 2));
}

TEST(Transform, EulerAnglesFollowTheGameAxes) {
    auto o = SceneObject::Create("o");
    // A turn of 90 degrees about y carries forward from +z to +x.
    o->SetEulerAngles({0, 90, 0});
    // Facing +x, the object's right is -z.
    EXPECT_NEAR(o->forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(o->right().z, -1.0f, 1e-5f);
    o->SetEulerAngles({30, 200, -10});
    glm::vec3 e = o->eulerAngles();
    EXPECT_NEAR(e.x, 30.0f, 1e-3f);
    EXPECT_NEAR(e.y, 200.0f, 1e-3f);
    // Angles are read back as non-negative degrees, so the -10 that was set returns as 350.
    EXPECT_NEAR(e.z, 350.0f, 1e-3f);
}

}  // namespace
}  // namespace grue
