/*
 * Plays a folder's WAVE files in a chain: StartMusic() fills the list in `player`, and PlayNext()
 * starts one piece and hands the device a callback that calls PlayNext() again. All functions
 * share that one player, so a new start replaces the old list.
 */
#include "toolkit/Vm/Music.h"

#include "engine/Utility/files/Folders.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/audio/Music.h"

#include <random>

#include <algorithm>

namespace toolkit {
namespace {

constexpr std::size_t PlaylistSize = 30;

struct {
    platform::Music device;
    std::string folder;
    MusicMode mode;
    std::vector<std::string> names;
    std::size_t next = 0;
} player;

/// Not with the shells' own generator: the music must not change the games that a seed gives.
void shuffle(std::vector<std::string>& names)
{
    // With a single name, the search for a different second index below would never end.
    if (names.size() < 2)
        return;
    std::minstd_rand random(static_cast<std::uint32_t>(platform::Clock::secondsSince1970()));
    for (std::size_t swaps = 0; swaps < 2 * names.size(); ++swaps) {
        const std::size_t first = random() % names.size();
        std::size_t second = first;
        while (second == first)
            second = random() % names.size();
        std::swap(names[first], names[second]);
    }
}

} // namespace

bool StartMusic(std::string folder, MusicMode mode)
{
    StopMusic();
    player.mode = mode;
    player.folder = engine::EnsureTrailingBackslash(std::move(folder));
    for (const platform::FileEntry& file : platform::files::list(player.folder + "*.WAV"))
        player.names.push_back(file.name);
    if (player.names.empty())
        return false;

    if (mode.playlist) {
        // The cut comes before the shuffle, so only the order is random, not which pieces are
        // taken.
        player.names.resize(std::min(player.names.size(), PlaylistSize));
        shuffle(player.names);
    }
    return PlayNext();
}

void StopMusic()
{
    player.names.clear();
    player.next = 0;
    StopSong();
}

void StopSong()
{
    player.device.stop();
}

bool PlayNext()
{
    if (player.next < player.names.size())
        return player.device.play(player.folder + player.names[player.next++], [] { PlayNext(); });
    // Repeating lists the folder afresh, so files added since are found and a playlist gets a new
    // order. An emptied folder ends the music.
    if (player.mode.repeat)
        return StartMusic(player.folder, player.mode);
    StopMusic();
    return false;
}

bool IsMusicPlaying()
{
    return player.device.isPlaying();
}

} // namespace toolkit
