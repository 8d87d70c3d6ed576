#pragma once

namespace grue {

// Paints the language-dependent pictures (buttons and logos that carry words) in every locale and
// registers each under the name the asset table gives its code. Pictures already registered are
// kept, so a reloaded scene costs nothing.
void RegisterLocalizedPictures();

}  // namespace grue
