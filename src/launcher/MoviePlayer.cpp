/*
 * Shows a movie in a window in one of two ways: watch dispatches messages until one ends the
 * movie, while sitOut sleeps in short steps and dispatches none. Before either, play checks the
 * file and its decompressor and sets up a Screening, whose destructor gives the window its old
 * state back on every way out. Only watch uses the timer; sitOut counts its own steps.
 */
#include "launcher/MoviePlayer.h"

#include "launcher/DesktopWindow.h"
#include "libraries/palette/Tintbox.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/video/Movie.h"
#include "platform/windows/MessageLoop.h"

namespace launcher {

using namespace platform;

namespace {

constexpr int LimitTimer = 42;

/// For as long as it lives, the window shows the movie on black and has the movie's pointer.
class Screening {
public:
    // The filter keeps a reference to the movie, which must therefore outlive the Screening. In
    // play the movie is declared first and so destroyed last.
    Screening(Window window, const Movie& movie, Cursor cursor)
        : window_(window), cursorBefore_(window.setCursor(cursor)),
          filter_(window.addFilter([&movie](const Message& message) {
              return message.match([&](const msg::Paint& paint) {
                  // The black goes first, since the movie need not cover the whole area to be
                  // painted.
                  paint.canvas.fill(paint.area, Black);
                  movie.draw();
              });
          }))
    {
        setCursor(cursor);
    }
    Screening(const Screening&) = delete;
    Screening& operator=(const Screening&) = delete;

    ~Screening()
    {
        // Also runs when no timer was set, as with no limit or with a blocking movie.
        window_.killTimer(LimitTimer);
        window_.removeFilter(filter_);
        window_.setCursor(cursorBefore_);
    }

private:
    Window window_;
    Cursor cursorBefore_;
    FilterId filter_;
};

bool hasCodec(const AviFile& file)
{
    return Movie::canDecode(file.handler);
}

bool playerSkips(Window owner)
{
    // Yes means skipping the movie. After any other answer it is tried even without the
    // decompressor.
    return messageBox(owner, launcherString(LauncherStrings::CodecMissing), caption(), BoxIcon::Information,
                      BoxButtons::YesNo) == Answer::Yes;
}

Size fitted(Size movie, Size client, PlayFlags::Fit fit)
{
    switch (fit) {
    case PlayFlags::Fit::Natural: break;
    case PlayFlags::Fit::DoubleSize: return {2 * movie.width, 2 * movie.height};
    // Multiplying before dividing keeps the proportions in whole numbers: 320 by 240 in a window
    // 800 wide gives 240 * 800 / 320 = 600, where 800 / 320 taken first would be cut to 2 and give
    // 480.
    case PlayFlags::Fit::FullWidth: return {client.width, movie.height * client.width / movie.width};
    case PlayFlags::Fit::WholeWindow: return client;
    }
    return movie;
}

bool endsMovie(const Message& message)
{
    return message.is<msg::Quit, msg::Close, msg::Character>() || isLeftClick(message) ||
           message.match([](const msg::Timer& timer) { return timer.id == LimitTimer; },
                         [](const msg::User& user) { return user.code == Movie::Ended; });
}

void watch(Window window, int limitMs)
{
    if (limitMs > 0)
        window.setTimer(LimitTimer, limitMs);
    // A key or click still waiting from before the movie would otherwise end it at once.
    discardMessages(endsMovie);
    // The message that ends the movie is taken from the queue but not dispatched, so the click
    // that stops it does not reach the window as well.
    for (Message message = waitMessage(); !endsMovie(message); message = waitMessage())
        dispatch(message);
}

void sitOut(const Movie& movie, int limitMs)
{
    constexpr int StepMs = 10;
    // Time is counted in steps, so a limit is rounded up to the next ten: 25 ms means three
    // sleeps. With a limit of 0 only the movie's own end counts.
    for (int waited = 0; movie.isPlaying() && (limitMs == 0 || waited < limitMs); waited += StepMs)
        Clock::sleep(StepMs);
}

} // namespace

bool MoviePlayer::play(Window window, std::string_view path, Cursor cursor, PlayFlags flags, int limitMs)
{
    std::optional<AviFile> file = AviFile::read(files::read(path).value_or(Bytes()));
    // The order matters: the decompressor is looked for only when the file names one, and the
    // player is asked only when it is missing.
    if (!file || file->handler.empty() || (!hasCodec(*file) && playerSkips(window)))
        return false;

    Movie movie(std::move(*file));
    const Screening screening(window, movie, cursor);
    // Only the program's own entries are replaced, each by the movie's colour of the same index.
    tintbox::palSetColors(tintbox::FirstOwnEntry,
                          std::span(movie.colors()).subspan(tintbox::FirstOwnEntry, tintbox::OwnEntryCount));
    const Rect target = window.clientRect().centered(fitted(movie.size(), window.clientSize(), flags.fit));
    if (!movie.play(window, target, flags.repeats ? Movie::Repeat::Loop : Movie::Repeat::Once))
        return false;
    if (flags.blocks)
        sitOut(movie, limitMs);
    else
        watch(window, limitMs);
    return true;
}

} // namespace launcher
