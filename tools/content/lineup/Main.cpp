/// The lineup manager's texts and stat sets.

#include "content/common/Toml.h"
#include "content/formats/TextFiles.h"
#include "modules/lineup/Req/StatIds.h"

namespace content {
namespace {

namespace stat = lineup::stat;

struct Name {
    std::string heading;
    std::string inFull;
};

// Splits each item at its first ": ", so "AVG: Batting average" gives the heading "AVG" and the
// full name "Batting average". A later ": " stays in the full name.
std::vector<Name> namesOf(const Toml& list, std::size_t count)
{
    std::vector<Name> names;
    for (const Toml& item : list.items(count)) {
        const std::string text = item.text();
        const std::size_t colon = text.find(": ");
        // Without this check a missing separator would go unnoticed: npos + 2 wraps round to 1,
        // which is a valid position in most texts.
        item.expect(colon != std::string::npos, "\"heading: name\"");
        names.push_back({text.substr(0, colon), text.substr(colon + 2)});
    }
    return names;
}

void buildTexts(Build& build)
{
    constexpr std::size_t LabelCount = 11;
    constexpr std::size_t SplitCount = std::size(stat::PitchingSplitSizes);
    const Toml source = Toml::load(build, "lineup/texts.toml");
    std::vector<std::string> headings;
    std::vector<std::string> inFull;
    // Adds to both lists at once, so that an index means the same statistic in each. With a split,
    // its heading and full name are put after those of the statistic, with a space between.
    const auto add = [&](std::span<const Name> names, const Name* split = nullptr) {
        for (const Name& name : names) {
            headings.push_back(split ? name.heading + " " + split->heading : name.heading);
            inFull.push_back(split ? name.inFull + " " + split->inFull : name.inFull);
        }
    };

    // The blocks follow one another as hitting, hitting by split, pitching, and pitching by split.
    // Their sizes come from the stat ids, so a change of order here would shift the names against
    // the numbers. Within a split block, all statistics of one split come before the next split.
    const std::vector<Name> splits = namesOf(source["splits"], SplitCount);
    add(namesOf(source["hitting"], stat::BattingSplits));
    for (const Name& split : splits)
        add(namesOf(source["battingSplit"], stat::BattingSplitSize), &split);
    add(namesOf(source["pitching"], stat::PitchingSplits - stat::PitchingRatings));
    // The splits differ in how many statistics they have. The list is read at the largest size,
    // and each split takes its first few: with sizes of 5 and 3, the second would leave out the
    // last two names. Taking the maximum also keeps first() within the list.
    const std::vector<Name> pitchingSplit =
        namesOf(source["pitchingSplit"], std::ranges::max(stat::PitchingSplitSizes));
    for (std::size_t split = 0; split < SplitCount; ++split)
        add(std::span(pitchingSplit).first(stat::PitchingSplitSizes[split]), &splits[split]);

    std::vector<std::string> labels = source["labels"].texts();
    // Fills a short list up with single spaces, and cuts a longer one, so the table has exactly 11
    // labels.
    labels.resize(LabelCount, " ");
    build.writeData("rostext.dat", textTable({source["periods"].texts(), labels, headings, inFull}));
}

void buildStatSets(Build& build)
{
    constexpr int Version = 1;
    constexpr std::size_t Slots = 8;
    constexpr std::size_t Columns = 10;
    constexpr std::size_t FileNameSize = 13;
    constexpr std::size_t DisplayNameSize = 33;

    const Toml source = Toml::load(build, "lineup/statsets.toml");
    ByteWriter configuration;
    for (const Toml& slot : source["slots"].items(Slots))
        configuration.text(slot.text(), FileNameSize);
    build.writeData("tmrs.cfg", configuration.data());

    // Each set is a file of its own: the version, the display name, ten hitting ids and then ten
    // pitching ids. Nothing in the file marks where one group ends, so the order and the ten of
    // each must stay.
    for (const Toml& set : source["sets"].items()) {
        ByteWriter out;
        out.u32(Version);
        out.text(set["name"].text(), DisplayNameSize);
        for (const char* group : {"hitting", "pitching"})
            for (const Toml& id : set[group].items(Columns))
                out.u32(id.integer(0, stat::Count - 1));
        build.writeData("StatSets/" + set["file"].text(), out.data());
    }
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("lineup", argc, argv, [](content::Build& build) {
        content::buildTexts(build);
        content::buildStatSets(build);
    });
}
