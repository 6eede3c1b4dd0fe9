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
        if (ini.find(Section, KeyNames[i]))
            values_[i] = std::clamp(ini.integer(Section, KeyNames[i], 0), -Largest, Largest);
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
