#pragma once

/// One superfile as an SQLite database, with all of its members' records in one table.

#include "libraries/Rowbase/Status.h"
#include "platform/Bytes.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace rowbase {

using platform::Bytes;
using platform::ByteView;

struct MemberInfo {
    std::int64_t id = 0;
    std::size_t recordLength = 0;
    std::size_t keyLength = 0;
};

/// A built superfile is read where it lies, and copied into the player's folder only by the first write.
class SuperFile {
public:
    static Status startLibrary();

    SuperFile() = default;
    SuperFile(const SuperFile&) = delete;
    SuperFile& operator=(const SuperFile&) = delete;
    ~SuperFile();

    Status create(std::string_view path);
    Status open(std::string_view path);
    const std::string& hostPath() const { return hostPath_; }

    /// Keeps all that was written since the last commit, or none of it.
    Status commit();

    Status findMember(std::string_view name, MemberInfo& member);
    /// Gives the member its id.
    Status addMember(std::string_view name, MemberInfo& member);

    Status readHeader(ByteView key, Bytes& header);
    Status writeHeader(ByteView key, ByteView header);

    Status insert(const MemberInfo& member, ByteView record);
    Status update(const MemberInfo& member, ByteView record);
    Status erase(const MemberInfo& member, ByteView key);

    Status find(const MemberInfo& member, ByteView key, Bytes& record);
    Status firstFrom(const MemberInfo& member, ByteView key, Bytes& record);
    Status firstAbove(const MemberInfo& member, ByteView key, Bytes& record);

private:
    enum class Query {
        Identify,
        FindMember,
        AddMember,
        ReadHeader,
        WriteHeader,
        Insert,
        Update,
        Erase,
        Find,
        FirstFrom,
        FirstAbove,
        Count,
    };
    using Argument = std::variant<std::int64_t, ByteView>;
    using Arguments = std::initializer_list<Argument>;
    class Row;

    static const char* textOf(Query query);

    Status connect(const std::string& hostPath, int flags);
    void disconnect();
    bool execute(const char* sql);
    Row run(Query query, Arguments arguments);
    Status readBytes(Query query, Arguments arguments, Bytes& result);
    Status change(Query query, Arguments arguments);
    Status beginWriting();

    std::string path_;
    std::string hostPath_;
    sqlite3* database_ = nullptr;
    std::array<sqlite3_stmt*, static_cast<std::size_t>(Query::Count)> statements_{};
    bool writing_ = false;
    bool spoiled_ = false; ///< A write since the last commit failed, so the others must not be kept either.
};

} // namespace rowbase
