#pragma once

/// What the statistics tables and the league tables share: one member of a superfile, and a buffer of one record.

#include "league/Rowbase/Ctree/Ctree.h"

namespace league {

struct MemberLayout {
    std::string_view name;
    std::size_t recordLength;
    std::size_t keyLength;
};

/// Results are those of CTree, and Failure while the member is closed.
class MemberTable {
public:
    explicit MemberTable(const MemberLayout& layout);
    MemberTable(const MemberTable&) = delete;
    MemberTable& operator=(const MemberTable&) = delete;
    virtual ~MemberTable();

    /// A table that is open already stays as it is.
    int createMember(std::string_view superFile);
    int openMember(std::string_view superFile);
    int close();
    bool isOpen() const { return descriptor_.fileNumber != TableDescriptor::Closed; }

    platform::ByteView buffer() const { return buffer_; }
    /// Puts a key, or a whole record, at the start of the buffer.
    void copyIn(platform::ByteView bytes);
    void copyOut(std::span<std::uint8_t> record) const;

    /// These go by the key in the buffer, and read into it.
    int find();
    int firstInSet(std::size_t significantLength);
    int nextInSet();
    /// The records of that set, as far as they can be read.
    std::vector<platform::Bytes> readAll(std::size_t significantLength);

    /// Rewrites the record with the buffer's key, or adds it.
    int write();
    /// Deletes the record that was read last.
    int erase();

private:
    int index() const { return descriptor_.fileNumber + 1; }

    CTree database_;
    std::string_view name_;
    TableDescriptor descriptor_;
    platform::Bytes buffer_;
};

} // namespace league
