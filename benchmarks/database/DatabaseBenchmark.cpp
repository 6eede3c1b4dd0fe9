/// What CTree and Rowbase cost over the database beneath them: adding, finding and rewriting 10,000 records, against
/// the same work by bare prepared statements in one transaction. The counter "ratio" should stay below 2.

#include "league/Rowbase/Ctree/Ctree.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using league::CTree;

constexpr int RecordCount = 10'000;
constexpr int KeyLength = 6;
using Record = std::array<std::uint8_t, 40>;

// Bytes 4 and 5 hold the id, low byte first, and the bytes after them are zero. KeyLength takes in
// just these six, so ids below 65,536 give distinct keys: 10,000 would become 0x10, 0x27.
Record recordOf(int id)
{
    return {1, 0, 2, 0, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8)};
}

// Throwing stops the run at the first failed call, so that a failure can't pass for a fast result.
void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the database failed");
}

void throughCtree(const fs::path& file)
{
    const CTree database;
    const int superFile = CTree::createSuperFile(file.filename().string());
    league::TableDescriptor member{Record().size(), KeyLength};
    const int number = CTree::createMember(member, file.filename().string(), "bt");
    for (int id = 0; id < RecordCount; ++id)
        check(CTree::addRecord(number, recordOf(id)) == 0);
    for (int id = 0; id < RecordCount; ++id) {
        Record record = recordOf(id);
        // The same record gives the key to look for and takes the result.
        check(CTree::findRecord(number + 1, record, record) == 0);
        // The last byte lies outside the six bytes of the key, so the content changes while the
        // rewrite still meets the same record.
        ++record.back();
        check(CTree::rewriteRecord(number, record) == 0);
    }
    check(CTree::closeMember(member) == 0 && CTree::closeFile(superFile) == 0);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }

    /// A row that it finds replaces the record.
    void run(Record& record, int expected)
    {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the record must stay
        // where it is until the step is over. Bindings outlive a reset, which is why each run
        // binds afresh.
        sqlite3_bind_blob(statement_, 1, record.data(), KeyLength, SQLITE_STATIC);
        // The expected result also tells the statements apart: those that end in SQLITE_DONE have
        // a second parameter for the record, and the SELECT has just the key.
        if (expected == SQLITE_DONE)
            sqlite3_bind_blob(statement_, 2, record.data(), sizeof record, SQLITE_STATIC);
        check(sqlite3_step(statement_) == expected);
        if (expected == SQLITE_ROW)
            std::copy_n(static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, 0)), record.size(),
                        record.begin());
        // The column's bytes are valid only until the reset, so the copy comes first. Without the
        // reset, the next run could not bind.
        sqlite3_reset(statement_);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

void throughStatements(const fs::path& file)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(database,
                 "PRAGMA synchronous = NORMAL; BEGIN; CREATE TABLE bt(key BLOB PRIMARY KEY, record BLOB) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    Statement add(database, "INSERT INTO bt VALUES(?1, ?2)");
    Statement find(database, "SELECT record FROM bt WHERE key = ?1");
    Statement rewrite(database, "UPDATE bt SET record = ?2 WHERE key = ?1");
    for (int id = 0; id < RecordCount; ++id) {
        Record record = recordOf(id);
        add.run(record, SQLITE_DONE);
    }
    for (int id = 0; id < RecordCount; ++id) {
        Record record = recordOf(id);
        find.run(record, SQLITE_ROW);
        ++record.back();
        rewrite.run(record, SQLITE_DONE);
    }
    check(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK);
    // The three statements are still alive here and are finalized as the function returns.
    // sqlite3_close_v2 puts off the real closing until then, where sqlite3_close would refuse with
    // SQLITE_BUSY.
    sqlite3_close_v2(database);
}

// Wall time, so waiting for the disk counts. The file goes after the clock is read, and the next
// round starts without it; a table left behind would make CREATE TABLE fail.
double secondsOf(void (*work)(const fs::path&), const fs::path& file)
{
    const auto start = std::chrono::steady_clock::now();
    work(file);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fs::remove(file);
    return taken.count();
}

void addFindAndRewrite(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("pennantry-database-" + std::to_string(getpid()));
    fs::create_directory(folder);
    platform::files::setProgramFolder(folder.string());
    double wrapped = 0;
    double bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        wrapped += secondsOf(throughCtree, folder / "wrapped.dat");
        bare += secondsOf(throughStatements, folder / "bare.dat");
    }
    // Both ways run in each iteration, so the time that the library reports covers the two
    // together, and this ratio of the sums is the figure to read.
    state.counters["ratio"] = wrapped / bare;
    fs::remove_all(folder);
}

BENCHMARK(addFindAndRewrite)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
