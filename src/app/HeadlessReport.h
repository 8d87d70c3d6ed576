#pragma once

#include <nlohmann/json.hpp>

namespace grue {

class Engine;

struct RunFacts {
    long long frames = 0;
    double wallSeconds = 0.0;       // real time the run took
    double simulatedSeconds = 0.0;  // game time that passed
};

// The summary of a headless run, read by scenario checks and benchmarks; its members stay stable.
nlohmann::ordered_json BuildReport(Engine& engine, const RunFacts& facts);

}  // namespace grue
