#pragma once

/// The backend with a virtual clock and no display. Headless.h is its face to the tests.

#include "platform/Backend.h"
#include "platform/headless/Headless.h"

#include <array>

namespace platform::headless {

class Turns;

class HeadlessBackend final : public Backend {
public:
    struct ExpectedBox {
        std::string text;
        BoxResult result;
    };

    static HeadlessBackend& instance();

    Instant now() override { return time_; }
    std::int64_t startDate() override;
    void idle() override;
    void wait(Instant deadline) override;
    std::optional<PadState> readPad(int number) override { return pads[number]; }
    bool openPage(const std::string& name, const std::string&) override
    {
        pages.push_back(name);
        return hasBrowser;
    }
    void beep() override { ++beeps; }
    bool isWatched() override { return watched; }

    /// The answer that is waiting for this box; nothing when the script is to answer it. Without either, it fails.
    std::optional<BoxResult> meetBox(const BoxSpec& box);

    Instant timeLimit = Never;
    /// While a script runs.
    Turns* turns = nullptr;
    Point mouse;
    std::array<std::optional<PadState>, MaxPads> pads;
    std::vector<ExpectedBox> expectedBoxes;
    std::vector<BoxSpec> boxes;
    std::vector<std::string> pages;
    bool hasBrowser = true;
    int beeps = 0;
    bool watched = true;

private:
    void advanceTo(Instant time);

    Instant time_ = 0;
    int idleTurns_ = 0;
};

/// From the top down.
std::vector<Window> shownWindows();

bool mentions(const BoxSpec& box, std::string_view text);
/// For the text of a failure.
std::string describe(const BoxSpec& box);

} // namespace platform::headless
