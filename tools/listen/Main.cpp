/// listen writes what a listener hears of the bank's spoken sounds: each sound as the bank holds it, and the same
/// sound as the game plays it at a full house, through the game's own mixer, from the seat that the game would give
/// it, over the crowd's loops at the levels that the game gives them. tools/intelligibility puts a recogniser to both.

#include "content/formats/SoundFiles.h"
#include "engine/Utility/files/DosFile.h"
#include "engine/Utility/files/VolFile.h"
#include "engine/Utility/files/Volume.h"
#include "engine/Utility/random/Random.h"
#include "engine/Utility/sound/PositionalSound.h"
#include "engine/Utility/sound/SoundBank.h"
#include "engine/Utility/time/FrameTimer.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "platform/Files.h"
#include "platform/audio/Mixer.h"
#include "platform/headless/Headless.h"

#include <charconv>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace ballpark;
using platform::Mixer;
using platform::StereoFrame;

constexpr std::string_view Usage = "usage: listen <out folder> <sound id>...\n";

/// Where the broadcast view hears the game from, as the pitch and bat phase sets it.
constexpr LongVec3 Broadcast = {0, -900, 0};
constexpr int FrameMs = 33;
/// The crowd settles before the first shout, and the last one rings out.
constexpr int SettleMs = 3000;
constexpr int RingMs = 1500;

/// The ids of the single voices in the stands, which the game places there; every other sound is heard at the plate.
bool isFan(SoundId id)
{
    return id >= 23 && id <= 117;
}

bool isHeckle(SoundId id)
{
    return id >= 158 && id <= 224;
}

BinAngle inFoulGround(engine::Random& random)
{
    constexpr int FoulLineDegrees = 45;
    return angleFromDegrees(FoulLineDegrees + random.below(360 - 2 * FoulLineDegrees));
}

/// As the fans' queue and the hecklers choose them: a fan some rows back, a heckler in the first seat past the walls.
LongVec3 seatOf(SoundId id, engine::Random& random)
{
    if (isFan(id))
        return {LongVec2::polar(1000 + random.below(3000), inFoulGround(random)), 300};
    if (isHeckle(id)) {
        const BinAngle direction = inFoulGround(random);
        int distance = 4140;
        while (distance < INT16_MAX && theStadiumModel.insideGround(LongVec2::polar(distance, direction)))
            distance += 2070;
        return {LongVec2::polar(distance, direction), 600};
    }
    return {};
}

void writeWave(const fs::path& path, const platform::WaveFormat& format, platform::ByteView samples)
{
    const platform::Bytes file = content::waveFile(format, samples);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

/// Paces frames as the game does, and moves the ear with the camera at each.
void runFrames(int ms)
{
    for (int frame = 0; frame < ms / FrameMs; ++frame) {
        theGameSound.setListener({Broadcast, {}}, engine::FrameTimer::frameCount());
        engine::FrameTimer::pace(FrameMs);
    }
}

/// The crowd and the shout together, from a moment before the shout to a moment after it.
std::vector<StereoFrame> heardAtFullHouse(SoundId id, LongVec3 seat, int soundMs)
{
    theGameSound.soundsOn();
    runFrames(SettleMs);
    Mixer::startCapture();
    theGameSound.play(id, static_cast<int>(seat.x), static_cast<int>(seat.y), static_cast<int>(seat.z));
    runFrames(soundMs + RingMs);
    std::vector<StereoFrame> heard = Mixer::takeCapture();
    theGameSound.soundsOff();
    return heard;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fmt::print(stderr, Usage);
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    const fs::path home = fs::temp_directory_path() / fmt::format("listen-{}", ::getpid());
    fs::create_directories(home);
    platform::files::setProgramFolder(home.string());
    platform::headless::reset();
    prefstore::open("listen.ini");
    DosFile::setLocalRoot(platform::files::programFolder());
    DosFile::setCdRoot(platform::files::programFolder() + "cd");

    // The first park's walls stand for every park's: the hecklers sit past them.
    Volume mainVolume;
    mainVolume.open("sim.dat");
    VolFile::setVolume(&mainVolume);
    theStadiumList.scan({});
    theStadiumList.select(0);
    theStadiumModel.load();

    PositionalSound::open();
    theGameSound.loadBank();
    engine::Random random;
    random.seed(1);
    int failures = 0;
    for (int index = 2; index < argc; ++index) {
        SoundId id = -1;
        const std::string_view text = argv[index];
        std::from_chars(text.begin(), text.end(), id);
        if (id < 0 || id >= theGameSound.bankSize()) {
            fmt::print(stderr, "listen: no sound {}\n", text);
            ++failures;
            continue;
        }
        const std::optional<SoundSample> sample = SoundBank::read(id);
        writeWave(out / fmt::format("{}-bank.wav", id), sample->format, sample->data);
        const int soundMs = static_cast<int>(std::ssize(sample->data) * 1000 / sample->format.bytesPerSecond());
        const std::vector<StereoFrame> heard = heardAtFullHouse(id, seatOf(id, random), soundMs);
        writeWave(out / fmt::format("{}-crowd.wav", id), {.channels = 2, .samplesPerSecond = Mixer::Rate},
                  platform::ByteView(reinterpret_cast<const std::uint8_t*>(heard.data()), heard.size() * 4));
    }
    PositionalSound::close();
    fs::remove_all(home);
    return failures == 0 ? 0 : 1;
}
