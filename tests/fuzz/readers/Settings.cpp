/// The store of settings and "PB.INI", in one text, with which a game is set up and played.

#include "fuzz/Reader.h"
#include "fuzz/Stage.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/state/PlayBalance.h"

namespace fuzz {
namespace {

Seeds prepare()
{
    scheduleGame(league::GameType::Simulated);
    ballpark::PlayBalance::dump();
    return {contentsOf("PNTRY.9"), contentsOf("pb.txt")};
}

void read(ByteView input)
{
    files::write("PNTRY.9", input);
    files::write("PB.INI", input);
    prefstore::open("PNTRY.9");
    playOpening();
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
