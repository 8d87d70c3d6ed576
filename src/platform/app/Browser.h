#pragma once

#include <functional>
#include <string>

namespace grue {

// Opens web addresses in the desktop's browser.
class Browser {
public:
    // True when the address was handed over.
    using Opener = std::function<bool(const std::string& url)>;

    // A warning names the address when the desktop cannot open it.
    static void Open(const std::string& url);
    // Tests and headless runs put their own opener in, so that nothing leaves the process; an
    // empty opener (and the global reset) brings back the desktop's.
    static void SetOpener(Opener opener);
};

}  // namespace grue
