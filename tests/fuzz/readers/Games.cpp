/// "game.in", as the shells read it and as the game plays it.

#include "fuzz/Reader.h"
#include "fuzz/Stage.h"

namespace fuzz {
namespace {

Seeds prepare()
{
    scheduleGame(league::GameType::Simulated);
    return {contentsOf("game.in")};
}

void read(ByteView input)
{
    files::write("game.in", input);
    if (league::GameRecord game; game.readGameIn(1)) {
        game.getTeamRecord(league::HomeSide);
        game.getRosterRecord(league::HomeSide);
    }
    playOpening();
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
