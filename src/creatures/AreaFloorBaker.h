#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshModifier.h"
#include "platform/routine/Routine.h"

namespace grue {

class Player;

// Raised with the box of a finished rebuild.
class WalkAreaUpdatedEvent {
public:
    void AddListener(std::function<void(const Bounds&)> listener) { listeners_.push_back(std::move(listener)); }
    bool hasListeners() const { return !listeners_.empty(); }
    void Invoke(const Bounds& bounds) const {
        for (const auto& listener : listeners_) listener(bounds);
    }

private:
    std::vector<std::function<void(const Bounds&)>> listeners_;
};

// Keeps the creatures' walkable area under the character. The strip is made and trimmed as the
// character hops, so the area is built in a box around the character at the start and rebuilt in
// the background whenever the character has moved far enough from where the last one was centred.
class AreaFloorBaker : public Cloneable<AreaFloorBaker, Component> {
public:
    std::vector<NavMeshSurface> Surfaces;
    Ref<grue::Player> Player;
    float UpdateRate = 0.1f;
    float MovementThreshold = 3.0f;
    glm::vec3 WalkAreaSize{20.0f, 20.0f, 20.0f};
    bool CacheSources = false;
    WalkAreaUpdatedEvent OnWalkAreaUpdate;
    glm::vec3 WorldAnchor{0.0f};
    std::vector<std::shared_ptr<NavMeshData>> WalkAreaDatas;
    std::map<int, std::vector<NavMeshBuildSource>> SourcesPerSurface;
    std::map<int, std::vector<NavMeshBuildMarkup>> MarkupsPerSurface;
    std::map<int, std::vector<NavMeshModifier*>> ModifiersPerSurface;

    void BuildWalkArea(bool Async);

protected:
    void Start() override;

private:
    glm::vec3 CharacterPosition() const;
    void CollectMarkups(int i);
    void HandleWalkAreaUpdate();
    Routine CheckMovement();
};

}  // namespace grue
