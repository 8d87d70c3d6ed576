#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/storage/SqliteStore.h"

namespace grue {
namespace {

class StoreFile : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("grue-store-" + std::to_string(getpid()));
    std::filesystem::path file = dir / "store.db";
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Sql(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

// A child saves record after record and tells the parent of each save that returned; it is
// killed at a random moment. Every save it was told of is in the store when it is opened again.
TEST_F(StoreFile, AKilledProcessLosesNoSaveThatReturned) {
    std::mt19937 random(7);
    long long acknowledged = 0;
    for (int round = 0; round < 8; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SqliteStore store(file);
            for (long long n = acknowledged + 1;; ++n) {
                store.Set("SAVE_DATA", "{\"coins\":" + std::to_string(n) + ",\"pad\":\"" + std::string(4000, 'x') +
                                           "\"}");
                if (write(pipeEnds[1], &n, sizeof n) != sizeof n) _exit(1);
            }
        }
        close(pipeEnds[1]);
        const long long wanted = acknowledged + 20 + static_cast<long long>(random() % 200);
        long long n = 0;
        while (n < wanted && read(pipeEnds[0], &n, sizeof n) == sizeof n) acknowledged = n;
        kill(child, SIGKILL);
        // Saves the child made before it died but had no time to tell are fine to find too.
        while (read(pipeEnds[0], &n, sizeof n) == sizeof n) acknowledged = n;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqliteStore reopened(file);
        const std::string record = reopened.GetString("SAVE_DATA");
        long long stored = 0;
        ASSERT_EQ(std::sscanf(record.c_str(), "{\"coins\":%lld", &stored), 1) << record.substr(0, 40);
        EXPECT_GE(stored, acknowledged) << "round " << round;
        acknowledged = stored;
    }
}

// A lock that another program holds makes writes fail, quickly: the game's frame goes on.
TEST_F(StoreFile, ALockHeldElsewhereFailsWritesWithoutStallingTheGame) {
    SqliteStore store(file);
    store.Set("SAVE_DATA", "1");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE kv SET value = '2'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) EXPECT_THROW(store.Set("SAVE_DATA", "3"), std::runtime_error);
    // Ten saves once waited two seconds each.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(store.GetString("SAVE_DATA"), "1");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.Set("SAVE_DATA", "4");
    EXPECT_EQ(store.GetString("SAVE_DATA"), "4");
}

// Reading opens whatever the file holds as it is: an old table without a key constraint, a row
// without a key. Nothing is written.
TEST_F(StoreFile, ReadOnlyAccessReadsAnyKvTableAndWritesNothing) {
    Sql("CREATE TABLE kv(key TEXT, value TEXT); INSERT INTO kv VALUES('SAVE_DATA', '{}'), (NULL, 'x'), "
        "('PROFILE_DATA', NULL)");
    const auto before = std::filesystem::last_write_time(file);
    SqliteStore store(file, SqliteStore::Access::ReadOnly);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"PROFILE_DATA", "SAVE_DATA"}));
    EXPECT_EQ(store.GetString("SAVE_DATA"), "{}");
    EXPECT_EQ(store.GetString("PROFILE_DATA"), "");
    EXPECT_THROW(store.Set("SAVE_DATA", "{}"), std::runtime_error);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "store.db-wal"));
}

}  // namespace
}  // namespace grue
