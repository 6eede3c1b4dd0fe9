/// The files that are read whole into one record or list. The first byte of an input says which it is.

#include "fuzz/Reader.h"
#include "league/Records/FreePlayerList.h"
#include "league/Records/GlueRecord.h"
#include "league/Records/ShellSettings.h"
#include "league/Stadia/StadiumInfo.h"
#include "modules/KDSim/pitchbat/fielding/Defpos.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/replay/Highlights.h"
#include "platform/drawing/Dib.h"
#include "simgames/season/SeededGame.h"

namespace fuzz {
namespace {

using namespace ballpark;

void readPicture(std::string_view name)
{
    const Bytes file = contentsOf(name);
    if (const auto picture = platform::DibFile::read(file))
        picture->header.image(picture->pixels);
}

void readAlignments(std::string_view name)
{
    for (Alignment& alignment : AlignmentFile::load(name, 1, {})) {
        for (const FielderSlot fielder : AllFielders)
            Defpos::clampEntry(alignment[fielder], fielder);
    }
}

// The file is read in both ways, as a whole list and as the single record 1. The team and the
// roster are asked for only if that record could be read.
void readGames(std::string_view name)
{
    league::ReadGames(name);
    if (league::GameRecord game; game.read(1, name)) {
        game.getTeamRecord(league::HomeSide);
        game.getRosterRecord(league::HomeSide);
    }
}

// The name is not needed, since the reel is loaded without one. The tapes that the scan finds are
// read as well.
void readReel(std::string_view)
{
    theHighlights.loadReel();
    for (const TapeId tape : theTapeLibrary.scan())
        Tape::read(tape.path());
}

// A kind's place here is the first byte of its seed, so a new kind belongs at the end: put in the
// middle, it would change what stored inputs mean.
const struct {
    std::string_view name;
    void (*read)(std::string_view name);
} Kinds[] = {
    {"game.in", readGames},
    {"glue.dat", [](std::string_view) { league::GlueRecord().loadQuietly(); }},
    {"kd.cfg", [](std::string_view) { league::ShellSettings().validateControllers(); }},
    {"game.upd", [](std::string_view name) { theGameUpdates.loadFile(name); }},
    {"free.pyf", [](std::string_view name) { league::FreePlayerList().open(name); }},
    {"stadia\\BEACON.DT", [](std::string_view name) { league::StadiumInfo().read(name); }},
    {"stadia\\BEACON.BMP", readPicture},
    {"clubs.def", readAlignments},
    {"hilights\\reel", readReel},
};

// The game is composed and written first, then the game set is loaded, and the tape is on disk
// before the reel is written.
void writeReel()
{
    league::GameRecord game = simgames::composeGame(1, league::GameType::Normal);
    game.data().phase = league::SeasonPhase::RegularSeason;
    game.data().name = "reel";
    simgames::writeGame(game);
    theGameSet.load(theRealism);
    theTapeLibrary.init();
    Tape{.title = "A double", .frameCount = 1, .recording = {1, 2, 3}}.write(TapeId::highlight(1).path());
    theHighlights.writeReel();
}

Seeds prepare()
{
    // From here to `writeReel`, files of the kinds above are made by the program's own writers,
    // because the loop below takes the seeds from disk.
    league::theGlue.setLastModule(1);
    league::theShellSettings.get() = league::SettingsRecord::defaults();
    league::theShellSettings.save();
    theGameUpdates.switchOn();
    theGameUpdates.add(UpdateCategory::Game, "Play ball!");
    theGameUpdates.saveFile("game.upd");
    if (league::FreePlayerList list; list.open("free.pyf")) {
        list.append(100);
        std::ignore = list.close();
    }
    AlignmentFile::load("clubs.def", 1, {});
    writeReel();

    // Enough for a picture's header, its colours and a few rows.
    constexpr std::size_t LongestSeed = 2000;
    Seeds seeds;
    for (const auto& kind : Kinds) {
        Bytes seed = contentsOf(kind.name);
        // Without the minimum, a short file would be padded with zeros to 2000 bytes.
        seed.resize(std::min(seed.size(), LongestSeed));
        // The size before the push is the kind's index: "kd.cfg", the third, gets a 2. The byte
        // goes in after the cut, so a seed can have 2001 bytes.
        seed.insert(seed.begin(), static_cast<std::uint8_t>(seeds.size()));
        seeds.push_back(seed);
    }
    return seeds;
}

void read(ByteView input)
{
    // An empty input has no first byte to choose a kind by.
    if (input.empty())
        return;
    // The remainder lets every byte value choose a kind. With nine kinds, 11 leads to 2, which is
    // "kd.cfg".
    const auto& kind = Kinds[input.front() % std::size(Kinds)];
    // The choosing byte is not part of the file, so an input of one byte writes an empty one.
    files::write(kind.name, input.subspan(1));
    kind.read(kind.name);
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
