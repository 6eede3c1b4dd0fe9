#include "modules/KDSim/records/PlayBalance.h"

#include "engine/Utility/files/File.h"
#include "platform/Bytes.h"
#include "platform/Ini.h"

#include <algorithm>
#include <fmt/format.h>

namespace ballpark {
namespace {

constexpr std::string_view Section = "PlayBalance";
/// Far beyond any value that makes sense, and small enough for the rules to add and multiply.
constexpr int Largest = 10000;

constexpr std::string_view KeyNames[] = {
#define TUNE(key, value) #key,
#include "modules/KDSim/records/TuningKeys.inc"
#undef TUNE
};
static_assert(std::size(KeyNames) == PlayBalance::KeyCount);

/// The keys whose rules bear less than the whole range. Beyond these a pitcher walks every man he faces, so that the
/// game fills the disk, or nobody scores for hundreds of innings, so that the inning's count wraps and the books with
/// it.
constexpr struct {
    Tune key;
    int lowest;
    int highest;
} NarrowRanges[] = {
    // Today's form moves a pitch a few points of its rating, up or down.
    {Tune::pitchRatVariationCount, 0, 10},
    {Tune::pitchRatVariationFaces, 0, 10},
    {Tune::pitchRatVariationBase, -10, 10},
    // A pitcher's control is a share of his rating: none at all, or twice as much.
    {Tune::effCOPct, 0, 200},
    {Tune::ballAirResistancePct, 0, 500},
    // In feet: from this near a fielder who waits for a fly takes it.
    {Tune::computerCatchDist, 0, 30},
    // In ticks: two seconds.
    {Tune::throwTimeSlop, 0, 60},
};

std::pair<int, int> rangeOf(int key)
{
    for (const auto& [narrow, lowest, highest] : NarrowRanges) {
        if (static_cast<int>(narrow) == key)
            return {lowest, highest};
    }
    return {-Largest, Largest};
}

} // namespace

std::array<int, PlayBalance::KeyCount> PlayBalance::values_ = {
#define TUNE(key, value) value,
#include "modules/KDSim/records/TuningKeys.inc"
#undef TUNE
};

void PlayBalance::load()
{
    const platform::Ini& ini = platform::Ini::of("PB.INI");
    for (int i = 0; i < KeyCount; ++i) {
        if (ini.find(Section, KeyNames[i])) {
            const auto [lowest, highest] = rangeOf(i);
            values_[i] = std::clamp(ini.integer(Section, KeyNames[i], 0), lowest, highest);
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
