/// Saving a game after each pitch, resuming it, and writing its record when it is over.

#include "engine/Utility/Reporter.h"
#include "engine/Utility/coding/Checksum.h"
#include "engine/Utility/files/File.h"
#include "engine/Utility/input/PlayerInput.h"
#include "engine/Utility/random/Random.h"
#include "league/Records/GameFolder.h"
#include "league/Records/Paths.h"
#include "modules/KDSim/flow/GameAssets.h"
#include "modules/KDSim/flow/SaveFile.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/panels/Panels.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdateMessage.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/Precipitation.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Highlights.h"

#include <fmt/format.h>
#include <utility>

namespace ballpark {

namespace files = platform::files;

namespace {

constexpr std::string_view UpdatesFile = "game.upd";
constexpr std::string_view TextFile = "game.txt";
constexpr std::string_view ResultsFile = "game.out";
constexpr int GameOverTimeOutMs = 20000;

/// The save goes first: without it the others mean nothing.
constexpr std::string_view SaveFiles[] = {SaveFile::Name, EventLog::FileName, UpdatesFile, TextFile};

void removeSaveFiles()
{
    for (const std::string_view name : SaveFiles)
        files::remove(name);
}

/// The events that a save counts as its own are in game.evt as they were written. A save of an earlier version kept no
/// checksum of them, so its events need only read as whole events.
bool areSavedEventsWhole(const SaveFile& save)
{
    const std::optional<platform::Bytes> events = EventLog::readFileStart(save.eventBytes);
    if (!events)
        return false;
    return save.eventChecksum ? engine::Checksum(*events) == *save.eventChecksum : league::readEvents(*events).isWhole;
}

/// The longer file is written beside the old one and takes its place when it is whole, and on the disk, since the save
/// that the game could be played on from is removed next.
bool appendResult()
{
    constexpr std::string_view NewResults = "game.new";
    const auto earlier = files::exists(ResultsFile) ? files::read(ResultsFile) : platform::Bytes{};
    File file;
    const bool isWritten = earlier && file.create(NewResults) && file.write(*earlier) && file.beginChunk("GDO:") &&
                           theEventLog.writeGameOutput(file) && file.endChunk();
    file.close();
    if (isWritten && files::flush(NewResults) && files::rename(NewResults, ResultsFile))
        return true;
    files::remove(NewResults);
    return false;
}

/// False, with the game as it was, when the state is none that a game could have saved.
bool resume(Game& game, MemBuf& buffer, platform::ByteView state)
{
    // An object stops at a value that it refuses, so only a good state is read to its very end.
    const auto load = [&](platform::ByteView bytes) {
        buffer.rewind();
        buffer.write(bytes);
        game.loadState();
        return buffer.position() == std::ssize(bytes);
    };

    game.saveState();
    const platform::Bytes newGame(buffer.bytes().begin(), buffer.bytes().begin() + buffer.position());
    if (load(state))
        return true;
    load(newGame);
    return false;
}

} // namespace

void Game::saveState()
{
    MemBuf& buffer = assets_->saveBuffer;
    buffer.rewind();
    buffer.put(SaveFile::Version, theRandom);
    theStadiumList.saveCurrent(buffer);
    theRealism.save(buffer);
    theSituation.save(buffer);
    theScoreboard.saveState(buffer);
    theInfoPanel.save(buffer);
    thePitchPanel.save(buffer);
    for (const TeamRoster& roster : theRosters)
        roster.save(buffer);
    theDefence.save(buffer);
    theInjuryTable.saveStream(buffer);
    theEarnedRuns.save(buffer);
    theHighlights.save(buffer);
    thePrecipitation.save(buffer);

    theEventLog.mark();
    theGameUpdates.markSaved();
    if (!theGameSet.isSimMode() && !theGameSet.isBattingPractice() && theBpi.isNormalPlay())
        writeSaveFiles();
}

void Game::loadState()
{
    MemBuf& buffer = assets_->saveBuffer;
    buffer.rewind();
    std::uint32_t version = 0;
    std::uint32_t randomState = 0;
    if (!buffer.get(version, randomState) || !SaveFile::isReadable(version)) {
        buffer.rewind();
        return;
    }
    theStadiumList.loadCurrent(buffer);
    theRealism.load(buffer);
    theSituation.load(buffer);
    theScoreboard.loadState(buffer, SaveFile::hasNarrowTotals(version));
    theInfoPanel.load(buffer);
    thePitchPanel.load(buffer);
    for (TeamRoster& roster : theRosters)
        roster.load(buffer);
    theDefence.load(buffer);
    theInjuryTable.loadStream(buffer);
    theEarnedRuns.load(buffer);
    theHighlights.load(buffer);
    thePrecipitation.load(buffer);
    theRandom.seed(randomState);
}

void Game::writeSaveFiles()
{
    const platform::ByteView state = assets_->saveBuffer.bytes().first(assets_->saveBuffer.position());
    if (!ownsSaveFiles_ || state.empty())
        return;
    if (archiveSaves_)
        archiveSaveFiles();

    // The events go first. A save that is older than they are knows how many of them are its own.
    const bool isSaved =
        theEventLog.flush() && SaveFile{.state = {state.begin(), state.end()},
                                        .gameIndex = static_cast<std::uint32_t>(theGameSet.gamesFinished()),
                                        .eventBytes = static_cast<std::uint32_t>(EventLog::fileLength()),
                                        .eventChecksum = EventLog::fileChecksum()}
                                   .write();
    if (isSaved) {
        theGameUpdates.saveFile(UpdatesFile);
        theGameUpdates.exportText(TextFile, false);
    }
    // Once is enough, until a save has worked again.
    if (!std::exchange(hasSaveFailed_, !isSaved) && !isSaved)
        theMainWindow.warn("The game could not be saved. The disk may be full.");
}

void Game::archiveSaveFiles()
{
    for (const std::string_view name : {SaveFile::Name, UpdatesFile, EventLog::FileName})
        files::copy(name, fmt::format("game{:04}{}", archiveNumber_, name.substr(name.find('.'))));
    ++archiveNumber_;
}

void Game::abandonSaveFiles()
{
    if (std::exchange(ownsSaveFiles_, false))
        removeSaveFiles();
}

void Game::loadSave()
{
    const std::optional<SaveFile> save = SaveFile::read();
    const bool isResumable = save && std::cmp_equal(save->gameIndex, theGameSet.gamesFinished()) &&
                             areSavedEventsWhole(*save) && EventLog::cutFileTo(save->eventBytes) &&
                             resume(*this, assets_->saveBuffer, save->state);
    ownsSaveFiles_ = true;
    if (!isResumable) {
        // The save of a game whose result is written already was left behind when the program stopped.
        const bool isLeftOver = save && std::cmp_less(save->gameIndex, theGameSet.gamesFinished());
        if ((files::exists(SaveFile::Name) && !isLeftOver) || files::isFolder(EventLog::FileName))
            setDamagedSaveAside();
        removeSaveFiles();
        theEventLog.addEnterGame();
        return;
    }

    theHighlights.adoptTapesOfReel();
    theGameUpdates.loadFile(UpdatesFile);
}

/// The player is told, once, and the files are kept as they are for whoever wants to look at them.
void Game::setDamagedSaveAside()
{
    const std::optional<std::string> folder = league::MoveGameFilesAside(SaveFiles);
    const std::string where = folder && !files::exists(SaveFile::Name)
                                  ? fmt::format(" Its files have been moved to the folder {}.", *folder)
                                  : "";
    theMainWindow.warn(
        fmt::format("The saved game could not be read, so it starts again from its first pitch.{}", where));
}

bool Game::end()
{
    ownsSaveFiles_ = false;
    const std::size_t savedEventBytes = EventLog::fileLength();
    theScoreboard.logExitGame();
    if (!appendResult()) {
        EventLog::cutFileTo(savedEventBytes);
        return AssertionFailed("game.out could not be written.");
    }

    files::remove(SaveFile::Name);
    files::remove(UpdatesFile);
    EventLog::removeFile();
    if (!theGameSet.isHighlights() && !theGameSet.isBattingPractice())
        announceGameOver();
    return true;
}

bool Game::finishInterruptedEnd()
{
    const std::optional<SaveFile> save = SaveFile::read();
    if (!save || std::cmp_greater_equal(save->gameIndex, theGameSet.gamesFinished()))
        return false;
    removeSaveFiles();
    return true;
}

void Game::announceGameOver()
{
    const std::string text =
        fmt::format("Game Over\r\n   {} {}\r\n   {} {}\r\n", theGameSet.teamName(Visitors),
                    theScoreboard.runs(Visitors), theGameSet.teamName(HomeTeam), theScoreboard.runs(HomeTeam));
    theGameUpdates.add(UpdateCategory::Game, text);
    theGameUpdates.showNew();
    theGameUpdates.exportText(TextFile, false);
    if (!theGameSet.isSimMode())
        GameUpdateMessage::show(std::nullopt, PlayerInput(), GameUpdateMessage::Ok, text, GameOverTimeOutMs);
}

void Game::writeDebugPackage(std::string_view path) const
{
    constexpr std::size_t NameSize = 24;
    const std::string& home = theGameSet.teamFileName(HomeTeam);
    const std::string& away = theGameSet.teamFileName(Visitors);
    const std::pair<std::string_view, std::string> contents[] = {
        {"GMI:", "game.in"},
        {"GMS:", "game.sav"},
        {"GME:", "game.evt"},
        {"GMO:", "game.out"},
        {"RES:", "game.bug"},
        {"DET:", "pntry.ini"},
        {"CAM:", "lens.cfg"},
        {"HMA:", league::SuperFilePath(home)},
        {"HMP:", league::PlayerFilePath(home)},
        {"AWA:", league::SuperFilePath(away)},
        {"AWP:", league::PlayerFilePath(away)},
    };

    platform::ByteWriter package;
    for (const auto& [tag, name] : contents) {
        if (const auto bytes = File::load(name)) {
            package.tag(tag);
            package.u32(static_cast<std::int64_t>(NameSize + bytes->size()));
            package.text(name, NameSize);
            package.bytes(*bytes);
        }
    }
    if (!files::write(path, package.data()))
        theMainWindow.warn(fmt::format("{} could not be written.", path));
}

} // namespace ballpark
