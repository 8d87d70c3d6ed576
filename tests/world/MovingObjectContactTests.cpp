#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"
#include "world/MovingObject.h"

namespace grue {
namespace {

// A pushable walker heading for a tree three cells ahead: it walks through trees tagged as
// obstacles and is held up by anything else.
TEST(MovingObjectContact, GoesThroughObstaclesOnly) {
    for (const char* tag : {"Obstacle", "Untagged"}) {
        SCOPED_TRACE(tag);
        testing::TestEngine t;
        auto physics = PhysicsWorld::Attach(t.engine());
        SceneObject* tree = t->CreateObject("Tree");
        tree->tag = tag;
        tree->localPosition = glm::vec3(0, 0.5f, 0);
        tree->AddComponent<BoxCollider>();

        SceneObject* walker = t->CreateObject("Walker");
        walker->localPosition = glm::vec3(0, 0.5f, -3);
        walker->AddComponent<BoxCollider>()->size = glm::vec3(0.8f);
        walker->AddComponent<Rigidbody>()->useGravity = false;
        walker->AddComponent<MovingObject>()->speed = 3.0f;

        t.StepSeconds(3);
        if (std::string(tag) == "Obstacle") {
            EXPECT_GT(walker->position().z, 4.0f);
        } else {
            EXPECT_LT(walker->position().z, 0.0f);
        }
        EXPECT_EQ(tree->position(), glm::vec3(0, 0.5f, 0));
    }
}

}  // namespace
}  // namespace grue
