#pragma once

#include "libraries/Rowbase/SuperFile.h"

namespace rowbase {

/// An open member, with its current record and the set that is being walked. Its superfile must outlive it.
class Member {
public:
    Member(SuperFile& file, const MemberInfo& info) : file_(&file), info_(info) {}

    Status add(ByteView record);
    Status rewrite(ByteView record);
    Status erase();

    Status find(ByteView key, std::span<std::uint8_t> record);
    Status firstInSet(ByteView key, std::span<std::uint8_t> record, std::size_t significantLength);
    Status nextInSet(std::span<std::uint8_t> record);

private:
    Status deliver(Status search, ByteView prefix, std::span<std::uint8_t> record);
    void makeCurrent(ByteView record);

    SuperFile* file_;
    MemberInfo info_;
    Bytes found_;
    Bytes position_;          ///< The key that was current last, from which a walk goes on.
    bool hasCurrent_ = false; ///< Not after a delete, or a search that failed.
    std::optional<Bytes> set_;
};

} // namespace rowbase
