/*
 * Holds the list of navigation areas in use, sharing their ownership, and finds one by agent kind.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>

#include "platform/core/Globals.h"

namespace grue {
namespace {

std::vector<std::shared_ptr<NavMeshData>>& Registered() {
    static std::vector<std::shared_ptr<NavMeshData>> data;
    return data;
}

const GlobalReset reset([] { Registered().clear(); });

}  // namespace

void NavMesh::AddNavMeshData(std::shared_ptr<NavMeshData> data) {
    // Null is dropped here because `DataFor` dereferences each entry.
    if (data) Registered().push_back(std::move(data));
}

void NavMesh::RemoveNavMeshData(const NavMeshData& data) {
    // Matches by address and removes repeated registrations too.
    std::erase_if(Registered(), [&](const auto& d) { return d.get() == &data; });
}

void NavMesh::RemoveAllNavMeshData() { Registered().clear(); }

// The earliest registered match wins; the caller gets no ownership.
NavMeshData* NavMesh::DataFor(int agentTypeID) {
    for (const auto& d : Registered()) {
        if (d->agentTypeID() == agentTypeID) return d.get();
    }
    return nullptr;
}

int NavMesh::count() { return static_cast<int>(Registered().size()); }

}  // namespace grue
