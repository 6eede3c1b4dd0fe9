/*
 * Drives a virtual clock that moves forward only in `advanceTo()`, reached when the program idles
 * or waits. While a script is attached, it is offered a turn first, and time stands still if it
 * takes it. Message boxes are matched against prepared answers, then left to a waiting script, or
 * else fail the run. The end of the code chooses between this backend and a real display.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/Housekeeping.h"
#include "platform/System.h"
#include "platform/headless/Turns.h"

#include <algorithm>
#include <chrono>

namespace platform::headless {
namespace {

/// A loop that only polls would hold virtual time still for ever, so this many rounds of one take a millisecond.
constexpr int IdleTurnsPerMs = 16;

} // namespace

HeadlessBackend& HeadlessBackend::instance()
{
    return everlasting<HeadlessBackend>();
}

std::int64_t HeadlessBackend::startDate()
{
    using namespace std::chrono;
    return sys_seconds(sys_days(1998y / April / 4) + 12h).time_since_epoch().count();
}

void HeadlessBackend::idle()
{
    if (turns && turns->offerTurn())
        return;
    // The sixteenth idle round since the clock last advanced moves it by 1 ms.
    if (++idleTurns_ >= IdleTurnsPerMs)
        advanceTo(time_ + 1);
}

void HeadlessBackend::wait(Instant deadline)
{
    // A deadline that has passed makes this a poll. Counting it as idling keeps a loop of such
    // waits from stopping time.
    if (deadline <= time_)
        return idle();
    if (turns && turns->offerTurn())
        return;
    // The script may have to act sooner: if the program waits until 500 and the script until 200,
    // the clock stops at 200.
    if (turns)
        deadline = std::min(deadline, turns->deadline());
    // Tested after the minimum, so `Never` here means that neither the program nor a script has a
    // deadline.
    if (deadline == Never)
        throw Failure("the program waits for a message that nothing will send");
    advanceTo(deadline);
}

void HeadlessBackend::advanceTo(Instant time)
{
    time_ = std::max(time_, time);
    idleTurns_ = 0;
    // Throwing from a destructor while another exception unwinds would terminate the process, so
    // the limit is not enforced then.
    if (time_ > timeLimit && std::uncaught_exceptions() == 0)
        throw Failure("the run has passed its time limit");
}

std::optional<BoxResult> HeadlessBackend::meetBox(const BoxSpec& box)
{
    // Recorded before an answer is sought, so a box that fails the run is listed too.
    boxes.push_back(box);
    const auto expected = std::ranges::find_if(
        expectedBoxes, [&](const ExpectedBox& candidate) { return mentions(box, candidate.text); });
    if (expected != expectedBoxes.end()) {
        // Copied first, because the erase invalidates `expected`.
        const BoxResult result = expected->result;
        expectedBoxes.erase(expected);
        return result;
    }
    if (!turns || !turns->isScriptWaiting())
        throw Failure("unexpected " + describe(box));
    return std::nullopt;
}

std::optional<BoxResult> meetBox(const BoxSpec& box)
{
    return HeadlessBackend::instance().meetBox(box);
}

bool mentions(const BoxSpec& box, std::string_view text)
{
    return box.text.find(text) != std::string::npos || box.caption.find(text) != std::string::npos;
}

std::string describe(const BoxSpec& box)
{
    return "box \"" + box.caption + "\": " + box.text;
}

} // namespace platform::headless

namespace platform {
namespace {

Backend* display = nullptr;

} // namespace

Backend& backend()
{
    // Without a display the headless backend serves, so `useBackend(nullptr)` returns to it. The
    // pointer is not owned: whoever sets it must keep the object alive.
    return display ? *display : headless::HeadlessBackend::instance();
}

void useBackend(Backend* replacement)
{
    display = replacement;
}

bool hasDisplay()
{
    return display != nullptr;
}

} // namespace platform
