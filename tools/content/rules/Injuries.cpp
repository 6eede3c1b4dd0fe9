/*
 * Writes the injury tables as 16-bit words: a head of fixed size, then the sections it points to.
 * buildInjuries reserves the head with zeros, and writeKinds and writeList patch it through
 * pointHeadHere just as each section begins. Sections refer to one another by number rather than
 * by offset. numberIn derives that number from the order of the names in the source, the same
 * order in which writeList numbers its records.
 */
#include "content/rules/Injuries.h"

#include "content/common/Build.h"
#include "content/common/Toml.h"
#include "modules/KDSim/records/InjuryFile.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

using namespace ballpark::injuryfile;

constexpr int LargestWord = 32767;
/// A player's record keeps the type in a byte.
constexpr std::size_t MostTypes = 255;

/// Where a name comes in a table, counting from 1.
int numberIn(const Toml& table, std::string_view name, const Toml& user)
{
    // This must agree with the numbering in writeList, which also walks keys() and starts at 1.
    const std::vector<std::string> names = table.keys();
    const auto found = std::ranges::find(names, name);
    user.expect(found != names.end(), "a name that is defined above");
    return static_cast<int>(found - names.begin()) + 1;
}

void writeDice(ByteWriter& file, const Toml& source)
{
    const std::vector<Toml> dice = source.items(3);
    // The three values are the number of dice, their sides and an amount to add. The lower limit
    // of the last keeps the smallest roll at 1: two dice allow -1, as 1 + 1 - 1 = 1, and no dice
    // need at least 1.
    const int count = dice[0].integer(0, 100);
    file.i16(count);
    file.i16(dice[1].integer(1, 200));
    // The statistics pass over an injury with no duration or no severity.
    file.i16(dice[2].integer(1 - count, 9999));
}

void writeDuration(ByteWriter& file, const Toml& duration)
{
    duration.allowOnly({"usual", "bad", "bad_from"});
    const bool hasBadCase = duration.has("bad");
    // Without a bad case the usual dice fill both places and the threshold is 0, so the record
    // keeps its shape.
    writeDice(file, duration[hasBadCase ? "bad" : "usual"]);
    file.i16(hasBadCase ? duration["bad_from"].integer(1, LargestWord) : 0);
    writeDice(file, duration["usual"]);
}

void pointHeadHere(ByteWriter& file, int headWord)
{
    // Tested before the offset is stored, as a larger one would not fit a signed word.
    require(file.size() <= LargestWord, "injury.dat within the reach of its offsets");
    file.patchU16(headWord * WordSize, static_cast<std::int64_t>(file.size()));
}

void writeList(ByteWriter& file, const RecordList& list, const Toml& table,
               const std::function<void(ByteWriter&, const Toml&)>& writeFields)
{
    pointHeadHere(file, list.headWord);
    int number = 0;
    for (const std::string& name : table.keys()) {
        // The end is fixed before the fields are written, so records stay equally long however few
        // fields they have.
        const std::size_t end = file.size() + list.recordSize;
        file.i16(++number);
        writeFields(file, table[name]);
        file.padTo(end);
    }
}

void writeWeights(ByteWriter& file, const Toml& weights, const Toml& injuries)
{
    file.i16(std::ssize(weights.keys()));
    int total = 0;
    for (const std::string& name : weights.keys()) {
        // Running totals are stored, not the weights: 500, 300 and 199 become 500, 800 and 999. A
        // weight of at least 1 makes every total larger than the one before.
        total += weights[name].integer(1, TotalWeight);
        file.i16(total);
        file.i16(numberIn(injuries, name, weights[name]));
    }
    weights.expect(total == TotalWeight, "weights that add up to 999");
}

void writeKinds(ByteWriter& file, const std::vector<Toml>& kinds, const Toml& injuries)
{
    std::vector<int> earlierOdds;
    for (const Toml& kind : kinds) {
        kind.allowOnly({"doing", "odds", "weights"});
        const int odds = kind["odds"].integer(2, LargestWord);
        // Each new kind is compared with all the earlier ones, which covers every pair. Odds of 4
        // and 9 pass together, while 4 and 6 share the factor 2 and are refused.
        kind["odds"].expect(std::ranges::all_of(earlierOdds, [&](int other) { return std::gcd(odds, other) == 1; }),
                            "odds that share no factor with any others");

        const int index = static_cast<int>(earlierOdds.size());
        // A kind uses two words of the head: its odds at FirstOddsWord + index, and the offset of
        // its weights at index.
        file.patchU16((FirstOddsWord + index) * WordSize, odds);
        pointHeadHere(file, index);
        writeWeights(file, kind["weights"], injuries);
        earlierOdds.push_back(odds);
    }
}

} // namespace

void buildInjuries(Build& build)
{
    const Toml source = Toml::load(build, "rules/injuries.toml");
    const Toml injuries = source["injuries"];
    injuries.expect(injuries.keys().size() <= MostTypes, "at most 255 injuries");

    ByteWriter file;
    file.zeros(HeadSize);
    writeKinds(file, source["kind"].items(ballpark::InjuryKindCount), injuries);
    writeList(file, Durations, source["durations"], writeDuration);
    writeList(file, Severities, source["severities"], writeDice);
    writeList(file, Types, injuries, [&](ByteWriter& out, const Toml& injury) {
        const std::vector<Toml> names = injury.items(2);
        out.i16(numberIn(source["durations"], names[0].text(), injury));
        out.i16(numberIn(source["severities"], names[1].text(), injury));
    });
    build.writeMember("sim.dat", "injury.dat", file.data());
}

} // namespace content
