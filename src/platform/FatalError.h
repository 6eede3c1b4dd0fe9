#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

/// What a module throws, after it has told the player, when the program cannot go on. It passes through every
/// message loop and window procedure, and the launcher ends the process with exit code 1.
class [[gnu::visibility("default")]] FatalError : public std::runtime_error
{
public:
    static constexpr std::uint32_t Code = 0xE0000001;

    explicit FatalError(const std::string& reason = "fatal error");
    /// Defined in the layer, so that the type outlives the module that threw it.
    ~FatalError() override;
};

} // namespace platform
