#pragma once

#include <filesystem>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace grue {

// The key-value store on disk: one SQLite table kv(key, value) in WAL mode. Each write is its own
// transaction with synchronous NORMAL: a save that returned survives the game being killed; only
// a power cut can lose the last saves, and it never tears the store.
class SqliteStore final : public KeyValueStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens (creating if needed) the database file; throws std::runtime_error with a short message.
    // Read-only opens an existing store as it is, whatever its table looks like, and writes
    // nothing.
    explicit SqliteStore(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;

private:
    void Exec(const char* sql);
    // Steps a write statement; a failure throws, and until a write succeeds again the next
    // ones do not wait for a lock that another process holds.
    void StepWrite(sqlite3_stmt* statement, const char* what);
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    bool waitsForLock_ = true;
};

}  // namespace grue
