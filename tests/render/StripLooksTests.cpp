#include <gtest/gtest.h>

#include <vector>

#include "content/terrain/TerrainSettings.h"
#include "content/terrain/TerrainThemes.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"
#include "world/TerrainGenerator.h"
#include "world/TerrainPattern.h"

namespace grue {
namespace {

std::vector<std::shared_ptr<SceneObject>> Travellers(const TerrainPattern& theme) {
    std::vector<std::shared_ptr<SceneObject>> found;
    for (const auto& log : theme.logDatas) found.push_back(log.objModel);
    for (const auto& enemy : theme.dangerFloorSpawnDatas) found.push_back(enemy.objModel);
    for (const auto& item : theme.safeFloorSpawnDatas) {
        if (item.objModel) found.push_back(item.objModel);
    }
    return found;
}

// Looks only draw: a collider or a tag on one would change what the strip does.
TEST(StripLooks, EveryTemplateShowsALookThatNothingCanTouch) {
    testing::TestEngine t;
    auto generator = MakeTerrainGenerator();
    for (const auto& theme : AllTerrainPatterns()) {
        auto templates = Travellers(*theme);
        templates.insert(templates.end(), theme->floors.begin(), theme->floors.end());
        const auto& npcs = generator->GetComponent<TerrainGenerator>()->markNPCs;
        templates.insert(templates.end(), npcs.begin(), npcs.end());
        for (const auto& tmpl : templates) {
            SCOPED_TRACE(tmpl->name());
            auto renderers = tmpl->GetComponentsInChildren<MeshRenderer>();
            EXPECT_FALSE(renderers.empty());
            for (MeshRenderer* renderer : renderers) {
                EXPECT_EQ(renderer->gameObject()->GetComponent<Collider>(), nullptr);
                EXPECT_EQ(renderer->gameObject()->tag, "Untagged");
            }
        }
    }
}

// What the player sees of a log, a vehicle, the tank or a creature is what it touches: each
// look lies inside its collider's box.
TEST(StripLooks, TravellersLooksFitTheirBoxes) {
    testing::TestEngine t;
    constexpr float kTolerance = 1e-3f;
    for (const auto& theme : AllTerrainPatterns()) {
        for (const auto& tmpl : Travellers(*theme)) {
            const auto* box = tmpl->GetComponent<BoxCollider>();
            if (!box || box->isTrigger) continue;
            SCOPED_TRACE(tmpl->name());
            glm::vec3 lo = box->center - box->size * 0.5f - kTolerance;
            glm::vec3 hi = box->center + box->size * 0.5f + kTolerance;
            for (MeshRenderer* renderer : tmpl->GetComponentsInChildren<MeshRenderer>()) {
                const SceneObject& look = *renderer->gameObject();
                glm::vec3 bmin = renderer->mesh->boundsMin(), bmax = renderer->mesh->boundsMax();
                for (int corner = 0; corner < 8; ++corner) {
                    glm::vec3 p(corner & 1 ? bmax.x : bmin.x, corner & 2 ? bmax.y : bmin.y,
                                corner & 4 ? bmax.z : bmin.z);
                    // Up through the look's parts (a creature's arm hangs from its body) to the template.
                    for (const SceneObject* part = &look; part && part != tmpl.get(); part = part->parent())
                        p = part->localPosition + part->localRotation * (p * part->localScale);
                    EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, lo)) && glm::all(glm::lessThanEqual(p, hi)))
                        << p.x << "," << p.y << "," << p.z;
                }
            }
        }
    }
}

// Each theme brings its ambient light and a fill light; the shadows stay with the scene's sun.
TEST(StripLooks, ThemesBringTheirLightWithoutShadows) {
    testing::TestEngine t;
    for (const auto& theme : AllTerrainPatterns()) {
        ASSERT_NE(theme->light, nullptr);
        EXPECT_NE(theme->light->GetComponent<AmbientLight>(), nullptr);
        for (const Light* light : theme->light->GetComponentsInChildren<Light>())
            EXPECT_FALSE(light->shadows);
    }
}

}  // namespace
}  // namespace grue
