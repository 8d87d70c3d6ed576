#pragma once

#include <filesystem>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace grue {

// The key-value store on disk: one SQLite table kv(key, value) in WAL mode. Each write is its own
// transaction, synchronous FULL, so a save that returned survives a crash or a power cut.
class SqliteStore final : public KeyValueStore {
public:
    // Opens (creating if needed) the database file; throws std::runtime_error with a short message.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;

private:
    void Exec(const char* sql);
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
};

}  // namespace grue
