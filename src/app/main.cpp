/*
 * Runs the game on the parsed options, unless parsing yields an exit code.
 */
#include "app/GameRunner.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    grue::LaunchOptions options;
    if (auto exitCode = grue::ParseCommandLine(argc, argv, options)) return *exitCode;
    return grue::RunGame(options);
}
