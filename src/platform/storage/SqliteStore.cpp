#include "platform/storage/SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace grue {
namespace {

// Resets a prepared statement however the step ends.
struct StatementUse {
    sqlite3_stmt* statement;
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    // Another copy of the game holding the file gets a short wait, not an instant failure.
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            Fail("prepare");
        }
    };
    prepare("SELECT value FROM kv WHERE key = ?1", &get_);
    prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            &set_);
    prepare("DELETE FROM kv WHERE key = ?1", &delete_);
    prepare("SELECT key FROM kv ORDER BY key", &keys_);
}

SqliteStore::~SqliteStore() {
    for (sqlite3_stmt* s : {get_, set_, delete_, keys_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

void SqliteStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(std::string("store: ") + message);
    }
}

void SqliteStore::Fail(const char* what) const {
    throw std::runtime_error(std::string("store ") + what + " failed: " + sqlite3_errmsg(db_));
}

std::optional<std::string> SqliteStore::Get(std::string_view key) const {
    StatementUse use{get_};
    BindText(get_, 1, key);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("read");
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
}

void SqliteStore::Set(std::string_view key, std::string_view value) {
    StatementUse use{set_};
    BindText(set_, 1, key);
    BindText(set_, 2, value);
    if (sqlite3_step(set_) != SQLITE_DONE) Fail("write");
}

void SqliteStore::Delete(std::string_view key) {
    StatementUse use{delete_};
    BindText(delete_, 1, key);
    if (sqlite3_step(delete_) != SQLITE_DONE) Fail("delete");
}

std::vector<std::string> SqliteStore::Keys() const {
    StatementUse use{keys_};
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0)));
    }
    if (rc != SQLITE_DONE) Fail("read");
    return keys;
}

}  // namespace grue
