#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace grue {

// The store the game writes through. A write that fails (a read-only file, a full disk, a lock
// held by another process) must not stop what the game was doing: it is logged as a warning once
// and remembered, and the game goes on. Every record is written whole, so the next write of a
// record brings it up to date again, and the first write that succeeds clears the problem.
class ResilientStore final : public KeyValueStore {
public:
    explicit ResilientStore(std::unique_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}

    std::optional<std::string> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

    // Why the last write failed; empty while writes succeed.
    const std::optional<std::string>& writeProblem() const { return writeProblem_; }
    // Counts the times writes started failing, so a screen can tell the player of each new problem.
    int problemCount() const { return problemCount_; }

private:
    template <class Write>
    void Guard(Write write);

    std::unique_ptr<KeyValueStore> inner_;
    std::optional<std::string> writeProblem_;
    int problemCount_ = 0;
};

}  // namespace grue
