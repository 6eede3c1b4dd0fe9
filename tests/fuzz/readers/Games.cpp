/// "game.in", from which a game is set up and played.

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
    playOpening();
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
