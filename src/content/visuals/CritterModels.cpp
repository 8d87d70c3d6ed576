#include "content/visuals/CritterModels.h"

#include <memory>
#include <string>

#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "content/visuals/VoxelModel.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

// Voxels of 0.08: a creature fills its 0.8 x 1 x 0.8 box as the strip's other creatures do.
constexpr float kVoxel = 0.08f;
// Bodies stand by their centres, half a unit up; looks by their feet.
constexpr float kFeetY = -0.5f;

const glm::vec4 kWhite{0.98f, 0.98f, 0.96f, 1.0f};
const glm::vec4 kDark{0.1f, 0.08f, 0.12f, 1.0f};
const glm::vec4 kGlare{0.98f, 0.25f, 0.12f, 1.0f};
const glm::vec4 kSteam{0.95f, 0.3f, 0.2f, 1.0f};

// The three creatures' colours in one theme.
struct CritterColours {
    glm::vec4 brute;      // the Direrav's hide
    glm::vec4 horn;       // and its horns and claws
    glm::vec4 walker;     // the Seventeen's body
    glm::vec4 moon;       // the Moon's face
    glm::vec4 moonShade;  // its craters
};

CritterColours ColoursOf(MonsterStyle style) {
    switch (style) {
        case MonsterStyle::Mushroom:  // a slate rock troll among the greens, an orange walker, a pale moon
            return {{0.42f, 0.46f, 0.6f, 1.0f},
                    {0.92f, 0.86f, 0.7f, 1.0f},
                    {0.96f, 0.58f, 0.2f, 1.0f},
                    {0.98f, 0.93f, 0.58f, 1.0f},
                    {0.86f, 0.78f, 0.44f, 1.0f}};
        case MonsterStyle::Scorpion:  // a sandstone ogre, a teal walker, a harvest moon
            return {{0.78f, 0.52f, 0.32f, 1.0f},
                    {0.36f, 0.22f, 0.14f, 1.0f},
                    {0.2f, 0.66f, 0.68f, 1.0f},
                    {0.98f, 0.66f, 0.3f, 1.0f},
                    {0.86f, 0.5f, 0.22f, 1.0f}};
        case MonsterStyle::Yeti:  // an ice ogre, a plum walker, a frost moon
            return {{0.62f, 0.8f, 0.94f, 1.0f},
                    {0.22f, 0.3f, 0.5f, 1.0f},
                    {0.72f, 0.3f, 0.6f, 1.0f},
                    {0.84f, 0.9f, 1.0f, 1.0f},
                    {0.66f, 0.74f, 0.9f, 1.0f}};
    }
    return ColoursOf(MonsterStyle::Mushroom);
}

SceneObject& Attach(SceneObject& parent, std::shared_ptr<SceneObject> child, const glm::vec3& at) {
    child->localPosition = at;
    child->SetParent(&parent, false);
    return *child;
}

// An empty joint at `at` with the part's voxels hanging below it (or standing on it, `hang` < 0).
SceneObject& AddJoint(SceneObject& parent, const char* name, const glm::vec3& at, const VoxelGrid& part,
                      float hang) {
    SceneObject& joint = Attach(parent, SceneObject::Create(name), at);
    Attach(joint, MakeVoxelModel(std::string(name) + "Voxels", part), {0.0f, -hang, 0.0f});
    return joint;
}

// Two eyes on the front face at row y.
void Eyes(PropCanvas& c, int y, int z, const glm::vec4& iris) {
    c.Set({3, y, z}, kWhite);
    c.Set({4, y, z}, iris);
    c.Set({6, y, z}, kWhite);
    c.Set({5, y, z}, iris);
}

VoxelGrid BruteBody(const CritterColours& k) {
    PropCanvas c({10, 12, 10}, kVoxel);
    c.Box({2, 0, 3}, {3, 2, 6}, Shade(k.brute, 0.8f));
    c.Box({6, 0, 3}, {7, 2, 6}, Shade(k.brute, 0.8f));
    c.Box({1, 3, 2}, {8, 8, 7}, k.brute);
    c.Box({2, 9, 3}, {7, 11, 7}, k.brute);
    // A jutting jaw, a heavy brow and two horns curling up from the temples.
    c.Box({3, 8, 8}, {6, 9, 8}, Shade(k.brute, 0.9f));
    c.Set({3, 9, 9}, kWhite);
    c.Set({6, 9, 9}, kWhite);
    Eyes(c, 10, 8, kGlare);
    c.Box({3, 11, 8}, {6, 11, 8}, Shade(k.brute, 0.7f));
    c.Box({1, 10, 5}, {1, 11, 6}, k.horn);
    c.Box({8, 10, 5}, {8, 11, 6}, k.horn);
    c.Box({0, 11, 5}, {0, 11, 6}, k.horn);
    c.Box({9, 11, 5}, {9, 11, 6}, k.horn);
    c.Recolour(Shade(k.brute, 0.88f), [](glm::ivec3 p) { return p.z < 8 && VoxelHash(p) % 5 == 0; });
    return c.grid();
}

VoxelGrid BruteArm(const CritterColours& k) {
    PropCanvas c({2, 6, 2}, kVoxel);
    c.Box({0, 1, 0}, {1, 5, 1}, Shade(k.brute, 0.92f));
    c.Box({0, 0, 0}, {1, 0, 1}, k.horn);  // claws
    return c.grid();
}

// A 3 x 5 figure of the number seventeen on the front face, its lowest row at y.
void NumberSeventeen(PropCanvas& c, int y, int z) {
    for (int i = 0; i < 5; ++i) c.Set({2, y + i, z}, kWhite);  // 1
    c.Set({1, y + 3, z}, kWhite);
    for (int x = 4; x <= 7; ++x) c.Set({x, y + 4, z}, kWhite);  // 7
    c.Set({7, y + 3, z}, kWhite);
    c.Set({6, y + 2, z}, kWhite);
    c.Set({5, y + 1, z}, kWhite);
    c.Set({5, y, z}, kWhite);
}

VoxelGrid WalkerBody(const CritterColours& k) {
    PropCanvas c({10, 12, 10}, kVoxel);
    c.Box({1, 3, 2}, {8, 10, 7}, k.walker);
    c.Box({2, 3, 8}, {7, 9, 8}, Shade(k.walker, 1.1f));
    NumberSeventeen(c, 3, 8);  // over the belly, below the eyes
    // The 1 and the 7 leave the upper corners free for a wide-eyed stare.
    c.Set({3, 10, 8}, kWhite);
    c.Set({6, 10, 8}, kWhite);
    c.Set({3, 10, 9}, kDark);
    c.Set({6, 10, 9}, kDark);
    c.Box({4, 11, 4}, {5, 11, 5}, Shade(k.walker, 0.7f));  // a stub of an antenna
    return c.grid();
}

VoxelGrid WalkerLeg(const CritterColours& k) {
    PropCanvas c({2, 3, 3}, kVoxel);
    c.Box({0, 1, 1}, {1, 2, 1}, Shade(k.walker, 0.7f));
    c.Box({0, 0, 0}, {1, 0, 2}, kDark);  // a boot
    return c.grid();
}

VoxelGrid SteamPuff() {
    PropCanvas c({4, 3, 2}, kVoxel);
    c.Box({1, 0, 0}, {2, 1, 1}, kSteam);
    c.Set({0, 2, 0}, kSteam);
    c.Set({3, 2, 1}, kSteam);
    return c.grid();
}

// Paints the frontmost voxel of the column at (x, y), where a round face has its surface.
void PaintFront(PropCanvas& c, int x, int y, const glm::vec4& colour) {
    for (int z = c.size().z - 1; z >= 0; --z) {
        if (c.Filled({x, y, z})) {
            c.Set({x, y, z}, colour);
            return;
        }
    }
}

// The Moon is a ball of ten voxels cut at its mouth: the crown above, the jaw below.
constexpr int kMouthRow = 4;
constexpr float kMoonRadius = 4.9f;

VoxelGrid MoonCrown(const CritterColours& k) {
    PropCanvas ball({10, 10, 10}, kVoxel);
    ball.Ball({5.0f, 5.0f, 5.0f}, kMoonRadius, k.moon);
    ball.Recolour(k.moonShade, [](glm::ivec3 p) { return p.z < 8 && VoxelHash(p) % 7 == 0; });
    PropCanvas c({10, 10 - kMouthRow, 10}, kVoxel);
    for (int y = kMouthRow; y < 10; ++y)
        for (int z = 0; z < 10; ++z)
            for (int x = 0; x < 10; ++x) {
                if (ball.Filled({x, y, z})) c.Set({x, y - kMouthRow, z}, k.moon);
            }
    c.Recolour(k.moonShade, [](glm::ivec3 p) { return p.z < 7 && VoxelHash(p) % 6 == 0; });
    // Sleepy eyes, and a row of fangs along the upper lip.
    for (int x : {2, 3, 6, 7}) PaintFront(c, x, 2, kDark);
    for (int x = 2; x <= 7; x += 2) PaintFront(c, x, 0, kWhite);
    return c.grid();
}

VoxelGrid MoonJaw(const CritterColours& k) {
    PropCanvas c({10, kMouthRow, 10}, kVoxel);
    for (int y = 0; y < kMouthRow; ++y)
        for (int z = 0; z < 10; ++z)
            for (int x = 0; x < 10; ++x) {
                glm::vec3 d = glm::vec3(x, y, z) + 0.5f - glm::vec3(5.0f);
                if (glm::dot(d, d) <= kMoonRadius * kMoonRadius) c.Set({x, y, z}, Shade(k.moon, 0.92f));
            }
    c.Box({3, kMouthRow - 1, 3}, {6, kMouthRow - 1, 7}, kGlare);  // the inside of the mouth
    for (int x = 3; x <= 7; x += 2) PaintFront(c, x, kMouthRow - 1, kWhite);
    return c.grid();
}

}  // namespace

void DressDirerav(SceneObject& direrav, MonsterStyle style) {
    CritterColours k = ColoursOf(style);
    SceneObject& look = Attach(direrav, MakeVoxelModel("Look", BruteBody(k)), {0.0f, kFeetY, 0.0f});
    // Shoulders at the top of the trunk, on its sides; the arms hang their length below.
    const float shoulderY = 8.0f * kVoxel;
    const float armLength = 6.0f * kVoxel;
    for (float side : {-1.0f, 1.0f}) {
        AddJoint(look, side < 0.0f ? "ArmL" : "ArmR", {side * 4.0f * kVoxel, shoulderY, 0.4f * kVoxel},
                 BruteArm(k), armLength);
    }
}

void DressSeventeen(SceneObject& seventeen, MonsterStyle style) {
    CritterColours k = ColoursOf(style);
    SceneObject& look = Attach(seventeen, MakeVoxelModel("Look", WalkerBody(k)), {0.0f, kFeetY, 0.0f});
    const float hipY = 3.0f * kVoxel;
    for (float side : {-1.0f, 1.0f}) {
        AddJoint(look, side < 0.0f ? "LegL" : "LegR", {side * 1.8f * kVoxel, hipY, 0.0f}, WalkerLeg(k), hipY);
    }
    SceneObject& steam = Attach(look, SceneObject::Create("Steam"), {0.0f, 12.0f * kVoxel, 0.0f});
    Attach(steam, MakeVoxelModel("SteamVoxels", SteamPuff()), glm::vec3(0.0f));
    steam.localScale = glm::vec3(0.0f);
}

void DressMoon(SceneObject& moon, MonsterStyle style) {
    CritterColours k = ColoursOf(style);
    SceneObject& look = Attach(moon, SceneObject::Create("Look"), {0.0f, kFeetY, 0.0f});
    const float mouthY = kMouthRow * kVoxel;
    Attach(look, MakeVoxelModel("Crown", MoonCrown(k)), {0.0f, mouthY, 0.0f});
    // The jaw hinges at the back of the mouth, so it drops open at the front.
    const float hingeZ = -4.0f * kVoxel;
    SceneObject& jaw = Attach(look, SceneObject::Create("Jaw"), {0.0f, mouthY, hingeZ});
    Attach(jaw, MakeVoxelModel("JawVoxels", MoonJaw(k)), {0.0f, -mouthY, -hingeZ});
}

}  // namespace grue
