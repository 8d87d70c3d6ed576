/*
 * A click deactivates the object that carries this component.
 */
#include "state/FullScreenImage.h"

#include "platform/core/SceneObject.h"

namespace grue {

void FullScreenImage::OnClick() {
    gameObject()->SetActive(false);
}

}  // namespace grue
