#include "modules/KDSim/state/PlayBalance.h"

#include "engine/Utility/files/File.h"
#include "platform/Bytes.h"
#include "platform/Ini.h"
#include "platform/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace ballpark {
namespace {

constexpr std::string_view Section = "PlayBalance";
/// Far beyond any value that makes sense, and small enough for the rules to add and multiply.
constexpr int Largest = 10000;
/// In feet a second. The ball's flight keeps its speed in sixty-fourths of a foot a second, in 16 bits: a throw any
/// faster would wrap round to a lob, or go backwards.
constexpr int FastestThrow = 511;

constexpr std::string_view KeyNames[] = {
#define TUNE(key, value) #key,
#include "modules/KDSim/state/TuningKeys.inc"
#undef TUNE
};
static_assert(std::size(KeyNames) == PlayBalance::KeyCount);

/// The keys whose rules bear less than the whole range, each with the number of keys of its family that follow it in
/// the list. Beyond these a pitcher walks every man he faces, so that the game fills the disk, or nobody fields or
/// scores for hundreds of innings, so that the count of runs or innings wraps and the books with it.
constexpr struct {
    Tune key;
    int count;
    int lowest;
    int highest;
} NarrowRanges[] = {
    // Today's form moves a pitch a few points of its rating, up or down.
    {Tune::pitchRatVariationCount, 1, 0, 10},
    {Tune::pitchRatVariationFaces, 1, 0, 10},
    {Tune::pitchRatVariationBase, 1, -10, 10},
    // A pitcher's control is a share of his rating: none at all, or twice as much.
    {Tune::effCOPct, 1, 0, 200},
    // In cells, a ninth of the zone: a pitch lands in a box round his aim of up to two zones across, the width and
    // height of each of the eight pitches, which grows by up to twice as much as ours for each point by which his
    // control fails him.
    {Tune::fbControlBoxWidth, 16, 0, 18},
    {Tune::controlBoxIncreaseEffCOPct, 1, 0, 30},
    // The weights by which a pitcher chooses what a pitch is for, six for each of the twelve counts. A weight below
    // nothing has him throw the same pitch for ever.
    {Tune::pitchObj00CountEstablishWeight, 72, 0, Largest},
    // In cells from the zone's centre, where a pitch looks a strike to him who aims it, or a ball.
    {Tune::sureStrikeDist, 3, 0, 9},
    {Tune::ballAirResistancePct, 1, 0, 500},
    // In feet: from this near a fielder who waits for a fly takes it. A glove that must be where the ball is, to the
    // inch, takes none, and every ball in play is a hit.
    {Tune::computerCatchDist, 1, 1, 30},
    // In ticks: two seconds.
    {Tune::throwTimeSlop, 1, 0, 60},
    // In ticks, a fielder's pause before he moves: two seconds at most, and at most as much again by his rating.
    {Tune::delayBasePitcher, FielderCount, -Largest, 60},
    {Tune::delayFAPctPitcher, FielderCount, -100, 100},
    // In feet a second, and a share of his rating: the fastest man runs at most 80, and the slowest still moves.
    {Tune::speedBase, 1, -Largest, 40},
    {Tune::speedPct, 1, -Largest, 40},
    // In miles an hour, the pitch against which a swing is quicker or slower, and the shares by which it is: beyond
    // these every swing is the fastest a bat can go, and a team scores more runs than its line can hold.
    {Tune::averagePitchSpeed, 1, 0, 150},
    {Tune::fastPitchBatSlowdownPct, 2, 0, 200},
    {Tune::throwSpeedIFMax, 1, -Largest, FastestThrow},
    {Tune::throwSpeedOFMax, 1, -Largest, FastestThrow},
};

std::pair<int, int> rangeOf(int key)
{
    for (const auto& [first, count, lowest, highest] : NarrowRanges) {
        if (key >= static_cast<int>(first) && key < static_cast<int>(first) + count)
            return {lowest, highest};
    }
    return {-Largest, Largest};
}

} // namespace

std::array<int, PlayBalance::KeyCount> PlayBalance::values_ = {
#define TUNE(key, value) value,
#include "modules/KDSim/state/TuningKeys.inc"
#undef TUNE
};

void PlayBalance::load()
{
    const platform::Ini& ini = platform::Ini::of("PB.INI");
    for (int i = 0; i < KeyCount; ++i) {
        // A value that is no number leaves the key as it is, as a line that is not there does.
        const std::optional<std::string_view> text = ini.find(Section, KeyNames[i]);
        if (const std::optional<int> value = text ? platform::nearestInteger(*text) : std::nullopt) {
            const auto [lowest, highest] = rangeOf(i);
            values_[i] = std::clamp(*value, lowest, highest);
        }
    }
}

void PlayBalance::dump()
{
    std::string text = fmt::format("[{}]\r\n", Section);
    for (int i = 0; i < KeyCount; ++i)
        text += fmt::format("{}={}\r\n", KeyNames[i], values_[i]);
    File::save("pb.txt", platform::bytesOf(text));
}

} // namespace ballpark
