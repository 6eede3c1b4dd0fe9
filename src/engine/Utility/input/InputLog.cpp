/*
 * Puts one poll's snapshot through the log as a fixed 24-byte record, written by record and read
 * back by playBack. Both use the same transfer function, so the two layouts cannot drift apart.
 * The switches, the first-poll flag and the open playback file are shared by the whole module.
 */
#include "engine/Utility/input/InputLog.h"

#include "engine/Utility/files/File.h"
#include "engine/Utility/memory/MemBuf.h"

#include <utility>

namespace engine {

static void transfer(Transfer& io, InputSnapshot& snapshot)
{
    // The six words take 12 bytes, the widened key 4 and the mouse buttons 4, which leaves 4 of a
    // record's 24 for the mouse position.
    io(snapshot.states, snapshot.repeats);
    io.as<std::uint16_t>(snapshot.lastKey.scanCode, snapshot.lastKey.character);
    io(snapshot.mousePosition, snapshot.mouseButtons);
}

namespace {

constexpr std::string_view LogName = "input.log";
using Record = std::array<std::uint8_t, 24>;

bool recordingOn = false;
bool playbackOn = false;
bool firstPoll = true;
File playbackFile;

void record(const InputSnapshot& snapshot, bool afresh)
{
    Record bytes{};
    MemBuf buffer;
    buffer.attach(bytes);
    buffer.put(snapshot);
    if (File file; afresh ? file.create(LogName) : file.append(LogName))
        file.write(bytes);
}

bool playBack(InputSnapshot& snapshot)
{
    Record bytes{};
    // The snapshot still holds the live key here, so it is the player's Escape that stops
    // playback, not a recorded one.
    if (snapshot.lastKey.scanCode == scan::Escape || !playbackFile.read(bytes)) {
        playbackFile.close();
        return false;
    }
    MemBuf buffer;
    return buffer.attach(bytes) && buffer.get(snapshot);
}

} // namespace

void InputLog::setRecording(bool on)
{
    recordingOn = on;
}

void InputLog::setPlayback(bool on)
{
    playbackOn = on;
}

bool InputLog::recording()
{
    return recordingOn;
}

bool InputLog::playback()
{
    return playbackOn;
}

bool InputLog::pass(InputSnapshot& snapshot)
{
    // The first poll is used up even when both switches are off.
    const bool first = std::exchange(firstPoll, false);
    if (recordingOn) {
        playbackFile.close();
        record(snapshot, first);
        return false;
    }
    if (playbackOn && first)
        playbackFile.open(LogName);
    return playbackOn && playBack(snapshot);
}

} // namespace engine
