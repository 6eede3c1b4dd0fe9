#pragma once

/// Blocks whose coming and going the debug options can have written to mem.log.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

/// Null when memory is short.
void* LoggedAlloc(std::size_t size);
void LoggedFree(void* block);

void SetMemoryLog(bool on);
bool MemoryLogOn();

/// The figure that the game's memory check works with.
constexpr std::int32_t AvailableMemory()
{
    return 0x100000;
}

/// A logged block that frees itself.
class VBlock {
public:
    /// Returns the data, or null when memory is short. Allocating a block twice is reported.
    std::uint8_t* allocate(std::size_t size);
    void free() { data_.reset(); }

    std::uint8_t* data() const { return data_.get(); }
    std::uint8_t* at(std::size_t offset) const { return data_ && offset <= size_ ? data() + offset : nullptr; }
    std::span<std::uint8_t> bytes() const { return {data(), data_ ? size_ : 0}; }

private:
    struct Release {
        void operator()(std::uint8_t* block) const { LoggedFree(block); }
    };

    std::unique_ptr<std::uint8_t, Release> data_;
    std::size_t size_ = 0;
};

} // namespace engine
