#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace grue {

class Engine;

struct RunFacts {
    long long frames = 0;
    double wallSeconds = 0.0;       // real time the run took
    double simulatedSeconds = 0.0;  // game time that passed
};

// The summary of a headless run, read by scenario checks and benchmarks; its members stay stable.
nlohmann::ordered_json BuildReport(Engine& engine, const RunFacts& facts);
// Writes the report to `file`, or prints it when there is no file. False (with a line on stderr)
// when it cannot be written.
bool WriteReport(const std::optional<std::filesystem::path>& file, const nlohmann::ordered_json& report);

}  // namespace grue
