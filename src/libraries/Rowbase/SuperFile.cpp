/*
 * Stores members, headers and records in one SQLite database and turns SQLite's results into
 * Status values. Reads go through `readBytes` or a `Row`, and writes through `change`, which
 * begins a transaction at the first write and leaves it open until `commit`. Each kind of query
 * has one prepared statement, kept as long as the connection and reset when its `Row` goes. An
 * unexpected write error spoils the transaction: further writes are refused, and the next commit
 * rolls everything back.
 */
#include "libraries/Rowbase/SuperFile.h"

#include "platform/Files.h"

#include <cctype>
#include <fmt/format.h>
#include <sqlite3.h>
#include <utility>

namespace rowbase {
namespace {

namespace files = platform::files;

/// "RowB", in the database's own header.
constexpr std::int64_t ApplicationId = 0x526F7742;

// The braces take the application id. Records lie in the order of member and key, and SQLite
// compares blobs byte by byte, so a search for the next key follows the primary key without
// sorting.
constexpr std::string_view Schema = R"(
    PRAGMA application_id = {};
    CREATE TABLE members(id INTEGER PRIMARY KEY, name BLOB UNIQUE, recordLength INTEGER, keyLength INTEGER);
    CREATE TABLE headers(key BLOB PRIMARY KEY, header BLOB) WITHOUT ROWID;
    CREATE TABLE records(member INTEGER, key BLOB, record BLOB, PRIMARY KEY(member, key)) WITHOUT ROWID;)";

/// Changes stay in memory until they are committed, so that the file can be copied while it is open.
constexpr const char* Settings = "PRAGMA cache_spill = OFF; PRAGMA synchronous = NORMAL";

/// A file that nothing writes while the program runs, named so that SQLite takes no locks on it and does not look for
/// another writer's changes before every question.
std::string unchangingFile(std::string_view hostPath)
{
    std::string uri = "file:";
    for (const char letter : hostPath) {
        const auto byte = static_cast<unsigned char>(letter);
        // Other bytes are escaped, since a question mark or a number sign would end the path
        // within a URI: "my file#1" becomes "my%20file%231".
        if (std::isalnum(byte) || std::string_view("/-._~").find(letter) != std::string_view::npos)
            uri += letter;
        else
            uri += fmt::format("%{:02X}", byte);
    }
    return uri + "?immutable=1";
}

} // namespace

/// What a statement gave at its first step. It is made ready for its next use when this goes.
class SuperFile::Row {
public:
    Row(sqlite3_stmt* statement, int result) : statement_(statement), result_(result) {}
    // A copy would reset the statement a second time, perhaps in the middle of its next use.
    // Returning a Row from `run` needs no copy, as it is built in place.
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    // Without the reset, a finished read could keep its lock and the statement could not be bound
    // again. Resetting null does nothing.
    ~Row() { sqlite3_reset(statement_); }

    int result() const { return result_; }
    Status status() const
    {
        return result_ == SQLITE_ROW ? Status::Ok : result_ == SQLITE_DONE ? Status::NotFound : Status::Damaged;
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    // The view points into SQLite's memory and ends with the reset, so the bytes must be copied
    // while the Row exists.
    ByteView bytes(int column) const
    {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
        return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
    }

private:
    sqlite3_stmt* statement_;
    int result_;
};

const char* SuperFile::textOf(Query query)
{
    switch (query) {
    case Query::Identify:
        // The second column is the size in bytes that the database believes it has.
        return "SELECT application_id, page_count * page_size "
               "FROM pragma_application_id, pragma_page_count, pragma_page_size";
    case Query::FindMember: return "SELECT id, recordLength, keyLength FROM members WHERE name = ?";
    case Query::AddMember: return "INSERT INTO members(name, recordLength, keyLength) VALUES(?, ?, ?)";
    case Query::ReadHeader: return "SELECT header FROM headers WHERE key = ?";
    case Query::WriteHeader: return "REPLACE INTO headers VALUES(?, ?)";
    case Query::Insert: return "INSERT INTO records VALUES(?, ?, ?)";
    // Numbered places let an update take its arguments in the same order as an insert: member,
    // key, record.
    case Query::Update: return "UPDATE records SET record = ?3 WHERE member = ?1 AND key = ?2";
    case Query::Erase: return "DELETE FROM records WHERE member = ? AND key = ?";
    case Query::Find: return "SELECT record FROM records WHERE member = ? AND key = ?";
    case Query::FirstFrom: return "SELECT record FROM records WHERE member = ? AND key >= ? ORDER BY key LIMIT 1";
    case Query::FirstAbove: return "SELECT record FROM records WHERE member = ? AND key > ? ORDER BY key LIMIT 1";
    case Query::Count: break;
    }
    return "";
}

Status SuperFile::startLibrary()
{
    return sqlite3_initialize() == SQLITE_OK ? Status::Ok : Status::NotInitialised;
}

SuperFile::~SuperFile()
{
    disconnect();
}

Status SuperFile::create(std::string_view path)
{
    path_ = path;
    const std::optional<std::string> hostPath = files::hostPathForCreating(path);
    // An existing file is refused, so the removal after a failed schema can only hit a file made
    // here.
    if (!hostPath || files::exists(path) ||
        connect(*hostPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != Status::Ok)
        return Status::CannotCreate;
    // One transaction, so the tables and the id appear together or not at all.
    if (execute(("BEGIN;" + fmt::format(Schema, ApplicationId) + "COMMIT").c_str()))
        return Status::Ok;
    disconnect();
    files::remove(path);
    return Status::CannotWrite;
}

Status SuperFile::open(std::string_view path)
{
    // The current folder may change before the first write.
    path_ = files::isAbsolute(path) ? std::string(path) : files::currentFolder().append(path);
    const std::optional<std::string> hostPath = files::hostPathForReading(path);
    if (!hostPath || files::isFolder(path))
        return Status::CannotOpen;
    // The player's own file is opened for writing, since what a killed process left half written must be rolled back;
    // nothing else is written by opening. A built file is never written: the first write works on the player's copy.
    const bool isBuilt = files::hostPathOfBuilt(path) == hostPath;
    if (const Status status = connect(*hostPath, isBuilt ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
        status != Status::Ok)
        return status;

    // The query comes before the file is measured, because SQLite may first roll back what an
    // interrupted write left, and that can change the size.
    const Row identity = run(Query::Identify, {});
    const std::optional<platform::FileEntry> file = files::describe(path);
    // With 10 pages of 4096 bytes, a file shorter than 40960 bytes is damaged, while a longer one
    // passes. The status is tested first, as the columns mean nothing without a row.
    const bool whole = identity.status() == Status::Ok && identity.integer(0) == ApplicationId && file &&
                       file->size >= identity.integer(1);
    return whole ? Status::Ok : Status::Damaged;
}

Status SuperFile::connect(const std::string& hostPath, int flags)
{
    // Prepared statements belong to the old connection and must go with it.
    disconnect();
    hostPath_ = hostPath;
    const bool isUnchanging = (flags & SQLITE_OPEN_READONLY) != 0;
    const std::string name = isUnchanging ? unchangingFile(hostPath) : hostPath;
    // NOMUTEX leaves out SQLite's own locking, so one connection must not be used by two threads
    // at once. Without the URI flag, the escaped name would be taken for a plain file name.
    if (sqlite3_open_v2(name.c_str(), &database_, flags | SQLITE_OPEN_NOMUTEX | (isUnchanging ? SQLITE_OPEN_URI : 0),
                        nullptr) != SQLITE_OK)
        return Status::CannotOpen;
    return execute(Settings) ? Status::Ok : Status::Damaged;
}

void SuperFile::disconnect()
{
    // Statements go first, since SQLite refuses to close a connection that still has some. The
    // exchanges leave nulls, so a second call does no harm.
    for (sqlite3_stmt*& statement : statements_)
        sqlite3_finalize(std::exchange(statement, nullptr));
    sqlite3_close(std::exchange(database_, nullptr));
}

bool SuperFile::execute(const char* sql)
{
    return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SuperFile::Row SuperFile::run(Query query, Arguments arguments)
{
    sqlite3_stmt*& statement = statements_[static_cast<std::size_t>(query)];
    // Prepared at first use. A failure leaves the statement null, and the next call tries again.
    if (!statement && sqlite3_prepare_v2(database_, textOf(query), -1, &statement, nullptr) != SQLITE_OK)
        return {nullptr, SQLITE_ERROR};

    int place = 0;
    for (const Argument& argument : arguments) {
        // An empty key needs a blob of length 0, which sorts before all others. A null data
        // pointer would bind NULL, and a comparison with NULL finds nothing, so a walk through a
        // whole member would end at once.
        const auto* bytes = std::get_if<ByteView>(&argument);
        if (!bytes)
            sqlite3_bind_int64(statement, ++place, std::get<std::int64_t>(argument));
        else if (bytes->empty())
            sqlite3_bind_zeroblob(statement, ++place, 0);
        else
            sqlite3_bind_blob(statement, ++place, bytes->data(), static_cast<int>(bytes->size()), SQLITE_STATIC);
    }
    // One step is enough, as a read uses one row at most and a write finishes in its first step.
    // The bound bytes are not copied, so they must live until here.
    return {statement, sqlite3_step(statement)};
}

Status SuperFile::readBytes(Query query, Arguments arguments, Bytes& result)
{
    const Row row = run(query, arguments);
    // On failure `result` keeps its earlier contents.
    if (row.status() == Status::Ok) {
        const ByteView bytes = row.bytes(0);
        result.assign(bytes.begin(), bytes.end());
    }
    return row.status();
}

Status SuperFile::beginWriting()
{
    const std::optional<std::string> writable = files::hostPathForUpdate(path_);
    // The file to write may be another than the one being read. The switch must come before BEGIN,
    // since a transaction belongs to its connection.
    if (!writable || (*writable != hostPath_ && connect(*writable, SQLITE_OPEN_READWRITE) != Status::Ok))
        return Status::CannotWrite;
    // IMMEDIATE takes the write lock now, so another writer is noticed before any change is made.
    writing_ = execute("BEGIN IMMEDIATE");
    return writing_ ? Status::Ok : Status::CannotWrite;
}

Status SuperFile::change(Query query, Arguments arguments)
{
    if (spoiled_ || (!writing_ && beginWriting() != Status::Ok))
        return Status::CannotWrite;
    const int result = run(query, arguments).result();
    // An update or delete that matches no row also ends in DONE, and only the count of changed
    // rows tells it from a success.
    if (result == SQLITE_DONE)
        return sqlite3_changes(database_) > 0 ? Status::Ok : Status::NotFound;
    // SQLite undoes just the statement that broke the constraint, so the transaction stays usable.
    if (result == SQLITE_CONSTRAINT)
        return Status::DuplicateKey;
    // After errors such as a full disk, SQLite may have ended the transaction by itself, and later
    // writes would then be committed one by one.
    spoiled_ = true;
    return Status::CannotWrite;
}

Status SuperFile::commit()
{
    // Both flags are cleared whatever the outcome, so the next change starts a new transaction.
    if (!std::exchange(writing_, false))
        return Status::Ok;
    if (!std::exchange(spoiled_, false) && execute("COMMIT"))
        return Status::Ok;
    // Loses every change since the last commit, by whichever member it was made.
    execute("ROLLBACK");
    return Status::CannotWrite;
}

Status SuperFile::findMember(std::string_view name, MemberInfo& member)
{
    // The name is bound as bytes, so upper and lower case differ.
    const Row row = run(Query::FindMember, {platform::bytesOf(name)});
    if (row.status() == Status::Ok)
        member = {row.integer(0), static_cast<std::size_t>(row.integer(1)), static_cast<std::size_t>(row.integer(2))};
    return row.status();
}

Status SuperFile::addMember(std::string_view name, MemberInfo& member)
{
    const Status status =
        change(Query::AddMember, {platform::bytesOf(name), static_cast<std::int64_t>(member.recordLength),
                                  static_cast<std::int64_t>(member.keyLength)});
    // Found again to learn the id that SQLite gave the new row.
    return status == Status::Ok ? findMember(name, member) : status;
}

Status SuperFile::readHeader(ByteView key, Bytes& header)
{
    return readBytes(Query::ReadHeader, {key}, header);
}

Status SuperFile::writeHeader(ByteView key, ByteView header)
{
    return change(Query::WriteHeader, {key, header});
}

Status SuperFile::insert(const MemberInfo& member, ByteView record)
{
    // The key is cut from the record, which must be at least `keyLength` bytes long.
    return change(Query::Insert, {member.id, record.first(member.keyLength), record});
}

Status SuperFile::update(const MemberInfo& member, ByteView record)
{
    return change(Query::Update, {member.id, record.first(member.keyLength), record});
}

Status SuperFile::erase(const MemberInfo& member, ByteView key)
{
    return change(Query::Erase, {member.id, key});
}

Status SuperFile::find(const MemberInfo& member, ByteView key, Bytes& record)
{
    return readBytes(Query::Find, {member.id, key}, record);
}

Status SuperFile::firstFrom(const MemberInfo& member, ByteView key, Bytes& record)
{
    // Searches to the end of the member, so the caller must check that the record still belongs to
    // its set.
    return readBytes(Query::FirstFrom, {member.id, key}, record);
}

Status SuperFile::firstAbove(const MemberInfo& member, ByteView key, Bytes& record)
{
    // The key need not exist, which lets a walk go on from a deleted record.
    return readBytes(Query::FirstAbove, {member.id, key}, record);
}

} // namespace rowbase
