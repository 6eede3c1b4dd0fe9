#pragma once

/// Every module's way to the record database. A result is 0 or a file number when all is well, and below 0 when not.

#include "libraries/Rowbase/Rowbase.h"

namespace league {

using rowbase::TableDescriptor;

/// The result of a failure that the database had no part in, such as a table that is not open.
constexpr int Failure = -1;
constexpr int RecordNotFound = -static_cast<int>(rowbase::Status::NotFound);

/// The database is running for as long as there is one of these in the process.
class CTree {
public:
    /// Fatal if the database cannot be started.
    CTree();
    CTree(const CTree&) = delete;
    CTree& operator=(const CTree&) = delete;
    ~CTree();

    static int OpenSuperFile(std::string_view path);
    /// For the content builder: no module makes one.
    static int createSuperFile(std::string_view path);
    static int closeFile(int number);

    /// These fill in the descriptor's name and file number, and return the latter.
    static int createMember(TableDescriptor& descriptor, std::string_view superFile, std::string_view member);
    static int openMember(TableDescriptor& descriptor, std::string_view superFile, std::string_view member);
    /// Commits the superfile: what was written is not safe until this has returned 0.
    static int closeMember(TableDescriptor& descriptor);

    static int addRecord(int number, platform::ByteView record);
    /// These two act on the record that was found last.
    static int rewriteRecord(int number, platform::ByteView record);
    static int deleteRecord(int number);

    /// A member's index is its file number plus one.
    static int findRecord(int index, platform::ByteView key, rowbase::Buffer record);
    static int firstInSet(int index, platform::ByteView key, rowbase::Buffer record, std::size_t significantLength);
    static int nextInSet(int index, rowbase::Buffer record);

    /// Reads the superfile's header that the request's first 32 bits name, over the request.
    static int ordinal22(int number, rowbase::Buffer request);
    static int writeHeader(int number, platform::ByteView header);
};

} // namespace league
