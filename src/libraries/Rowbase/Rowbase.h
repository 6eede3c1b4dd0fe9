#pragma once

/// The record database. A superfile is one file on disk that holds members, and a member holds records of one length
/// in the raw byte order of their keys, which are their first bytes. Open files are known by numbers: a member takes
/// two, the first for writing and the second, its index, for finding.
///
/// What was written is committed whenever a member or its superfile is closed. After a crash, a superfile opens with
/// what was committed last. One superfile may be open several times, and all who have it open see the same records.

#include "libraries/Rowbase/Status.h"
#include "platform/Bytes.h"

namespace rowbase {

using platform::ByteView;
using Buffer = std::span<std::uint8_t>;

struct TableDescriptor {
    static constexpr int Closed = -1;

    std::size_t recordLength = 0;
    std::size_t keyLength = 0;
    std::string name; ///< "<superfile>!<member>"
    int fileNumber = Closed;
};

/// These calls are counted: the last shutDown closes whatever is still open.
Status initialise();
void shutDown();

/// The first of two free numbers in a row, as a superfile or a member needs.
int freeFileNumbers();

Status createSuperFile(int number, std::string_view path);
Status openSuperFile(int number, std::string_view path);
Status createMember(const TableDescriptor& descriptor);
Status openMember(const TableDescriptor& descriptor);
/// The number is free afterwards, even when the commit fails.
Status close(int number);

/// A superfile's headers are known by their first 32 bits, which are filled in before a read.
Status readHeader(int number, Buffer header);
Status writeHeader(int number, ByteView header);

/// A record that is added or found becomes the member's current one.
Status addRecord(int number, ByteView record);
/// The current record, whose key must stay the same.
Status rewriteRecord(int number, ByteView record);
Status deleteRecord(int number);

/// The key and the record may be one buffer, which a call that fails leaves alone.
Status findRecord(int index, ByteView key, Buffer record);
/// The set is of the records that start with so many bytes of the key: with 0, of all.
Status firstInSet(int index, ByteView key, Buffer record, std::size_t significantLength);
/// The first key of the set above the current one, even if that has been deleted.
Status nextInSet(int index, Buffer record);

} // namespace rowbase
