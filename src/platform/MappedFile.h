#pragma once

/// A whole file as read-only memory, of which only the pages that are looked at are ever read.

#include "platform/Bytes.h"

#include <utility>

namespace platform {

class MappedFile {
public:
    MappedFile() = default;
    /// A file that is missing, empty or cannot be mapped leaves it without bytes.
    explicit MappedFile(std::string_view name);
    MappedFile(MappedFile&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}
    MappedFile& operator=(MappedFile&& other) noexcept
    {
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~MappedFile();

    explicit operator bool() const { return !bytes_.empty(); }
    ByteView bytes() const { return bytes_; }

private:
    ByteView bytes_;
};

} // namespace platform
