/*
 * Builds the walkable nav mesh in a box around the character and renews it as the character moves.
 * Start registers one data object per surface, fills them before it returns, then starts a polling
 * coroutine that asks for background rebuilds. Surfaces, WalkAreaDatas and the per-surface maps
 * share one index, so the list of surfaces must not grow after Start.
 */
#include "creatures/AreaFloorBaker.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMesh.h"
#include "player/Player.h"

namespace grue {

void AreaFloorBaker::Start() {
    NavMesh::RemoveAllNavMeshData();
    WalkAreaDatas.clear();
    for (int i = 0; i < static_cast<int>(Surfaces.size()); ++i) {
        auto data = std::make_shared<NavMeshData>(Surfaces[i].agentTypeID());
        WalkAreaDatas.push_back(data);
        // Registered while still empty: later builds fill this same object, so it is added just
        // once.
        NavMesh::AddNavMeshData(data);
        SourcesPerSurface[i].clear();
        MarkupsPerSurface[i].clear();
        ModifiersPerSurface[i].clear();
    }
    BuildWalkArea(false);
    StartCoroutine(CheckMovement());
}

glm::vec3 AreaFloorBaker::CharacterPosition() const {
    // Where the character is: its skin model, which hops and rides, not the root that stays behind.
    return Player && Player->m_transform ? Player->m_transform->position() : gameObject()->position();
}

void AreaFloorBaker::CollectMarkups(int i) {
    const NavMeshSurface& surface = Surfaces[i];
    auto& modifiers = ModifiersPerSurface[i];
    if (surface.collectObjects == CollectObjects::Children) {
        if (modifiers.empty()) modifiers = gameObject()->GetComponentsInChildren<NavMeshModifier>();
    } else {
        modifiers = Engine::Current().FindObjectsOfType<NavMeshModifier>();
    }
    for (const NavMeshModifier* m : modifiers) {
        // The layer number picks a bit of the mask: layer 3 tests the value 8.
        if (!(surface.layerMask & (1 << m->gameObject()->layer)) || !m->AffectsAgentType(surface.agentTypeID())) {
            continue;
        }
        MarkupsPerSurface[i].push_back({m->gameObject(), m->overrideArea, m->area, m->ignoreFromBuild});
    }
}

void AreaFloorBaker::BuildWalkArea(bool Async) {
    Bounds box{CharacterPosition(), WalkAreaSize};
    for (int i = 0; i < static_cast<int>(Surfaces.size()); ++i) {
        const NavMeshSurface& surface = Surfaces[i];
        // Markups are gathered only while the list is empty, so a surface that has found some
        // reuses them in later rebuilds.
        if (MarkupsPerSurface[i].empty()) CollectMarkups(i);
        auto& sources = SourcesPerSurface[i];
        // Without CacheSources the geometry is gathered afresh for each build; with it, the first
        // non-empty list is kept, even after the box has moved.
        if (!CacheSources || sources.empty()) {
            sources = surface.collectObjects == CollectObjects::Children
                          ? CollectSources(gameObject(), surface.layerMask, surface.defaultArea, MarkupsPerSurface[i])
                          : CollectSources(box, surface.layerMask, surface.defaultArea, MarkupsPerSurface[i]);
        }
        if (!Async) {
            UpdateNavMeshData(*WalkAreaDatas[i], surface.buildSettings, sources, box);
            if (OnWalkAreaUpdate.hasListeners()) OnWalkAreaUpdate.Invoke(box);
            continue;
        }
        // The baker may be gone by the time the worker finishes; the completion then does nothing.
        UpdateNavMeshDataAsync(WalkAreaDatas[i], surface.buildSettings, sources, box,
                               [self = Ref<AreaFloorBaker>(this)] {
                                   if (auto* baker = self.get()) baker->HandleWalkAreaUpdate();
                               });
    }
}

void AreaFloorBaker::HandleWalkAreaUpdate() {
    if (OnWalkAreaUpdate.hasListeners()) OnWalkAreaUpdate.Invoke({WorldAnchor, WalkAreaSize});
}

Routine AreaFloorBaker::CheckMovement() {
    for (;;) {
        glm::vec3 position = CharacterPosition();
        // With the default sizes the box reaches 10 each way, so a drift of 3 still leaves about 7
        // ahead while the rebuild runs.
        if (glm::distance(WorldAnchor, position) > MovementThreshold) {
            BuildWalkArea(true);
            WorldAnchor = position;
        }
        co_await Wait::Seconds(UpdateRate);
    }
}

}  // namespace grue
