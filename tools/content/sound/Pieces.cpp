/*
 * Performs each piece once, places it in a room for each of its files, masters it and writes it
 * out. `buildPieces` makes one `Studio`, whose rooms, bands and crowd all the pieces share, and
 * passes `recordAll` the recording method to use. `recordAll` runs the pieces in parallel and then
 * gathers their sounds into one preview. Park pieces become mono files in two qualities, and shell
 * pieces become interleaved stereo.
 */
#include "content/sound/Pieces.h"

#include "content/formats/SoundFiles.h"
#include "content/sound/Band.h"
#include "content/sound/Crowd.h"
#include "content/sound/Room.h"
#include "content/sound/Spectrograms.h"

#include <optional>

namespace content {
namespace {

/// The game times the cheer after an anthem by bytes: 11,025 a second of the one, and 44,100 of the other.
constexpr WaveFormat StandardQuality = {.channels = 1, .samplesPerSecond = Rate / 2, .bitsPerSample = 8};
constexpr WaveFormat HighQuality = {.channels = 1, .samplesPerSecond = Rate, .bitsPerSample = 16};
constexpr WaveFormat ShellQuality = {.channels = 2, .samplesPerSecond = Rate, .bitsPerSample = 16};
// `buildPieces` checks this against the CrdSFX folder, so it must change whenever a park piece
// gains or loses a file.
constexpr std::size_t ParkFileCount = 26;

/// The five streams and an umpire must fit into the mixer together.
constexpr double ParkCeiling = -8;
constexpr double ShellCeiling = -2;

// The recording methods are const because several threads call them on one studio at the same
// time.
class Studio {
public:
    explicit Studio(Build& build)
        : build_(build), rooms_(Toml::load(build, "sound/rooms.toml")), bands_(Toml::load(build, "sound/bands.toml")),
          crowd_(Toml::load(build, "sound/choruses.toml"))
    {
    }

    /// Writes each of the piece's files, and gives what they hold.
    std::vector<NamedSound> recordForPark(const Toml& piece) const
    {
        // The performance without a room. Each file hears this same mix in its own room, so a
        // piece's files differ in their acoustics and not in their notes.
        Signal dry;
        for (const Track& track : tracksOf(piece))
            mixInto(dry, track.sound);

        std::vector<NamedSound> files;
        for (const std::string& name : piece["files"].keys()) {
            const Signal sound = masteredForPark(Room(rooms_, piece["files"][name]).heard(dry), piece);
            write("CrdSFXHi/" + name, HighQuality, sound);
            write("CrdSFX/" + name, StandardQuality, halved(sound, piece.has("loop")));
            files.push_back({name, sound});
        }
        return files;
    }

    std::vector<NamedSound> recordForShells(const Toml& piece) const
    {
        const std::vector<Track> tracks = tracksOf(piece);
        std::vector<NamedSound> files;
        for (const std::string& name : piece["files"].keys()) {
            // The tracks stay apart until here because each has its own pan.
            Signal sound = inStereo(tracks, Room(rooms_, piece["files"][name]));
            setLoudness(sound, piece["loudness"].number());
            limit(sound, ShellCeiling);
            // Quick play looks in the second when the source folder is missing.
            for (const std::string folder : {"DIROZOZO/MUSIC/", "MUSIC/"})
                write(folder + name, ShellQuality, sound);
            // Two interleaved samples make one moment, so doubling the speed gives the preview the
            // true duration instead of twice that.
            files.push_back({name, resampled(sound, ShellQuality.channels)});
        }
        return files;
    }

private:
    std::vector<Track> tracksOf(const Toml& piece) const
    {
        piece.allowOnly({"files", "loudness", "loop", "outlasts", "crowd", "band", "tune", "form", "chords", "melody",
                         "beats", "tempo", "endTempo", "swing", "transpose"});
        // Seeding with the first file's name makes a piece independent of the other pieces and of
        // the order in which threads run. Renaming that file changes the performance.
        Dice dice(piece["files"].keys().at(0));
        std::optional<Score> score;
        std::vector<Track> tracks;
        if (piece.has("band")) {
            // A piece either names a tune file or holds the sections itself. In both cases the
            // piece is the arrangement.
            score.emplace(
                piece.has("tune") ? Toml::load(build_, "sound/tunes/" + piece["tune"].text() + ".toml") : piece, piece);
            piece.expect(bands_.has(piece["band"].text()), "a band of bands.toml");
            // The band draws from the dice before the crowd does, so swapping the two would change
            // both.
            tracks = perform(*score, bands_[piece["band"].text()], dice);
        }
        if (piece.has("crowd")) {
            // With a band, the crowd's times are beats and follow the score's swing and tempo.
            // Without one they are already seconds.
            const auto secondsAt = [&](double time) { return score ? score->secondsAt(time) : time; };
            tracks.push_back({crowd_.gather(piece["crowd"], secondsAt, dice)});
        }
        return tracks;
    }

    static Signal masteredForPark(Signal sound, const Toml& piece)
    {
        highPass(sound, 50);
        // The length is settled first, so that the loudness is measured on what will be written.
        if (piece.has("loop"))
            foldIntoLoop(sound, piece["loop"].integer(1, 120));
        else
            trimTail(sound);
        setLoudness(sound, piece["loudness"].number());
        // The limiter follows the loudness because raising the level can push peaks over the
        // ceiling. Any gain after it would undo the limit.
        limit(sound, ParkCeiling);
        // The comparison is strict: with `outlasts` at 75, a sound of exactly 75 seconds is
        // refused. The default of 0 still refuses an empty sound.
        piece.expect(secondsOf(sound) > piece.numberOr("outlasts", 0), "an anthem that outlasts its cheer");
        return sound;
    }

    /// The two samples of a frame side by side.
    static Signal inStereo(const std::vector<Track>& tracks, const Room& room)
    {
        Signal frames;
        for (const int ear : {0, 1}) {
            Signal side;
            // The squares of the two gains add up to 2, so panning keeps the power. A pan of 0
            // gives 1 and 1, and a pan of 1 gives 0 and about 1.41. The pan must stay within -1
            // and 1 for the roots to be real.
            for (const Track& track : tracks)
                mixInto(side, track.sound, 0, std::sqrt(ear == 0 ? 1 - track.pan : 1 + track.pan));
            side = room.heard(side, ear);
            // Both ears come out equally long, so the second pass keeps the samples that the first
            // one wrote.
            frames.resize(2 * side.size());
            for (std::size_t index = 0; index < side.size(); ++index)
                frames[2 * index + ear] = side[index];
        }
        trimTail(frames);
        // The trim counts single samples and may split a frame. An odd count such as 4001 becomes
        // 4000.
        frames.resize(frames.size() / 2 * 2);
        return frames;
    }

    void write(const std::string& name, const WaveFormat& format, const Signal& sound) const
    {
        build_.writeData(name, waveFile(format, pcm(format, sound)));
    }

    Build& build_;
    Toml rooms_;
    Toml bands_;
    Crowd crowd_;
};

using Recorder = std::vector<NamedSound> (Studio::*)(const Toml&) const;

void recordAll(Build& build, const Studio& studio, Recorder record, const std::string& name)
{
    const std::vector<Toml> pieces = Toml::load(build, "sound/" + name + ".toml")["pieces"].items();
    // Each thread writes to a slot of its own, which needs no lock and keeps the preview in the
    // order of the pieces.
    std::vector<std::vector<NamedSound>> files(pieces.size());
    parallelFor(pieces.size(), [&](std::size_t index) { files[index] = (studio.*record)(pieces[index]); });

    std::vector<NamedSound> all;
    for (std::vector<NamedSound>& ofPiece : files)
        std::ranges::move(ofPiece, std::back_inserter(all));
    build.writePreview("sound/" + name, spectrogramSheet(all, 2));
}

} // namespace

void buildPieces(Build& build)
{
    const Studio studio(build);
    for (const std::string name : {"crowd", "cues", "park-music"})
        build.item(name, [&] { recordAll(build, studio, &Studio::recordForPark, name); });
    // The count comes after the three park groups, which fill the folder, and before the shell
    // music, which writes elsewhere.
    require(build.dataIn("CrdSFX").size() == ParkFileCount, "the crowd, the cues and the park's music are 26 files");
    build.item("shell-music", [&] { recordAll(build, studio, &Studio::recordForShells, "shell-music"); });
}

} // namespace content
