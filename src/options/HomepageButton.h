#pragma once

#include <string>

#include "platform/core/Component.h"

namespace grue {

// Opens the maker's home page in the desktop's browser.
class HomepageButton : public Cloneable<HomepageButton> {
public:
    std::string homePageUrl;

    // The click handler the scene binds to the button.
    void OnClick();
};

}  // namespace grue
