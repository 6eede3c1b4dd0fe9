/// A game's daily file.

#include "fuzz/Reader.h"
#include "fuzz/Stage.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/Gameout.h"

namespace fuzz {
namespace {

Seeds prepare()
{
    const Bytes results = playWholeGame();
    // These events are replayed on the first record of "game.in", so both must come from the same
    // game. The seed is the encoded result of that replay.
    const ByteView events = league::SplitResults(results).front();
    return {tallyman::EncodeDailyFile(tallyman::ReplayGame(league::ReadGames("game.in").front(), events))};
}

void read(ByteView input)
{
    tallyman::DecodeDailyFile(input);
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
