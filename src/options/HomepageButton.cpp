/*
 * Each click hands the homePageUrl set on the component to Browser::Open.
 */
#include "options/HomepageButton.h"

#include "platform/app/Browser.h"

namespace grue {

void HomepageButton::OnClick() {
    Browser::Open(homePageUrl);
}

}  // namespace grue
