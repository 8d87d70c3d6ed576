#pragma once

#include "app/LaunchOptions.h"

namespace grue {

// Runs the game as the command line asked; returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace grue
