/// "game.sav", with a checksum that fits, and "game.evt": the game is resumed from them and played on.

#include "fuzz/Reader.h"
#include "fuzz/Stage.h"
#include "modules/KDSim/flow/SaveFile.h"
#include "modules/KDSim/state/Game.h"

namespace fuzz {
namespace {

using namespace ballpark;

SaveFile theSave;
Bytes theEvents;

Seeds prepare()
{
    constexpr int Pitches = 60;
    scheduleGame(league::GameType::Simulated);
    openStadium();
    inOwnProcess([] {
        playPitches(Pitches);
        theGame.saveState();
        theGame.writeSaveFiles();
    });
    theSave = SaveFile::read().value();
    theEvents = contentsOf("game.evt");
    return firstEdits(3);
}

void read(ByteView edits)
{
    // The two rosters are nearly all of a state, so what lies before and after them is given its own share.
    constexpr std::size_t EndSize = 600;
    SaveFile save = theSave;
    Bytes events = theEvents;
    const std::span state(save.state);
    applyEdits(edits, {{state, state.first(EndSize), state.last(EndSize), events}});
    save.write();
    files::write("game.evt", events);
    inOwnProcess([] {
        theGame.loadSave();
        playPitches(6);
        theGame.end();
    });
    files::remove("game.out");
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
