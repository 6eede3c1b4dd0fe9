/*
 * Hands out zero-filled blocks from the C heap and, while the switch is on, appends a line to
 * mem.log for each block allocated or freed. VBlock goes through the same two functions, so its
 * memory shows up in the same log.
 */
#include "engine/Utility/memory/Memory.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

bool memoryLogOn = false;

/// The file is closed after every line, so that it is complete whenever the program dies.
void log(std::string_view line)
{
    if (File file; file.append("mem.log"))
        file.print(line);
}

std::uintptr_t addressOf(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

} // namespace

void* LoggedAlloc(std::size_t size)
{
    // A size of 0 still asks for one byte, so that null means failure and not an empty block.
    void* block = std::calloc(std::max<std::size_t>(size, 1), 1);
    if (memoryLogOn)
        log(fmt::format("Alloc: Address = {:08X} Size = {:<7}\r\n", addressOf(block), size));
    return block;
}

void LoggedFree(void* block)
{
    if (block && memoryLogOn)
        log(fmt::format("Free:  Address = {:08X}\r\n", addressOf(block)));
    std::free(block);
}

void SetMemoryLog(bool on)
{
    memoryLogOn = on;
}

bool MemoryLogOn()
{
    return memoryLogOn;
}

std::uint8_t* VBlock::allocate(std::size_t size)
{
    if (data_)
        AssertionFailed();
    data_.reset(static_cast<std::uint8_t*>(LoggedAlloc(size)));
    size_ = size;
    return data();
}

} // namespace engine
