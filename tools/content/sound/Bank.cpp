#include "content/sound/Bank.h"

#include "content/formats/SoundFiles.h"
#include "content/sound/Impact.h"
#include "content/sound/Room.h"
#include "content/sound/Spectrograms.h"
#include "content/sound/Throat.h"

#include <fmt/core.h>

#include <set>

namespace content {
namespace {

constexpr int SoundCount = 227;
constexpr WaveFormat Format = {.channels = 1, .samplesPerSecond = Rate, .bitsPerSample = 16};
/// The game never plays these, so they are a moment of silence.
constexpr std::pair<int, int> Unplayed[] = {{0, 22},    {26, 28},   {84, 85},   {118, 118},
                                            {151, 151}, {153, 153}, {155, 155}, {196, 198}};

/// Makes the sounds of one source, which are all heard in one room.
class Group {
public:
    Group(Build& build, const std::string& name)
        : source_(Toml::load(build, "sound/" + name + ".toml")), voices_(Toml::load(build, "sound/voices.toml")),
          room_(Toml::load(build, "sound/rooms.toml"), source_["room"])
    {
        source_.allowOnly({"room", "loudness", "ceiling", "sounds"});
    }

    std::vector<Toml> entries() const { return source_["sounds"].items(); }

    NamedSound make(const Toml& entry) const
    {
        entry.allowOnly({"id", "who", "says", "hold", "pitch", "fall", "calls", "effort", "burst", "name", "rings",
                         "bursts", "drive", "peak"});
        const std::string name =
            fmt::format("{} {}", entry["id"].integer(), entry.textOr("name", entry.textOr("says", "")));
        Dice dice(name);
        Signal sound = room_.heard(entry.has("rings") ? struck(entry, dice) : spoken(entry, dice));
        if (entry.has("rings")) {
            setPeak(sound, entry["peak"].number());
            limit(sound, source_["ceiling"].number());
        } else {
            // A voice is turned down for its loudest moments rather than rounded off, which would blur its words, and
            // its peaks stay where rounding off would begin, so that a mix keeps the headroom it had. Its peaks are
            // spread first, so that it is turned down less, and less often; but not where its stops were given bursts,
            // which spread would no longer sound like stops.
            constexpr double VoiceHeadroom = 3;
            if (throatOf(entry).burst <= 0)
                turnPhase(sound);
            setLoudness(sound, source_["loudness"].number());
            ride(sound, source_["ceiling"].number() - VoiceHeadroom);
        }
        trimTail(sound);
        return {name, sound};
    }

private:
    /// The speaker of voices.toml, as the line changes him.
    Throat throatOf(const Toml& entry) const
    {
        entry.expect(voices_.has(entry["who"].text()), "somebody of voices.toml");
        const Toml voice = voices_[entry["who"].text()];
        voice.allowOnly({"reader", "pitch", "size", "pace", "effort", "rasp", "hold", "fall", "burst", "calls"});
        Throat throat;
        throat.adjust(voice);
        throat.adjust(entry);
        return throat;
    }

    Signal spoken(const Toml& entry, Dice& dice) const
    {
        Throat throat = throatOf(entry);
        throat.pitch *= dice.aboutOne(0.04);
        return throat.say(entry["says"].text(), dice);
    }

    /// Whoever is struck may have something to say about it.
    Signal struck(const Toml& entry, Dice& dice) const
    {
        constexpr double ReactionSeconds = 0.13;
        constexpr double CryLevel = -15;
        Signal sound = impact(entry, dice);
        if (entry.has("says"))
            mixInto(sound, spoken(entry, dice), ReactionSeconds, gainOf(CryLevel));
        return sound;
    }

    Toml source_;
    Toml voices_;
    Room room_;
};

Bytes waveOf(const Signal& sound)
{
    return waveFile(Format, pcm(Format, sound));
}

/// Makes the sounds of one group, and keeps each with its id for the bank.
void recordGroup(Build& build, const std::string& name)
{
    const Group group(build, name);
    const std::vector<Toml> entries = group.entries();
    std::vector<NamedSound> sounds(entries.size());
    parallelFor(entries.size(), [&](std::size_t index) { sounds[index] = group.make(entries[index]); });

    std::set<std::int64_t> ids;
    ByteWriter kept;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::int64_t id = entries[index]["id"].integer(0, SoundCount - 1);
        entries[index].expect(ids.insert(id).second, "an id that no other sound has");
        const Bytes wave = waveOf(sounds[index].sound);
        kept.u16(id);
        kept.u32(static_cast<std::int64_t>(wave.size()));
        kept.bytes(wave);
    }
    build.writeWork("bank/" + name, kept.data());
    build.writePreview("sound/" + name, spectrogramSheet(sounds, 8));
}

} // namespace

void buildBank(Build& build)
{
    std::vector<Bytes> waves(SoundCount);
    for (const auto& [first, last] : Unplayed)
        std::fill(waves.begin() + first, waves.begin() + last + 1, waveOf(Signal(samplesIn(0.01))));

    for (const std::string name : {"effects", "umpires", "fans", "hecklers"}) {
        build.item("bank/" + name, [&] { recordGroup(build, name); });
        const Bytes kept = build.readWork("bank/" + name);
        ByteReader reader(kept);
        while (reader.ok() && !reader.atEnd()) {
            const int id = reader.u16();
            const ByteView wave = reader.bytes(reader.u32());
            require(id < SoundCount && waves[id].empty(),
                    fmt::format("sound/{}.toml: the id {} is the game's, and no other sound has it", name, id));
            waves[id].assign(wave.begin(), wave.end());
        }
        require(reader.ok(), fmt::format("the sounds kept of sound/{}.toml are whole", name));
    }

    for (int id = 0; id < SoundCount; ++id)
        require(!waves[id].empty(), fmt::format("the bank has a sound with the id {}", id));
    build.writeData("sound.dat", soundBank(waves));
}

} // namespace content
