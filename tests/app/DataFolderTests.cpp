/*
 * Checks from outside how the game treats its data folder, by running the real executable as a
 * child process. The tests prepare the folder and its store in this process, and the two that
 * start a child compare its exit code and output, then the store's write time with the one noted
 * before. The lock's release is checked within this process alone.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/DataDirectory.h"
#include "platform/storage/SqliteStore.h"

namespace grue {
namespace {

struct Output {
    // Stays at -1 when the child could not be started or did not exit normally, so it cannot pass
    // for a success.
    int exitCode = -1;
    std::string out;
};

// The real game, as a second process.
Output RunGrue(const std::string& arguments, const char* streams = "2>&1") {
    // The shell splits this line, so the arguments arrive as separate words and `streams` decides
    // whether stderr joins the captured text.
    const std::string command = std::string(GRUE_EXECUTABLE) + " " + arguments + " " + streams;
    Output result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class DataFolder : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("grue-folder-" + std::to_string(getpid()));
    std::filesystem::path store = dir / "store.db";
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// A second copy on a folder in use says so in one line and leaves the first copy's save alone.
TEST_F(DataFolder, ASecondCopyOnAFolderInUseSaysWhichAndExitsTouchingNothing) {
    SqliteStore(store).Set("SAVE_DATA", R"({"coins":1234})");
    const auto before = std::filesystem::last_write_time(store);
    std::string error;
    // Held until the test ends, so the child meets a folder still in use.
    DataDirectoryLock first(dir, error);
    ASSERT_TRUE(first.held()) << error;

    const Output second = RunGrue("--headless --frames 30 --time-server http://127.0.0.1:9 --data-dir " + dir.string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(second.out, "grue: the data folder " + dir.string() + " is in use by another copy of the game\n");
    EXPECT_EQ(SqliteStore(store).GetString("SAVE_DATA"), R"({"coins":1234})");
    EXPECT_EQ(std::filesystem::last_write_time(store), before);
}

TEST_F(DataFolder, TheLockGoesWithTheCopyThatHeldIt) {
    std::string error;
    { DataDirectoryLock first(dir, error); }
    // The inner block has already destroyed the first lock here, which is what frees the folder.
    DataDirectoryLock next(dir, error);
    EXPECT_TRUE(next.held()) << error;
}

// Reading the records is for recovery: it takes any store as it is, writes nothing, and shows
// what it cannot parse as text.
TEST_F(DataFolder, PrintRecordsReadsAnyStoreAsItIsAndWritesNothing) {
    // Well-formed JSON, but nested 100,000 arrays deep, so it tries the depth and not the syntax.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE kv(key TEXT, value TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO kv VALUES(?1, ?2)", -1, &insert, nullptr);
    const std::pair<const char*, std::string> rows[] = {
        {"SAVE_DATA", "{\"coins\":5,\"currentSkin\":\"gu\xff\"}"}, {"DEEP", deep}, {nullptr, "no key"}};
    for (const auto& [key, value] : rows) {
        // The row without a key leaves the first parameter unbound, which SQLite stores as NULL.
        if (key) sqlite3_bind_text(insert, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
        // Resetting a statement keeps its bindings; without this the last row would be stored
        // under the key "DEEP" again.
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    const auto before = std::filesystem::last_write_time(store);

    // Stderr is dropped here because the captured text must parse as one JSON document.
    const Output printed = RunGrue("--print-records --data-dir " + dir.string(), "2>/dev/null");
    ASSERT_EQ(printed.exitCode, 0) << printed.out.substr(0, 200);
    const auto records = nlohmann::json::parse(printed.out);
    // Three rows went in; the one with the NULL key is not among the records.
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(records["SAVE_DATA"], "{\"coins\":5,\"currentSkin\":\"gu\xEF\xBF\xBD\"}")
        << "not JSON with its invalid byte: shown as text, the byte replaced";
    EXPECT_EQ(records["DEEP"], deep) << "too deep to be a record: kept as its text";
    EXPECT_EQ(std::filesystem::last_write_time(store), before);
}

}  // namespace
}  // namespace grue
