/*
 * Builds the debug canvas, switched off, and gives its Canvas to the play screen's manager, which
 * needs it to show the panel later.
 */
#include "content/ui/DebugCanvas.h"

#include "content/ui/UIWidgets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "player/PlaySceneUIManager.h"
#include "services/DebugPanel.h"

namespace grue {
namespace {

// Above every other screen of the play scene.
constexpr int kSortOrder = 50;

}  // namespace

std::shared_ptr<SceneObject> BuildDebugCanvas(PlaySceneUIManager& manager) {
    auto root = UIWidgets::MakeCanvas("DebugCanvas", kSortOrder);
    root->AddComponent<DebugPanel>();
    root->SetActive(false);
    // The manager receives the Canvas and not the root, so the caller has to keep the returned
    // root.
    manager.debugCanvas = root->GetComponent<Canvas>();
    return root;
}

}  // namespace grue
