#pragma once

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

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace grue
