/*
 * Plays by the clock: `advance` runs on a timer, works out from the time since `startTime_` which
 * frame is due, unpacks up to that frame and draws it. `rewind` starts sound and clock together,
 * so it has to come before the first `advance`. After the last frame the movie either rewinds or
 * stops its timer and posts `Ended`.
 */
#include "platform/video/Movie.h"

#include "platform/Clock.h"
#include "platform/Text.h"
#include "platform/windows/Message.h"

#include <utility>

namespace platform {
namespace {

/// Well under a frame's time, so that frames come evenly.
constexpr int TickMs = 10;

} // namespace

bool Movie::canDecode(std::string_view handler)
{
    constexpr std::string_view Known[] = {"mrle", "RLE ", "DIB "};
    return std::ranges::any_of(Known, [&](std::string_view known) { return equalIgnoringCase(known, handler); });
}

Movie::Movie(AviFile file) : file_(std::move(file)), frame_(file_.picture.blankBitmap()) {}

Movie::~Movie()
{
    stopTimer(timer_);
}

bool Movie::play(Window window, Rect target, Repeat repeat)
{
    if (file_.frames.empty())
        return false;
    window_ = window;
    target_ = target;
    repeat_ = repeat;
    stopTimer(timer_);
    timer_ = startTimer(TickMs, [this] { advance(); });
    rewind();
    advance();
    return true;
}

void Movie::draw() const
{
    Canvas(window_).stretch(frame_, target_, Rect::of(size()));
}

void Movie::rewind()
{
    sound_ = SoundBuffer(file_.soundFormat, file_.sound);
    sound_.play();
    startTime_ = Clock::now();
    framesShown_ = 0;
}

/// The sound does not wait, so a slow machine unpacks the frames that it has missed without showing them.
void Movie::advance()
{
    // With 66,666 microseconds a frame, 200 ms give 200,000 / 66,666 = 3: the fourth frame,
    // counting from zero.
    std::int64_t due = std::int64_t{Clock::now() - startTime_} * 1000 / file_.microsecondsPerFrame;
    if (due >= std::ssize(file_.frames)) {
        if (repeat_ == Repeat::Once) {
            stopTimer(std::exchange(timer_, TimerId::None));
            window_.post(msg::User{Ended});
            return;
        }
        rewind();
        due = 0;
    }
    if (framesShown_ > due)
        return;
    // Frames are unpacked in order into the same bitmap, since a run-length coded one may hold
    // just what changed.
    while (framesShown_ <= due)
        file_.picture.unpack(file_.frames[framesShown_++], frame_);
    draw();
}

} // namespace platform
