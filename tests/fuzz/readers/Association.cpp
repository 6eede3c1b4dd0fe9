/// An association's superfile, players and statistics: a game is composed from them and played.

#include "fuzz/Reader.h"
#include "fuzz/Stage.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "simgames/season/SeededGame.h"

namespace fuzz {
namespace {

using namespace league;

constexpr std::array Names = {"assn\\_DEFAULT.asn", "assn\\_DEFAULT.pyr", "stats\\_DEFAULT.dat"};
// Filled once by prepare, in the order of Names, which gives the region numbers in an edit.
std::array<Bytes, Names.size()> theFiles;

Seeds prepare()
{
    scheduleGame(GameType::Simulated);
    std::ranges::transform(Names, theFiles.begin(), contentsOf);
    return firstEdits(Names.size());
}

void read(ByteView edits)
{
    // Edits go into a copy, so that they do not pile up from one input to the next.
    auto edited = theFiles;
    applyEdits(edits, std::vector<std::span<std::uint8_t>>(edited.begin(), edited.end()));
    for (std::size_t i = 0; i < Names.size(); ++i)
        files::write(Names[i], edited[i]);

    if (Association association;
        association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole) == 0) {
        association.distributeSchedule();
        association.advanceDate(false);
        // At least 1, because it is a divisor. With 4 teams and 18 bytes of edits, the visitors
        // are 18 % 4 + 1 = 3 and the home team is 3 % 4 + 1 = 4; after the last team comes the
        // first.
        const int teams = std::max<int>(std::ssize(association.teamList()), 1);
        const int visitors = static_cast<int>(edits.size()) % teams + 1;
        if (auto game = ComposeGame(association, {.visitors = visitors, .home = visitors % teams + 1})) {
            game->data().seed = 1;
            files::remove("game.in");
            simgames::writeGame(*game);
        }
    }
    playOpening();
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
