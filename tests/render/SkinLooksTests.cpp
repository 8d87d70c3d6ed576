#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/skins/GrueFigure.h"
#include "content/skins/SkinCatalogue.h"
#include "content/skins/SkinLooks.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/PlayerSkinTemplates.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The hop capsule every figure must fit: radius 0.4 and 1 tall, standing on the pivot. Voxel
// centres may sit a little outside the round (a voxel is 1/16 unit; corners of a blocky body
// poke out of any circle).
constexpr float kCapsuleRadius = 0.4f;
constexpr float kCapsuleHeight = 1.0f;
constexpr float kVoxelSlack = 0.03f;

struct Voxel {
    glm::vec3 centre;
    glm::vec4 colour;
};

std::vector<Voxel> Voxels(const VoxelGrid& grid) {
    std::vector<Voxel> voxels;
    glm::ivec3 size = grid.size();
    for (int y = 0; y < size.y; ++y)
        for (int z = 0; z < size.z; ++z)
            for (int x = 0; x < size.x; ++x) {
                std::uint8_t index = grid.At({x, y, z});
                if (!index) continue;
                glm::vec3 cell = glm::vec3(x, y, z) + 0.5f - glm::vec3(size.x * 0.5f, 0.0f, size.z * 0.5f);
                voxels.push_back({cell * grid.voxelSize(), grid.colour(index)});
            }
    return voxels;
}

bool IsSpecial(PlayerSkin skin) {
    return static_cast<int>(skin) >= 200;
}

TEST(SkinLooks, EveryFigureStandsOnItsFeetInsideTheHopCapsule) {
    for (const auto& member : EnumMembers<PlayerSkin>()) {
        SCOPED_TRACE(std::string(member.name));
        GrueFigure figure = BuildGrueFigure(SkinRecipe(member.value));
        auto voxels = Voxels(figure.body);
        auto glowing = Voxels(figure.glow);
        voxels.insert(voxels.end(), glowing.begin(), glowing.end());
        ASSERT_FALSE(voxels.empty());
        float lowest = kCapsuleHeight;
        for (const Voxel& v : voxels) {
            lowest = std::min(lowest, v.centre.y);
            EXPECT_LE(std::hypot(v.centre.x, v.centre.z), kCapsuleRadius + kVoxelSlack)
                << v.centre.x << "," << v.centre.z;
            EXPECT_LT(v.centre.y, kCapsuleHeight);
        }
        // The pivot is at the feet: the bottom row is filled.
        EXPECT_LT(lowest, figure.body.voxelSize());
    }
}

// A player tells skins apart by colour and shape: no two figures are the same, and the body
// colours are nearly all different.
TEST(SkinLooks, EverySkinLooksDifferent) {
    std::set<std::vector<std::tuple<float, float, float, float, float, float, float>>> figures;
    std::set<std::tuple<float, float, float>> bodyColours;
    for (const auto& member : EnumMembers<PlayerSkin>()) {
        const GrueRecipe& recipe = SkinRecipe(member.value);
        bodyColours.insert({recipe.body.r, recipe.body.g, recipe.body.b});
        std::vector<std::tuple<float, float, float, float, float, float, float>> cells;
        for (const Voxel& v : Voxels(BuildGrueFigure(recipe).body)) {
            cells.emplace_back(v.centre.x, v.centre.y, v.centre.z, v.colour.r, v.colour.g, v.colour.b,
                               v.colour.a);
        }
        EXPECT_TRUE(figures.insert(cells).second) << member.name << " looks like another skin";
    }
    EXPECT_GE(bodyColours.size(), 50u);
}

// The seven special Grues are unmistakable: they all shine, and each is built of more voxels
// than the normal and season Grues on average.
TEST(SkinLooks, SpecialGruesShineAndOutsizeTheOthers) {
    double ordinaryVoxels = 0.0;
    int ordinary = 0;
    std::vector<std::size_t> special;
    for (const auto& member : EnumMembers<PlayerSkin>()) {
        GrueFigure figure = BuildGrueFigure(SkinRecipe(member.value));
        std::size_t count = Voxels(figure.body).size() + Voxels(figure.glow).size();
        if (IsSpecial(member.value)) {
            EXPECT_FALSE(Voxels(figure.glow).empty()) << member.name;
            special.push_back(count);
        } else {
            ordinaryVoxels += static_cast<double>(count);
            ++ordinary;
        }
    }
    ASSERT_EQ(special.size(), 7u);
    for (std::size_t count : special) EXPECT_GT(static_cast<double>(count), ordinaryVoxels / ordinary);
}

// Each skin template shows its own look, glowing parts with an emissive material.
TEST(SkinLooks, SkinTemplatesWearTheirLooks) {
    testing::TestEngine t;
    RegisterSkinTemplates();
    int templates = 0;
    for (const char* folder : {PlayerSkinTemplates::kNormalFolder, PlayerSkinTemplates::kSeasonFolder,
                               PlayerSkinTemplates::kSpecialFolder}) {
        for (const auto& skin : Resources::LoadAll(folder)) {
            SCOPED_TRACE(skin->name());
            ++templates;
            auto renderers = skin->GetComponentsInChildren<MeshRenderer>();
            ASSERT_FALSE(renderers.empty());
            bool glows = std::any_of(renderers.begin(), renderers.end(), [](MeshRenderer* r) {
                return glm::length(glm::vec3(r->material().GetColor(Material::kEmissionColor))) > 0.0f;
            });
            if (folder == std::string(PlayerSkinTemplates::kSpecialFolder)) {
                EXPECT_TRUE(glows);
            }
        }
    }
    EXPECT_EQ(templates, 56);
}

}  // namespace
}  // namespace grue
