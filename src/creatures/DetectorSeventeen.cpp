#include "creatures/DetectorSeventeen.h"

#include "creatures/Seventeen.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/Nearest.h"

namespace grue {

// Rows are one unit apart along x: two Seventeens share a row when their x rounds to the same
// row, however their positions drifted in the last digits.
void DetectorSeventeen::OnTriggerEnter(Collider& other) {
    SceneObject* object = other.gameObject();
    if (!seventeen || !object || !object->GetComponent<Seventeen>()) return;
    if (Nearest(object->position().x) != Nearest(seventeen->gameObject()->position().x)) return;
    seventeen->Rotate();
}

}  // namespace grue
