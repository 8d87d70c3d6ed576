#pragma once

#include "platform/core/Component.h"

namespace grue {

// Dissolves a widget and everything under it away: its rectangle is cut into a grid of cells,
// each with a noise threshold, and a cell vanishes once the dissolve's progress passes its
// threshold, so the widget crumbles over `duration` seconds of frame time.
class UIDissolve : public Cloneable<UIDissolve> {
public:
    float duration = 1.0f;
    int columns = 12;
    int rows = 4;

    // Starts from a whole widget.
    void Play();
    void Update() override;

    bool playing() const { return playing_; }
    // 0 whole, 1 gone.
    float progress() const { return progress_; }
    // The threshold of a cell in [0, 1): the same for a cell every frame, scattered between cells.
    float Threshold(int column, int row) const;

private:
    bool playing_ = false;
    float progress_ = 0.0f;
};

}  // namespace grue
