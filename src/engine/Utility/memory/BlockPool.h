#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// A fixed number of objects in one allocation. It never grows: its user decides what running out means.
template <class T>
class BlockPool {
public:
    explicit BlockPool(std::size_t blockCount) { setCount(blockCount); }

    /// Constructs an object in the block that was freed last; null when the pool is used up.
    template <class... Arguments>
    T* alloc(Arguments&&... arguments)
    {
        if (free_.empty())
            return nullptr;
        T& object = blocks_[free_.back()].emplace(std::forward<Arguments>(arguments)...);
        free_.pop_back();
        return &object;
    }

    /// Destroys the object. Null, and anything that is not from this pool, is ignored.
    void free(const T* object)
    {
        for (std::size_t index = 0; index < blocks_.size(); ++index) {
            if (blocks_[index] && &*blocks_[index] == object) {
                blocks_[index].reset();
                free_.push_back(index);
                return;
            }
        }
    }

    /// Destroys every object and starts again with that many free blocks.
    void setCount(std::size_t blockCount)
    {
        blocks_ = std::vector<std::optional<T>>(blockCount);
        free_.clear();
        for (std::size_t index = blockCount; index > 0; --index)
            free_.push_back(index - 1);
    }

    std::size_t inUse() const { return blocks_.size() - free_.size(); }

private:
    std::vector<std::optional<T>> blocks_;
    std::vector<std::size_t> free_;
};

} // namespace engine
