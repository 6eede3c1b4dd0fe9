#pragma once

/// All that differs between play and a run without a display. Only the layer itself includes this.

#include "platform/Pads.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace platform {

class Image;
/// The pointer's shapes, which windows/Mouse.h lists.
enum class Cursor : std::uint32_t;

/// Milliseconds since the program started.
using Instant = std::int64_t;
constexpr Instant Never = std::numeric_limits<Instant>::max();

class Backend {
public:
    virtual ~Backend() = default;

    virtual Instant now() = 0;
    /// The date at instant 0, in seconds from the local start of 1970.
    virtual std::int64_t startDate() = 0;

    /// Moves what the player has done into the input queue.
    virtual void gatherInput() {}
    /// The program has found its queue empty, and does not wait.
    virtual void idle() = 0;
    /// Returns at the deadline, or sooner.
    virtual void wait(Instant deadline) = 0;
    /// Shows what has changed, unless the screen was shown less than a refresh ago.
    virtual void present() {}
    /// False when nobody will ever see the screen, so that the windows need keep no pixels.
    virtual bool isWatched() { return true; }

    virtual void dressHostWindow(const std::string& /*title*/, const Image& /*icon*/) {}
    virtual void showCursor(Cursor) {}
    virtual std::optional<PadState> readPad(int number) = 0;
    /// False when nothing would show the page.
    virtual bool openPage(const std::string& name, const std::string& hostPath) = 0;
    virtual void beep() = 0;
};

/// The backend in use. The layer is headless until a display is started, so the headless backend carries these two
/// and `hasDisplay`.
Backend& backend();
/// With null the layer is headless again.
void useBackend(Backend* replacement);

} // namespace platform
