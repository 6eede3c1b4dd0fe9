/*
 * Decides which message comes next and hands it to its window. `takeMessage` picks in a fixed
 * order: posted messages, a pending quit, input, painting, then window timers, so a steady flow of
 * the earlier kinds holds back the later ones. The loops draw on it and pass what they get to
 * `dispatch`. A nested loop that meets a quit posts it again, so that the loop around it ends too.
 */
#include "platform/windows/MessageLoop.h"

#include "platform/Housekeeping.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/InputQueue.h"
#include "platform/windows/KeyNavigation.h"
#include "platform/windows/ModalLoop.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace platform {
namespace {

struct WindowTimer {
    Window window;
    int id;
    int period;
    Instant due;
};

struct Queue {
    std::deque<Message> posted;
    // Kept apart from `posted`, so a quit comes out after the posted messages. Another quit before
    // then replaces the code.
    std::optional<int> exitCode;
    std::vector<WindowTimer> timers;
};

Queue& queue()
{
    return everlasting<Queue>();
}

std::optional<Message> takePosted()
{
    while (!queue().posted.empty()) {
        const Message message = queue().posted.front();
        queue().posted.pop_front();
        // A window may have been destroyed since the post, and its messages are dropped here.
        // Those posted to no window pass.
        if (!message.window || message.window.exists())
            return message;
    }
    if (queue().exitCode)
        return Message{{}, msg::Quit{*std::exchange(queue().exitCode, std::nullopt)}};
    return std::nullopt;
}

// The pointer leads into `timers`, so it holds only until a timer is added or removed. Null when
// no timer is left.
WindowTimer* earliestWindowTimer()
{
    auto& timers = queue().timers;
    std::erase_if(timers, [](const WindowTimer& timer) { return !timer.window.exists(); });
    return timers.empty() ? nullptr : &*std::ranges::min_element(timers, {}, &WindowTimer::due);
}

std::optional<Message> takeTick()
{
    WindowTimer* timer = earliestWindowTimer();
    if (!timer || timer->due > backend().now())
        return std::nullopt;
    // Moves `due` past the present in whole periods, so missed ticks merge into one and the rhythm
    // stays: due 1000, period 100 and now 1250 give 1000 + (250 / 100 + 1) * 100 = 1300.
    timer->due += ((backend().now() - timer->due) / timer->period + 1) * timer->period;
    return Message{timer->window, msg::Timer{timer->id}};
}

std::optional<Message> takeMessage()
{
    backend().gatherInput();
    fireTimers();
    // Input that a hook or a frame swallows may post something, which must come before the next input.
    for (;;) {
        if (auto message = takePosted())
            return message;
        if (!hasInput())
            break;
        if (auto message = takeInput())
            return message;
    }
    if (auto message = takePaint())
        return message;
    return takeTick();
}

void waitForNews()
{
    const WindowTimer* timer = earliestWindowTimer();
    backend().wait(std::min(nextTimerTick(), timer ? timer->due : Never));
}

} // namespace

void Window::post(const Event& event) const
{
    if (const auto* quit = std::get_if<msg::Quit>(&event))
        postQuit(quit->exitCode);
    else if (!*this || exists())
        queue().posted.push_back({*this, event});
}

void Window::setTimer(int id, int periodMs) const
{
    killTimer(id);
    // `takeTick` divides by the period, so it must not be 0.
    const int period = std::max(periodMs, 1);
    if (exists())
        queue().timers.push_back({*this, id, period, backend().now() + period});
}

void Window::killTimer(int id) const
{
    std::erase_if(queue().timers, [&](const WindowTimer& timer) { return timer.window == *this && timer.id == id; });
}

std::optional<Message> pollMessage()
{
    auto message = takeMessage();
    if (!message)
        backend().idle();
    return message;
}

Message waitMessage()
{
    for (;;) {
        if (auto message = takeMessage())
            return *message;
        waitForNews();
    }
}

void dispatch(const Message& message)
{
    const auto* key = message.as<msg::KeyDown>();
    if (key && navigate(message.window, *key))
        return;
    // Posted before the key is sent, so the character comes ahead of whatever the key's handler
    // posts.
    if (key && key->character != 0)
        message.window.post(msg::Character{key->character, key->scanCode});
    message.window.send(message.event);
}

int runMessageLoop()
{
    for (;;) {
        const Message message = waitMessage();
        if (const auto* quit = message.as<msg::Quit>())
            return quit->exitCode;
        dispatch(message);
    }
}

bool dispatchPending()
{
    while (const auto message = pollMessage()) {
        if (const auto* quit = message->as<msg::Quit>()) {
            postQuit(quit->exitCode);
            return false;
        }
        dispatch(*message);
    }
    return true;
}

void runModalLoop(const std::function<bool()>& isOver, const std::function<bool(const Message&)>& intercept)
{
    while (!isOver()) {
        const auto message = takeMessage();
        if (!message) {
            // `takeMessage` may have run timers, hooks or frames that ended the loop without
            // yielding a message. Without asking again, the loop could go to sleep although it is
            // over.
            if (!isOver())
                waitForNews();
        } else if (const auto* quit = message->as<msg::Quit>()) {
            return postQuit(quit->exitCode);
        } else if (!intercept || !intercept(*message)) {
            dispatch(*message);
        }
    }
}

bool hasWaitingMessages()
{
    // Window timers are not counted, and input that the host has not yet handed over is not seen.
    return !queue().posted.empty() || queue().exitCode || hasInput() || isPaintDue();
}

void postQuit(int exitCode)
{
    queue().exitCode = exitCode;
}

void discardMessages(const std::function<bool(const Message&)>& unwanted)
{
    // Brings in what the host still holds, so that it is judged too.
    backend().gatherInput();
    std::erase_if(queue().posted, unwanted);
    if (queue().exitCode && unwanted({{}, msg::Quit{*queue().exitCode}}))
        queue().exitCode.reset();
    discardInput(unwanted);
}

bool translateAccelerator(Window window, std::span<const Accelerator> table, const Message& message)
{
    const auto* press = message.as<msg::KeyDown>();
    if (!press || !window.exists())
        return false;
    // Modifiers must match exactly: an entry for Control+S does not answer to Control+Shift+S. Of
    // two equal entries the first wins.
    const auto entry = std::ranges::find_if(table, [&](const Accelerator& accelerator) {
        return accelerator.key == press->key && accelerator.modifiers == press->modifiers;
    });
    if (entry == table.end())
        return false;
    // Sent at once rather than posted, and the key counts as used whatever the window answers.
    window.send(msg::Command{entry->command, Notice::Accelerator});
    return true;
}

void forgetMessages()
{
    queue() = {};
}

} // namespace platform
