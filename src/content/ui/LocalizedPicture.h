#pragma once

#include <string>

#include "platform/core/Component.h"

namespace grue {

// Shows, on the picture of its object, the picture the asset table names for its code in the
// selected language, and follows every change of language. With a pressed code, the button on
// the object shows that picture while it is held.
class LocalizedPicture : public Cloneable<LocalizedPicture> {
public:
    std::string imageCode;
    std::string pressedImageCode;

    void OnEnable() override { Apply(); }
    void Update() override;

private:
    void Apply();

    std::string shownLocale_;
};

}  // namespace grue
