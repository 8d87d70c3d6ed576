#pragma once

#include <cstddef>
#include <map>

#include "platform/storage/KeyValueStore.h"

namespace grue {

// The store for tests: same contract as the SQLite store, kept in memory.
class MemoryStore final : public KeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;

    // While set, writes fail with this reason, as a full disk or a locked file would.
    std::optional<std::string> failWrites;

    // How many times Set was called, so a test can see a write that changed nothing.
    std::size_t writes() const { return writes_; }

private:
    std::size_t writes_ = 0;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace grue
