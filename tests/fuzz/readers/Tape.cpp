/// A tape whose checksum fits: it is loaded, and its first and last frames are drawn.

#include "engine/Utility/Reporter.h"
#include "fuzz/Reader.h"
#include "fuzz/Stage.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/flow/replay/Recording.h"
#include "modules/KDSim/state/replay/Tapes.h"
#include "modules/KDSim/state/replay/Vcr.h"

namespace fuzz {
namespace {

using namespace ballpark;

Tape theTape;

Seeds prepare()
{
    // Of simulated games, only those of a league record their plays.
    scheduleGame(league::GameType::Simulated, league::SeasonPhase::RegularSeason);
    inOwnProcess([] {
        openStadium();
        while (!theVcr.hasRecording())
            playPitches(1);
        theVcr.saveTape("seed.tap");
    });
    theTape = Tape::read("seed.tap").value();

    for (const char* name : {"game.in", "game.sav"})
        files::remove(name);
    scheduleGame(league::GameType::Normal);
    prefstore::writeInteger("Play", "MainW", 164);
    prefstore::writeInteger("Play", "MainH", 126);
    openStadium();
    // One game serves for every tape, so none may end it.
    engine::SetShutdownRoutine(nullptr);
    return firstEdits(3);
}

void read(ByteView edits)
{
    // What the first frame holds stays until a later one changes it.
    Tape tape = theTape;
    const std::span recording(tape.recording);
    const std::span frames = recording.subspan(ReplayScene::SnapshotSize);
    applyEdits(edits, {{recording.first(ReplayScene::SnapshotSize), frames, frames.first(frames.size() / 8)}});
    tape.write("fuzz.tap");
    if (!theVcr.loadTape("fuzz.tap"))
        return;
    theVcr.paint();
    theVcr.toEnd();
    theVcr.step();
    theVcr.paint();
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
