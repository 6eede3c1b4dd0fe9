/// A module that counts its runs, and leaves behind one of everything that the layer must clear away.

#include "platform/Timers.h"
#include "platform/windows/Message.h"

namespace {

int runs = 0;

} // namespace

/// A template's static is the kind that can keep a library loaded.
template <class Count>
Count& tally()
{
    static Count count{};
    return count;
}

extern "C" [[gnu::visibility("default")]] int RunCounter(platform::Window desktop)
{
    using namespace platform;
    registerClass({"CounterClass", [](const Message&) { return false; }});
    Window::create({.className = "CounterClass", .style = Style::Child, .parent = desktop});
    desktop.addFilter([](const Message&) { return true; });
    addKeyboardHook([](const KeyEvent&) { return true; });
    startTimer(1, [] { ++runs; });
    return ++runs + ++tally<int>();
}
