#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

/// Memory that is handed out piece by piece and taken back in one step. It never grows.
class Arena {
public:
    explicit Arena(std::size_t size) : buffer_(size) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { reset(); }

    /// Zero-filled bytes, or null when they do not fit.
    void* alloc(std::size_t size, std::size_t alignment = 1);

    /// Constructs an object that lives until the next reset; null when it does not fit.
    template <class T, class... Arguments>
    T* make(Arguments&&... arguments)
    {
        void* block = alloc(sizeof(T), alignof(T));
        if (!block)
            return nullptr;
        T* object = new (block) T(std::forward<Arguments>(arguments)...);
        objects_.push_back({object, [](void* made) { std::destroy_at(static_cast<T*>(made)); }});
        return object;
    }

    /// Destroys the objects, newest first, and makes all of the memory free and zero.
    void reset();

private:
    struct Object {
        void* address;
        void (*destroy)(void*);
    };

    std::vector<std::byte> buffer_;
    std::size_t used_ = 0;
    std::vector<Object> objects_;
};

} // namespace engine
