#pragma once

/// How the engine and the game tell the player that something went wrong inside.

#include <source_location>
#include <string_view>

namespace engine {

/// Shows the place of the failed check and the message, runs the shutdown routine, and returns: the caller goes on.
/// The result is always false, so that a failing function can end in `return AssertionFailed("why");`.
bool AssertionFailed(std::string_view message = {}, std::source_location where = std::source_location::current());

/// Shows the message, runs the shutdown routine and throws platform::FatalError, which ends the program.
[[noreturn]] void FatalError(std::string_view message = {},
                             std::source_location where = std::source_location::current());

/// The box and the shutdown of FatalError, for a caller that ends the program itself.
void ShowFatalError(std::string_view message);

/// Exhausted memory arrives as std::bad_alloc. The game's entry and the launcher turn it into this fatal error, once
/// the stack has been given back; the size that was asked for is not known there.
constexpr std::string_view NotEnoughMemory = "not enough memory";

/// What both reporters run after their box, with exit code 0. The game hands over the routine that stops it.
using ShutdownRoutine = void (*)(int exitCode);
void SetShutdownRoutine(ShutdownRoutine routine);

} // namespace engine
