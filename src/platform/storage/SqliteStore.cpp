/*
 * Maps the store's calls onto four statements that are prepared once at opening and reused. A call
 * takes a StatementUse, binds its texts, steps, and copies any result out before the guard resets
 * the statement. Writes go through StepWrite, which reports errors through Fail and also decides
 * whether the next call may wait for a lock.
 */
#include "platform/storage/SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace grue {
namespace {

// Resets a prepared statement however the step ends.
struct StatementUse {
    sqlite3_stmt* statement;
    ~StatementUse() {
        // A statement left in the middle of a read would keep its read transaction open. Fail has
        // copied the error message by the time this runs, because the exception is built before
        // the stack unwinds.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A lock held by someone else (a database tool, a backup) gets this long before a write gives
// up: enough for a short transaction, short enough not to stall a frame.
constexpr int kLockWaitMs = 20;

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, Access access) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still hands back a handle. It holds the message, so the text is
        // copied before the handle is closed.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, kLockWaitMs);
    if (access == Access::ReadWrite) {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        // Must come before the statements are prepared, since preparing one fails when its table
        // does not exist.
        Exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    }
    auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            Fail("prepare");
        }
    };
    prepare("SELECT value FROM kv WHERE key = ?1", &get_);
    // SQLite allows NULL in a TEXT primary key, and Keys builds strings straight from the column
    // pointer, so such rows are left out here.
    prepare("SELECT key FROM kv WHERE key IS NOT NULL ORDER BY key", &keys_);
    // set_ and delete_ stay null, which is how Set and Delete know to refuse.
    if (access == Access::ReadOnly) return;
    prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            &set_);
    prepare("DELETE FROM kv WHERE key = ?1", &delete_);
}

SqliteStore::~SqliteStore() {
    // Statements go first, as sqlite3_close refuses a connection that still has some; finalizing a
    // null one does nothing.
    for (sqlite3_stmt* s : {get_, set_, delete_, keys_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

void SqliteStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        // Only the constructor calls Exec, and the destructor does not run when a constructor
        // throws, so the handle is closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(std::string("store: ") + message);
    }
}

void SqliteStore::StepWrite(sqlite3_stmt* statement, const char* what) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        // After one failed write the next ones try without waiting, so a lock held for long costs
        // one wait of 20 ms instead of one per write.
        if (waitsForLock_) {
            waitsForLock_ = false;
            sqlite3_busy_timeout(db_, 0);
        }
        Fail(what);
    }
    if (!waitsForLock_) {
        waitsForLock_ = true;
        sqlite3_busy_timeout(db_, kLockWaitMs);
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
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. Using the
    // count keeps zero bytes inside a value.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
}

void SqliteStore::Set(std::string_view key, std::string_view value) {
    if (!set_) throw std::runtime_error("store is open read-only");
    StatementUse use{set_};
    BindText(set_, 1, key);
    BindText(set_, 2, value);
    StepWrite(set_, "write");
}

void SqliteStore::Delete(std::string_view key) {
    if (!delete_) throw std::runtime_error("store is open read-only");
    StatementUse use{delete_};
    BindText(delete_, 1, key);
    StepWrite(delete_, "delete");
}

std::vector<std::string> SqliteStore::Keys() const {
    StatementUse use{keys_};
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
        keys.emplace_back(key, static_cast<std::size_t>(sqlite3_column_bytes(keys_, 0)));
    }
    // The loop also ends on an error, and a partial list must not pass for the whole.
    if (rc != SQLITE_DONE) Fail("read");
    return keys;
}

}  // namespace grue
