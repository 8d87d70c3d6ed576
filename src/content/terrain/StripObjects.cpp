#include "content/terrain/StripObjects.h"

#include "content/terrain/StripBodies.h"
#include "content/terrain/StripLooks.h"
#include "platform/core/SceneObject.h"
#include "player/KillPlayerOnTouch.h"
#include "world/MovingObject.h"

namespace grue {
namespace {

// Shapes, in cells. Objects are placed by their centre; rows' tops are at height 0.
constexpr float kLogWidth = 0.8f;
constexpr float kLogHeight = 0.4f;     // floats with its top level with the floors
constexpr float kVehicleWidth = 0.9f;  // a hair narrower than a row, so rows don't touch
constexpr float kCreatureSize = 0.8f;

std::shared_ptr<SceneObject> Tagged(std::string name, const char* tag) {
    auto object = SceneObject::Create(std::move(name));
    object->tag = tag;
    return object;
}

// The mark rows' characters dress by name, in the turns the strip gives them.
int MarkCharacterTurn(const std::string& name) {
    static const char* const kTurns[] = {"Villager", "Traveller", "Hermit"};
    for (int i = 0; i < 3; ++i) {
        if (name == kTurns[i]) return i;
    }
    return 0;
}

std::shared_ptr<SceneObject> MakeMover(std::string name, const char* tag, float speed, bool isLog) {
    auto object = Tagged(std::move(name), tag);
    auto* mover = object->AddComponent<MovingObject>();
    mover->speed = speed;
    mover->isLog = isLog;
    return object;
}

}  // namespace

std::shared_ptr<SceneObject> MakeLog(std::string name, int length, float speed) {
    auto log = MakeMover(std::move(name), "Log", speed, true);
    AddKinematicBox(*log, {kLogWidth, kLogHeight, static_cast<float>(length)});
    return log;
}

std::shared_ptr<SceneObject> MakeVehicle(std::string name, int length, float speed) {
    auto vehicle = MakeMover(std::move(name), "Enemy", speed, false);
    AddKinematicBox(*vehicle, {kVehicleWidth, 1.0f, static_cast<float>(length)});
    vehicle->AddComponent<KillPlayerOnTouch>()->causeOfDeath = CauseOfDeath::Flattened;
    return vehicle;
}

std::shared_ptr<SceneObject> MakeMarkCharacter(std::string name) {
    int turn = MarkCharacterTurn(name);
    auto npc = Tagged(std::move(name), "NPC");
    AddSolidBox(*npc, {kCreatureSize, 1.0f, kCreatureSize});
    DressMarkCharacter(*npc, turn);
    return npc;
}

}  // namespace grue
