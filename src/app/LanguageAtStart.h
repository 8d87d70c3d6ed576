#pragma once

#include <string>

namespace grue {

class KeyValueStore;

// The language the game will show once its save is loaded ("JPN", "ENG", "CHS", "CHT"), read
// before the engine starts so the interface's font can be built for it beside the window: the
// saved one, else a first launch's (the system's). A damaged save gives the first launch's too;
// the game itself reports that when it loads.
std::string LanguageAtStart(const KeyValueStore& store);

}  // namespace grue
