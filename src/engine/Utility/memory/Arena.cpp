/*
 * Hands out memory by moving used_ forward through a fixed buffer.
 */
#include "engine/Utility/memory/Arena.h"

#include <algorithm>

namespace engine {

void* Arena::alloc(std::size_t size, std::size_t alignment)
{
    void* block = buffer_.data() + used_;
    std::size_t room = buffer_.size() - used_;
    if (!std::align(alignment, size, block, room))
        return nullptr;
    // Room has shrunk by the alignment gap, so the gap counts as used: of 100 bytes, room 92 puts
    // the block at offset 8.
    used_ = buffer_.size() - room + size;
    return block;
}

void Arena::reset()
{
    while (!objects_.empty()) {
        const Object object = objects_.back();
        objects_.pop_back();
        object.destroy(object.address);
    }
    std::ranges::fill(buffer_, std::byte{0});
    used_ = 0;
}

} // namespace engine
