#pragma once

#include "state/GameRecords.h"

namespace grue {

class KeyValueStore;

// The options the game will run with once its save is loaded, read before the engine starts: the
// interface's font is built for their language beside the window, and the window is made for
// their quality. Each is the saved one, else a first launch's (the system's language, the initial
// quality). A damaged save gives a first launch's too; the game itself reports that when it loads.
OptionData OptionsAtStart(const KeyValueStore& store);

}  // namespace grue
