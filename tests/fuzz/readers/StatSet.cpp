/// A ".sts" file, down to a player's cells under the statistics that it names. "tmrs.cfg" gets the same bytes.

#include "modules/lineup/Req/StatSet.h"

#include "fuzz/Reader.h"
#include "league/TRV_Sys/League/Association.h"
#include "modules/lineup/Req/StatCellFiller.h"

namespace fuzz {
namespace {

using namespace league;

lineup::StatSource theSource;
std::optional<PlayerRecord> thePlayer;

Seeds prepare()
{
    // `theSource` keeps a pointer to this association's statistics and is used by each later
    // `read`, so the association must outlive this function.
    static Association association;
    association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole);
    theSource = {&association.openStats(), association.teamAt(1), association.currentDate()};
    theSource.statistics->openAll();
    thePlayer = association.loadPlayer(FirstPlayerId);
    return {contentsOf("StatSets\\basic_s.sts"), contentsOf("tmrs.cfg")};
}

void read(ByteView input)
{
    // Both readers take the bytes from this one file: first the configuration of the slots, then
    // the set. If the set can't be read, there are no columns to fill.
    files::write("tmrs.cfg", input);
    lineup::StatSetSlots().readConfiguration();

    lineup::StatSet set;
    if (!set.read("tmrs.cfg"))
        return;
    lineup::StatCellFiller filler(theSource, thePlayer.value(), StatPeriod::Season);
    for (const lineup::StatColumns& group : set.columns) {
        for (const lineup::StatId id : group) {
            // The identifiers come from the input, so each one that the set accepted is tried,
            // both for its cell and for its sorting order.
            filler.cell(id).shown();
            lineup::isSmallerFirst(id);
        }
    }
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
