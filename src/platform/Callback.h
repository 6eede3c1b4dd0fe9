#pragma once

/// A function handed to the layer. It remembers which library's code made it, so that the layer can drop what a
/// module left behind before that code is unloaded.

#include <concepts>
#include <functional>
#include <utility>

namespace platform {

/// Every program and shared library has a copy of its own, so the address tells them apart.
[[gnu::visibility("hidden")]] inline const char thisLibraryMark = 0;

template <class Signature>
class Callback;

template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Arguments...>)
        [[gnu::visibility("hidden")]] Callback(Function function)
        : function_(std::move(function)), origin_(&thisLibraryMark)
    {
    }

    explicit operator bool() const { return static_cast<bool>(function_); }
    Result operator()(Arguments... arguments) const { return function_(std::forward<Arguments>(arguments)...); }

    /// An address inside the library that made this callback; null for an empty one.
    const void* origin() const { return origin_; }

private:
    std::function<Result(Arguments...)> function_;
    const void* origin_ = nullptr;
};

} // namespace platform
