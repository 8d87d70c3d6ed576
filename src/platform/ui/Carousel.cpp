/*
 * Lays out a row of cells from one scroll offset, which drags and the timed snap both write
 * through SetScroll. Selecting stores the index, reports it and then starts the snap, which Update
 * advances frame by frame. Beginning a drag stops a running snap; ending it selects the nearest
 * cell, or snaps back if that cell is already selected.
 */
#include "platform/ui/Carousel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UIRect.h"

namespace grue {

void Carousel::Fill(int count, const std::function<void(SceneObject& cell, int index)>& setUp) {
    if (!cellTemplate) throw std::logic_error("Carousel has no cell template");
    Engine& engine = Engine::Current();
    for (auto& cell : cells_) {
        if (SceneObject* old = cell.get()) {
            // Out of sight and out of reach at once; gone at the end of the frame.
            old->SetActive(false);
            engine.Destroy(old);
        }
    }
    cells_.clear();
    for (int i = 0; i < count; ++i) {
        SceneObject* cell = engine.Instantiate(*cellTemplate, gameObject());
        cells_.emplace_back(cell);
        if (setUp) setUp(*cell, i);
    }
    // Set directly, so clearing the selection does not invoke onSelectionChanged.
    selected_ = -1;
    snapping_ = false;
    SetScroll(0.0f);
}

void Carousel::SelectCell(int index) {
    if (index < 0 || index >= cellCount() || index == selected_) return;
    Select(index);
}

SceneObject* Carousel::GetCell(int index) const {
    return index >= 0 && index < cellCount() ? cells_[index].get() : nullptr;
}

void Carousel::Update() {
    if (!snapping_) return;
    snapTime_ += Engine::Current().clock().deltaTime();
    // Capped at 1, so a long frame ends on the target instead of running past it.
    float t = std::min(snapTime_ / kSnapSeconds, 1.0f);
    SetScroll(snapFrom_ + (snapTo_ - snapFrom_) * EaseValue(Ease::OutCubic, t));
    if (t >= 1.0f) snapping_ = false;
}

void Carousel::OnBeginDrag(const PointerEvent&) {
    snapping_ = false;
}

void Carousel::OnDrag(const PointerEvent& e) {
    // Finger movement comes in screen pixels and the scroll is in canvas units: at a scale of 2, a
    // move of 30 pixels left adds 15 to the scroll.
    float pixelsPerUnit = gameObject()->lossyScale().x;
    if (pixelsPerUnit <= 0.0f) return;
    // The row follows the finger: moving it left brings later cells in.
    float last = std::max(0, cellCount() - 1) * cellSpacing;
    SetScroll(std::clamp(scroll_ - e.delta.x / pixelsPerUnit, 0.0f, last));
}

void Carousel::OnEndDrag(const PointerEvent&) {
    if (cellCount() == 0 || cellSpacing <= 0.0f) return;
    // With a spacing of 400, a scroll of 650 gives 1.625 and picks cell 2, if the row has one.
    int nearest = std::clamp(static_cast<int>(std::lround(scroll_ / cellSpacing)), 0, cellCount() - 1);
    if (nearest != selected_) {
        Select(nearest);
    } else {
        SnapTo(nearest);
    }
}

void Carousel::OnPointerClick(const PointerEvent& e) {
    // Uses the place where the finger went down, not where it came up.
    int cell = CellAt(e.pressPosition);
    if (cell < 0) return;
    SelectCell(cell);
    onCellTapped.Invoke(cell);
}

void Carousel::Select(int index) {
    selected_ = index;
    // Listeners already see the new index, but the row has not started moving yet.
    onSelectionChanged.Invoke(index);
    SnapTo(index);
}

void Carousel::SnapTo(int index) {
    float target = index * cellSpacing;
    if (!isActiveAndEnabled()) {
        // A hidden carousel has no frames to animate in: it shows the cell when it comes back.
        snapping_ = false;
        SetScroll(target);
        return;
    }
    snapping_ = true;
    snapFrom_ = scroll_;
    snapTo_ = target;
    snapTime_ = 0.0f;
}

void Carousel::SetScroll(float scroll) {
    scroll_ = scroll;
    for (int i = 0; i < cellCount(); ++i) {
        SceneObject* cell = cells_[i].get();
        // A cell whose reference is empty or that has no UIRect is skipped and keeps its index, so
        // the others stay in place.
        if (auto* rect = cell ? cell->GetComponent<UIRect>() : nullptr) {
            rect->anchoredPosition.x = i * cellSpacing - scroll_;
        }
    }
}

int Carousel::CellAt(glm::vec2 screenPoint) const {
    for (int i = 0; i < cellCount(); ++i) {
        SceneObject* cell = cells_[i].get();
        auto* rect = cell ? cell->GetComponent<UIRect>() : nullptr;
        // Where cells overlap, the lowest index wins.
        if (rect && cell->activeInHierarchy() && rect->screenRect().Contains(screenPoint)) return i;
    }
    return -1;
}

}  // namespace grue
