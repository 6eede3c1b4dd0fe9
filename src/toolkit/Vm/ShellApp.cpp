/*
 * Starts and stops the services under a shell screen and passes polled input to the handlers.
 * start() sets up the screen, timer and fonts before the module's own functions run, and
 * shutdown() calls the stop functions before it takes the timer and, on release, the rest away.
 */
#include "toolkit/Vm/ShellApp.h"

#include "platform/Clock.h"
#include "toolkit/Vm/drawing/DrawApi.h"
#include "toolkit/Vm/drawing/VirtualScreen.h"

#include <fmt/format.h>

#include <utility>

namespace toolkit {
namespace {

constexpr int TimerId = 0;
constexpr int TickMs = 250;

struct {
    platform::Cursor normal = platform::Cursor::Arrow;
    platform::Cursor busy = platform::Cursor::Wait;
    platform::Cursor gadget = platform::Cursor::Arrow;
} cursors;

void callEach(const std::vector<void (*)()>& functions)
{
    for (const auto function : functions) {
        if (function)
            function();
    }
}

} // namespace

ShellApp theShellApp;

bool ShellApp::start(const ModuleFunctions& functions)
{
    if (!setVideoMode(ShellVideoMode))
        return false;
    StartShellTimer();
    DrawLoadFonts();
    // Stored before the start functions run, so a shutdown called from one of them finds the list.
    stopFunctions_ = functions.stop;
    callEach(functions.start);
    return true;
}

void ShellApp::shutdown(bool release)
{
    vm_mouseReset();
    // The list is emptied before the calls, so a second shutdown does not run them again.
    callEach(std::exchange(stopFunctions_, {}));
    StopShellTimer();
    // Only a release resets the video mode; without it, another start() returns false because the
    // mode is already set.
    if (release) {
        vm_end();
        DrawFreeFonts();
        *this = {};
    }
}

bool ShellApp::setVideoMode(int mode)
{
    if (mode == videoMode_ || !vm_init())
        return false;
    videoMode_ = mode;
    return true;
}

void ShellApp::dispatchInput()
{
    // Without a gate there are no input cycles at all.
    if (!gate_ || !gate_())
        return;
    inputHandlers_.dispatch(input_.poll());
    present();
}

void ShellApp::present()
{
    DrawShow();
}

void ShellApp::startRecording()
{
    input_.journal.emplace();
}

void ShellApp::startPlayback(std::string_view path)
{
    if (!input_.journal)
        input_.journal.emplace(path);
}

bool AlwaysCycle(std::uint32_t)
{
    return true;
}

void StartShellTimer()
{
    ShellWindow().setTimer(TimerId, TickMs);
}

void StopShellTimer()
{
    ShellWindow().killTimer(TimerId);
}

void SetCursors(platform::Cursor normal, platform::Cursor busy, platform::Cursor gadget)
{
    // Only stores the shapes; the pointer changes at the next call of one of the three setters
    // below.
    cursors = {normal, busy, gadget};
}

void SetNormalCursor()
{
    platform::setCursor(cursors.normal);
}

void SetBusyCursor()
{
    platform::setCursor(cursors.busy);
}

void SetGadgetCursor()
{
    platform::setCursor(cursors.gadget);
}

std::string CurrentTimeText()
{
    constexpr std::string_view Weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::string_view Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const platform::DateTime now = platform::Clock::date();
    // The weekday counts from 0 for Sunday, but the month from 1, hence the subtraction.
    return fmt::format("{} {} {:02} {:02}:{:02}:{:02} {:04}\n", Weekdays[now.weekday], Months[now.month - 1], now.day,
                       now.hour, now.minute, now.second, now.year);
}

} // namespace toolkit
