/// The backend of real play: the host's clock, window, keyboard, mouse and pads.

#include "platform/Backend.h"
#include "platform/FatalError.h"
#include "platform/Housekeeping.h"
#include "platform/OtherCopy.h"
#include "platform/System.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBuffer.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/TextLines.h"
#include "platform/sdl/HostKeys.h"
#include "platform/sdl/HostPads.h"
#include "platform/sdl/HostWindow.h"
#include "platform/windows/Compositor.h"
#include "platform/windows/InputQueue.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <utility>

namespace platform {
namespace {

using namespace sdl;
using SteadyClock = std::chrono::steady_clock;

/// A call from another copy of the program wakes no wait.
constexpr int LongestWaitMs = 500;
// A key event carries its character in one byte.
constexpr char32_t LastOfLatin1 = 0xff;

// The zone's offset is added in, so the count reads as local time when it is split up as if it
// were UTC: two hours east of it, 7200 more.
std::int64_t localSecondsSince1970()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::string fileUrlOf(const std::string& path)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char byte : path) {
        if (std::isalnum(byte) || byte == '/' || byte == '.')
            url += static_cast<char>(byte);
        else
            url += {'%', Digits[byte / Digits.size()], Digits[byte % Digits.size()]};
    }
    return url;
}

/// The desktop's opener of pages ends at once, and in failure, when nothing on the machine can show a page. Otherwise
/// it hands the page on to a browser, or waits for the one that it started, which is left to run.
class Browsers {
public:
    Browsers() = default;
    Browsers(const Browsers&) = delete;
    Browsers& operator=(const Browsers&) = delete;
    ~Browsers() { reapEnded(); }

    // Holds the caller for up to MomentMs while it watches whether the opener ends. An opener that
    // is still running by then counts as success.
    bool open(const std::string& url)
    {
        reapEnded();
        std::string program = "xdg-open";
        std::string page = url;
        char* const arguments[] = {program.data(), page.data(), nullptr};
        pid_t opener = 0;
        if (::posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
            return false;
        for (const Uint64 deadline = SDL_GetTicks64() + MomentMs; SDL_GetTicks64() < deadline; SDL_Delay(PollMs)) {
            int status = 0;
            // waitpid gives 0 while the opener runs, its id once it has ended, and -1 on an error,
            // which counts as failure like any exit code but 0.
            if (const pid_t ended = ::waitpid(opener, &status, WNOHANG); ended != 0)
                return ended == opener && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        // Kept so that a later call can collect its exit status; until then the ended process
        // would stay as a zombie.
        running_.push_back(opener);
        return true;
    }

private:
    static constexpr Uint64 MomentMs = 1500;
    static constexpr int PollMs = 10;

    void reapEnded()
    {
        // An id that can no longer be waited for gives -1 and is dropped too, so the list keeps
        // only running openers.
        std::erase_if(running_, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });
    }

    std::vector<pid_t> running_;
};

/// A short, soft note that dies away.
SoundBuffer makeChime()
{
    constexpr int Frames = Mixer::Rate / 6;
    constexpr double Pitch = 660;
    constexpr double Loudness = 6000;
    ByteWriter samples;
    for (int frame = 0; frame < Frames; ++frame) {
        // Falls from 1 towards 0 and is squared below, so that the note fades to nothing without a
        // click: halfway through, the peak is 6000 * 0.25 = 1500.
        const double left = 1 - static_cast<double>(frame) / Frames;
        samples.i16(static_cast<std::int16_t>(Loudness * left * left *
                                              std::sin(2 * std::numbers::pi * Pitch * frame / Mixer::Rate)));
    }
    return SoundBuffer({.samplesPerSecond = Mixer::Rate}, samples.take());
}

// Input reaches the game's queue through takeEvents, which both gatherInput and wait call. The
// picture goes out through present, which holds back to the display's own pace.
class SdlBackend final : public Backend {
public:
    /// The clock runs on from where the virtual one stands.
    explicit SdlBackend(Instant start) : origin_(SteadyClock::now() - std::chrono::milliseconds(start))
    {
        if (window_.isOpen())
            window_.fitIntoDisplay();
    }

    bool isOpen() const { return window_.isOpen(); }

    Instant now() override
    {
        return std::chrono::floor<std::chrono::milliseconds>(SteadyClock::now() - origin_).count();
    }
    // Time already played is taken off, so the answer stays the date at instant 0 however late it
    // is asked for.
    std::int64_t startDate() override { return localSecondsSince1970() - now() / 1000; }

    void gatherInput() override
    {
        // Events are polled at most once in a millisecond, however often the game asks for input
        // within it.
        if (const Instant time = now(); std::exchange(lastGathered_, time) != time)
            takeEvents();
    }

    void idle() override { present(); }

    // May return well before the deadline: on an event, when a picture is due, or after
    // LongestWaitMs. The caller must look at the clock again.
    void wait(Instant deadline) override
    {
        present();
        // Still damaged means that present held the picture back, so the wait ends in time for the
        // next one.
        if (isScreenDamaged())
            deadline = std::min(deadline, nextPresent_);
        // With no event to fill, SDL leaves what woke it in its queue for takeEvents.
        if (const Instant left = deadline - now(); left > 0)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<Instant>(left, LongestWaitMs)));
        takeEvents();
    }

    void present() override
    {
        if (!isScreenDamaged() || now() < nextPresent_)
            return;
        // Set before drawing, so that the time spent drawing counts towards the period. At 60
        // pictures a second, the next may follow 17 ms later.
        nextPresent_ = now() + window_.refreshPeriodMs();
        window_.present();
    }

    void dressHostWindow(const std::string& title, const Image& icon) override { window_.dress(title, icon); }
    void showCursor(Cursor cursor) override { window_.showCursor(cursor); }
    bool openPage(const std::string&, const std::string& hostPath) override
    {
        return browsers_.open(fileUrlOf(hostPath));
    }
    void beep() override { chime_.play(); }

    std::optional<PadState> readPad(int number) override
    {
        // A pad's state moves on, and a new pad is plugged in, only as events are taken.
        gatherInput();
        return pads_.read(number);
    }

private:
    void takeEvents()
    {
        // SDL reports a key press first and the text that it typed after it. The text is put into
        // the waiting key before that key is queued; any other event sends the key on without a
        // character, which keeps the order of input.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_TEXTINPUT)
                takeText(event.text.text);
            queuePendingKey();
            take(event);
        }
        // No more events are at hand, so the last key does not wait for text.
        queuePendingKey();
        if (takeCallFromOtherCopy())
            window_.comeForward();
    }

    void take(const SDL_Event& event)
    {
        using Action = MouseInput::Action;
        switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: takeKey(event.key); break;
        case SDL_MOUSEMOTION:
            mouse_ = window_.toScreen({event.motion.x, event.motion.y});
            queueMouse({Action::Move, mouse_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: takeButton(event.button); break;
        case SDL_MOUSEWHEEL:
            // Placed where the pointer was last seen. Sideways turns of the wheel have no y and
            // are dropped.
            if (event.wheel.y != 0)
                queueMouse({.action = Action::Wheel, .at = mouse_, .notches = event.wheel.y});
            break;
        case SDL_WINDOWEVENT: takeWindowEvent(event.window); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: window_.refresh(); break;
        // SDL gives a device's index when it is added, but its instance id when it is removed.
        case SDL_JOYDEVICEADDED: pads_.plugIn(event.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED: pads_.unplug(event.jdevice.which); break;
        case SDL_QUIT: queueHostInput(HostInput::Close); break;
        default: break;
        }
    }

    void takeKey(const SDL_KeyboardEvent& event)
    {
        const KeyEvent key = translateKey(event);
        if (key.key == Key::Enter && key.down && queuedModifiers().alt) {
            // Alt+Enter never reaches the game as a press, and a held one must not switch back and
            // forth.
            if (!event.repeat) {
                window_.toggleFullScreen();
                queueHostInput(HostInput::DisplayChanged);
            }
        } else if (key.key != Key::None) {
            pendingKey_ = key;
        }
    }

    void takeText(std::string_view text)
    {
        const char32_t character = text.empty() ? 0 : takeCharacter(text);
        // The waiting key stays as it is, and takeEvents queues it with no character.
        if (queuedModifiers().alt || character > LastOfLatin1)
            return;
        if (pendingKey_ && pendingKey_->down) {
            pendingKey_->character = static_cast<std::uint8_t>(character);
        } else {
            // A letter that was composed, such as one with an accent, comes with no key.
            queuePendingKey();
            queueKey({.down = true, .character = static_cast<std::uint8_t>(character)});
            queueKey({});
        }
    }

    void queuePendingKey()
    {
        if (const auto key = std::exchange(pendingKey_, std::nullopt))
            queueKey(*key);
    }

    void takeButton(const SDL_MouseButtonEvent& event)
    {
        if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
            return;
        mouse_ = window_.toScreen({event.x, event.y});
        // SDL counts clicks in a row, so the second and fourth are double clicks, while the third
        // begins a new pair.
        queueMouse({event.state == SDL_PRESSED ? MouseInput::Action::Press : MouseInput::Action::Release, mouse_,
                    event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right, event.clicks % 2 == 0});
    }

    void takeWindowEvent(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Cut back first, so that the picture is not laid out for a size that is about to go.
            window_.keepWithinDisplays();
            window_.refresh();
            break;
        case SDL_WINDOWEVENT_EXPOSED: damageScreen(Rect::of(ScreenSize)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: queueHostInput(HostInput::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: queueHostInput(HostInput::FocusLost); break;
        default: break;
        }
    }

    // A steady clock, so that setting the host's clock does not move the game's time.
    SteadyClock::time_point origin_;
    HostWindow window_{HostWindow::largestSize()};
    HostPads pads_;
    Browsers browsers_;
    SoundBuffer chime_ = makeChime();
    Instant lastGathered_ = -1;
    Instant nextPresent_ = 0;
    Point mouse_;
    /// A key waits here for the next event, which may say what it typed.
    std::optional<KeyEvent> pendingKey_;
};

// Null until openDisplay makes the backend, and again after stopDisplay; startDisplay tells by it
// whether there is anything to do.
std::unique_ptr<SdlBackend>& display()
{
    return everlasting<std::unique_ptr<SdlBackend>>();
}

/// With no display at all, SDL settles for a driver that shows nothing.
bool canBeSeen()
{
    // SDL names no driver before its video is started, so both callers start it first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

std::optional<std::string> openDisplay()
{
    // Without this, SDL would turn an interrupt from the terminal into a quit event. It must be
    // set before SDL_Init, which installs the handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window forward also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !canBeSeen())
        return "there is no display to open a window on";
    try {
        // Made only to see whether it throws, before any window appears.
        Font();
    } catch (const FatalError& missing) {
        return missing.what();
    }
    // The game can be played without pads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The backend in use until now gives the start, so time does not jump at the change.
    display() = std::make_unique<SdlBackend>(backend().now());
    // SDL's message is copied here, before stopDisplay shuts SDL down.
    if (!display()->isOpen())
        return std::string("cannot open a window: ") + SDL_GetError();
    return std::nullopt;
}

} // namespace

std::optional<std::string> startDisplay()
{
    if (display())
        return std::nullopt;
    // Clears up whatever openDisplay had made before it failed, so that a later start begins
    // afresh.
    if (auto problem = openDisplay()) {
        stopDisplay();
        return problem;
    }
    useBackend(display().get());
    Mixer::openDevice();
    return std::nullopt;
}

// Starts and ends SDL's video for itself, so it works after a failed start has quit SDL. False
// means that the player has seen no box.
bool showStartFailure(std::string_view text)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const bool isShown = canBeSeen() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pennantry",
                                                                 std::string(text).c_str(), nullptr) == 0;
    if (!isShown && canBeSeen())
        std::fprintf(stderr, "The box that says so could not be shown: %s\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isShown;
}

void stopDisplay()
{
    Mixer::closeDevice();
    // Unhooked before it is destroyed, so that no call goes to a dead backend. Its window, cursors
    // and pads must in turn be freed before SDL_Quit.
    useBackend(nullptr);
    display().reset();
    SDL_Quit();
}

} // namespace platform
