#pragma once

#include "platform/core/Component.h"

namespace grue {

// A log or travelling enemy crossing its row along its own facing; it removes itself once it has
// passed the far end of the row.
class MovingObject : public Cloneable<MovingObject> {
public:
    float speed = 0.0f;  // units per second along the object's facing
    bool isMoving = true;
    bool isLog = false;  // the character can ride it

    void StartMoving() { isMoving = true; }
    // How far the object reaches along its travel on either side of its position, by its box.
    float HalfLength() const;

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool HasCrossedRow() const;
};

}  // namespace grue
