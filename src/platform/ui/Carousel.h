#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace grue {

class SceneObject;

// A horizontal row of cells, one centred at a time: a drag scrolls the row, and on release it
// snaps to the cell nearest the centre; a tap on a cell selects it. Cells are copies of the cell
// template placed under the carousel (their anchors should be the carousel's centre); how a cell
// looks is up to whoever fills it.
class Carousel : public Cloneable<Carousel, Selectable> {
public:
    static constexpr float kSnapSeconds = 0.35f;

    std::shared_ptr<SceneObject> cellTemplate;
    // Canvas units between the centres of neighbouring cells.
    float cellSpacing = 400.0f;
    // Every change of the selected index, by SelectCell, a tap or a drag.
    UIEvent<int> onSelectionChanged;
    // Every tap on a cell, selected or not.
    UIEvent<int> onCellTapped;

    // Replaces the cells with count copies of the template; setUp dresses cell i. Nothing is
    // selected afterwards and cell 0 is in the centre.
    void Fill(int count, const std::function<void(SceneObject& cell, int index)>& setUp);
    // Ignores an index outside the cells or equal to the selection; otherwise reports the new
    // selection and scrolls that cell to the centre (eased out over kSnapSeconds).
    void SelectCell(int index);

    int selectedIndex() const { return selected_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    SceneObject* GetCell(int index) const;
    // Canvas units; cell i is centred at i × cellSpacing.
    float scrollPosition() const { return scroll_; }

    void Update() override;

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void Select(int index);
    void SnapTo(int index);
    void SetScroll(float scroll);
    int CellAt(glm::vec2 screenPoint) const;

    std::vector<Ref<SceneObject>> cells_;
    int selected_ = -1;
    float scroll_ = 0.0f;
    bool snapping_ = false;
    float snapFrom_ = 0.0f;
    float snapTo_ = 0.0f;
    float snapTime_ = 0.0f;
};

}  // namespace grue
