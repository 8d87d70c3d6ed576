/*
 * Counts deaths from the play status and turns a gallery visit into touches: one choice, then the
 * back button. VisitStarted must come before each visit's first NextTouch, since nothing else
 * rearms the choice.
 */
#include "bot/AutoPlayerGallery.h"

#include "gacha/SkinSceneUIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITree.h"

namespace grue {

void AutoPlayerGallery::Observe(PlayStatus status) {
    // Only the change into Dead counts, so Dead, Dead, Init, Dead adds two.
    if (status == PlayStatus::Dead && lastStatus_ != PlayStatus::Dead) ++deathsSinceVisit_;
    lastStatus_ = status;
}

void AutoPlayerGallery::VisitStarted() {
    deathsSinceVisit_ = 0;
    chosen_ = false;
}

AutoPlayerGallery::Touch AutoPlayerGallery::NextTouch() {
    if (chosen_) return {std::nullopt, "BackButton"};
    chosen_ = true;
    if (auto cell = NextOwnedCell()) return {cell, {}};
    return {std::nullopt, "NormalTab"};
}

// The cell right of the chosen one, when it holds a Grue the player owns.
std::optional<glm::vec2> AutoPlayerGallery::NextOwnedCell() {
    const SkinSceneUIManager* screen = SkinSceneUIManager::Instance;
    if (!screen) return std::nullopt;
    for (const auto& view : screen->scrollViews) {
        const Carousel* carousel = view.scrollView.get();
        if (!carousel || !carousel->gameObject()->activeInHierarchy()) continue;
        SceneObject* cell = carousel->GetCell(carousel->selectedIndex() + 1);
        const auto* face = cell ? cell->GetComponent<SkinCell>() : nullptr;
        // The first active carousel decides alone: with index 2 selected, a missing or locked cell
        // 3 ends the search, and NextTouch falls back to the normal tab.
        if (!face || face->item.locked) return std::nullopt;
        UITree::Layout();
        return cell->GetComponent<UIRect>()->screenRect().center();
    }
    return std::nullopt;
}

}  // namespace grue
