/*
 * Loads a whole WAVE file into a SoundBuffer and polls it with a timer, which cleans up and gives
 * notice once the sound has ended.
 */
#include "platform/audio/Music.h"

#include "platform/audio/WaveReader.h"

#include <utility>

namespace platform {
namespace {

constexpr int WatchPeriodMs = 100;

} // namespace

bool Music::play(std::string_view fileName, Callback<void()> onEnd)
{
    stop();
    WaveReader file;
    if (!file.open(fileName))
        return false;
    Bytes samples(file.dataSize());
    // The file may give fewer bytes than its header led to expect.
    samples.resize(file.read(samples));
    piece_ = SoundBuffer(file.format(), std::move(samples));
    if (!piece_)
        return false;

    piece_.play();
    onEnd_ = std::move(onEnd);
    watch_ = startTimer(WatchPeriodMs, [this] { noticeEnd(); });
    return true;
}

void Music::stop()
{
    if (watch_ != TimerId::None)
        stopTimer(std::exchange(watch_, TimerId::None));
    piece_ = {};
    onEnd_ = {};
}

void Music::noticeEnd()
{
    if (piece_.isPlaying())
        return;
    // Taken out first, because stop() clears the member. As a local it also survives a play() from
    // within the notice, which sets a new one.
    const Callback<void()> notice = std::move(onEnd_);
    stop();
    if (notice)
        notice();
}

} // namespace platform
