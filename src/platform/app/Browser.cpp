/*
 * Hands addresses to one opener shared by the whole process, which tests can replace.
 */
#include "platform/app/Browser.h"

#include <SDL_misc.h>

#include "platform/core/Globals.h"
#include "platform/core/Log.h"

namespace grue {
namespace {

bool OpenWithDesktop(const std::string& url) {
    // SDL_OpenURL returns 0 on success.
    return SDL_OpenURL(url.c_str()) == 0;
}

Browser::Opener& CurrentOpener() {
    static Browser::Opener opener = OpenWithDesktop;
    return opener;
}

const GlobalReset reset([] { Browser::SetOpener(nullptr); });

}  // namespace

void Browser::Open(const std::string& url) {
    if (!CurrentOpener()(url)) Log::Warning("Cannot open " + url + " in the browser");
}

void Browser::SetOpener(Opener opener) {
    // An empty function is swapped for the desktop opener here, so Open never calls an empty one.
    CurrentOpener() = opener ? std::move(opener) : OpenWithDesktop;
}

}  // namespace grue
