/*
 * Plays whole games through the simulator's entry point and judges them from outside, by the
 * window's caption, the module that is to run next and the files left in the working folder. A
 * test stores a game, runs it under a script that waits for a caption and then leaves or lets it
 * end, and reads the results, the save or the events. Many tests run the game twice in the same
 * folder, with the saved files left alone or damaged in between: the second run shows whether play
 * resumes or starts afresh. The saved files are thus the state that the two runs share, and a
 * script must have left the game before they are touched.
 */
#include "engine/Utility/coding/Checksum.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/flow/SaveFile.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/support/Stadium.h"
#include "platform/Files.h"
#include "platform/windows/MessageLoop.h"
#include "simgames/season/Rates.h"
#include "support/Home.h"

#include <gmock/gmock.h>

using namespace ballpark;
using namespace simgames;
using league::GameType;
using platform::ModuleId;
using support::Script;
using support::Stadium;
using testing::IsEmpty;
namespace files = platform::files;
namespace headless = platform::headless;

namespace {

// Gives one element for each game in game.out, in the order of play, so a day of three games
// yields three and a single game is read with at(0).
std::vector<platform::Bytes> results()
{
    return splitResults(support::readFile("game.out"));
}

// The caption carries the inning, the count and the outs as text. Two equal captions therefore
// stand for the same point in the game, which is how the tests compare a resumed game with the one
// that was left.
std::string caption()
{
    return Script::findWindow("KD98").text();
}

class WholeGame : public Stadium {
protected:
    // The script runs against the game inside headless::run, so the module's answer comes out
    // through the captured variable. It stays at End unless runBallpark returns.
    ModuleId playInLibrary(const std::function<void(Script&)>& script)
    {
        ModuleId next = ModuleId::End;
        headless::run([&] { next = runBallpark(desktop); }, script);
        return next;
    }

    // Looks for the text anywhere in the caption and is satisfied at once if it is there already.
    // To see a count that comes round again, such as "0 balls, 0 strikes", a script must first
    // wait for something in between.
    static void waitFor(Script& player, std::string_view text)
    {
        player.waitUntil([&] { return caption().find(text) != std::string::npos; }, text, AllDay);
    }
};

} // namespace

TEST_F(WholeGame, ThreeGamesOfADayAreEachAsIfPlayedAlone)
{
    for (const std::uint32_t seed : {1, 2, 3})
        writeGame(composeGame(seed, GameType::Simulated));
    // One run plays one game: the first two answer Game because another is waiting, and the third
    // answers Tallyman because the day is done.
    for (const ModuleId next : {ModuleId::Game, ModuleId::Game, ModuleId::Tallyman})
        EXPECT_EQ(runBallpark(desktop), next);
    const std::vector<platform::Bytes> day = results();
    ASSERT_EQ(day.size(), 3u);

    // The first game has none before it that could have left something behind, so only the second
    // and third are replayed alone. Seed 3 is compared with day[2].
    for (const std::uint32_t seed : {2, 3}) {
        const support::Home elsewhere;
        writeGame(composeGame(seed, GameType::Simulated));
        runBallpark(desktop);
        EXPECT_EQ(results().at(0), day[seed - 1]);
    }
}

TEST_F(WholeGame, AGameThatIsQuitInTheFifthGoesOnWhereItWas)
{
    shrinkView();
    writeGame(game);
    std::string before;
    const ModuleId quit = playInLibrary([&](Script& player) {
        // The caption has the call at once, long before the pitch has played itself out, and the game is left then.
        waitFor(player, "Bottom of 5th, 1 balls");
        // Taken before the quit is posted, while the window is still there to be read; it is what
        // the second run has to show.
        before = caption();
        platform::postQuit(0);
        player.waitForEnd();
    });
    EXPECT_EQ(quit, ModuleId::End);
    EXPECT_FALSE(files::exists("game.out"));

    const ModuleId next = play([&](Script& player) {
        // The first caption that speaks of outs is the one to compare, before the resumed game has
        // moved on to another count.
        waitFor(player, "outs");
        EXPECT_EQ(caption(), before);
        player.waitForWindow("Game Update", AllDay);
        player.waitForEnd(AllDay);
    });
    EXPECT_EQ(next, ModuleId::Tallyman);
    EXPECT_THAT(audit(results().at(0)), IsEmpty());
    // A finished game must leave none of its working files, or the next run could take it up again
    // instead of a new one.
    for (const char* name : {"game.sav", "game.evt", "game.upd"})
        EXPECT_FALSE(files::exists(name)) << name;
    EXPECT_THAT(support::readText("game.txt"), testing::HasSubstr("Game Over"));
}

TEST_F(WholeGame, ACallThatEndsATurnAtBatStandsHoweverSoonTheGameIsLeft)
{
    shrinkView();
    // A game left halfway would be resumed by the next run, so its files go before the same game
    // is stored again. The result file is not in the list, because no run before the last one
    // below reaches its end.
    const auto startAgain = [&] {
        for (const char* name : {"game.in", "game.sav", "game.evt", "game.upd", "game.txt"})
            files::remove(name);
        writeGame(game);
    };
    // The count of a new batter is the proof that the turn at bat is over. Waiting for the call
    // first keeps the same count of an earlier batter from matching.
    const auto firstAfter = [](Script& player, std::string_view call) {
        waitFor(player, call);
        waitFor(player, "0 balls, 0 strikes");
        return caption();
    };
    // How the game goes on when nobody leaves it: the first strikeout and the first walk, and the pitch after each.
    startAgain();
    std::string afterStrikeout;
    std::string afterWalk;
    playInLibrary([&](Script& player) {
        // The walk is sought after the strikeout, while the cases below look for each call from
        // the first pitch. The two agree only as long as this game's first strikeout comes before
        // its first walk.
        afterStrikeout = firstAfter(player, "3 strikes");
        afterWalk = firstAfter(player, "4 balls");
        platform::postQuit(0);
        player.waitForEnd();
    });

    using Leave = void (*)(Script&);
    // None of these captures anything, so each converts to the plain function pointer that the
    // table holds.
    const Leave quit = [](Script&) { platform::postQuit(0); };
    const Leave closeBox = [](Script& player) { player.closeHostWindow(); };
    const Leave altF4 = [](Script& player) { player.press(platform::Key::F4, {.alt = true}); };
    const Leave exitStadium = [](Script& player) {
        player.press(platform::Key::F4, {.control = true});
        player.expectBox("Exit Stadium?", platform::Answer::Yes);
    };
    // The batter walks away, or to first, for a second or two after the call.
    const struct {
        const char* call;
        int msAfter;
        Leave leave;
        const std::string& after;
    } cases[] = {{"3 strikes", 0, quit, afterStrikeout},
                 {"3 strikes", 300, closeBox, afterStrikeout},
                 {"3 strikes", 1500, altF4, afterStrikeout},
                 {"4 balls", 0, exitStadium, afterWalk},
                 {"4 balls", 1500, quit, afterWalk}};
    for (const auto& [call, msAfter, leave, after] : cases) {
        SCOPED_TRACE(testing::Message() << call << " and " << msAfter << " ms");
        startAgain();
        playInLibrary([&](Script& player) {
            waitFor(player, call);
            player.runFor(msAfter);
            leave(player);
            player.waitForEnd();
        });
        // Closing the game's window takes the desktop with it.
        if (!desktop.exists())
            desktop = simgames::createDesktop();
        // The resumed game must be at the pitch after the call. The same count as at the call, or
        // the old batter still up, would mean that the turn had been lost or was to be played
        // again.
        playInLibrary([&](Script& player) {
            waitFor(player, "outs");
            EXPECT_EQ(caption(), after) << call << " and " << msAfter << " ms";
            platform::postQuit(0);
            player.waitForEnd();
        });
    }

    // For a frame the broadcast has ended on the call, and live play has not begun. The game that goes on from there
    // is whole to its end.
    startAgain();
    // This run needs play, because its script reads the game's own objects. The scripts given to
    // playInLibrary look only at windows and captions.
    play([&](Script& player) {
        player.waitUntil(
            [] { return theBpi.isRunning() && !theBpi.isOn() && theSituation.exitCode == BpiExitCode::Strikeout; },
            "the broadcast's end on strike three", AllDay);
        platform::postQuit(0);
        player.waitForEnd();
    });
    EXPECT_EQ(playInLibrary([&](Script& player) {
                  waitFor(player, "outs");
                  EXPECT_EQ(caption(), afterStrikeout);
                  player.waitForWindow("Game Update", AllDay);
                  player.waitForEnd(AllDay);
              }),
              ModuleId::Tallyman);
    EXPECT_THAT(audit(results().at(0)), IsEmpty());
}

TEST_F(WholeGame, ACutSaveStartsTheGameAfresh)
{
    writeGame(game);
    EXPECT_EQ(playInLibrary([&](Script& player) {
                  waitFor(player, "Bottom of 1st");
                  exitStadium(player);
              }),
              ModuleId::LeagueShell);
    platform::Bytes save = support::readFile("game.sav");
    // The first half stays as it was, so the file begins like a good save and breaks off. The cut
    // bytes are kept, to be compared with the file that is put aside.
    save.resize(save.size() / 2);
    support::writeFile("game.sav", save);

    play([&](Script& player) {
        // The box is held open here for its layout and its picture to be checked, and only then
        // answered; the other tests merely expect it.
        const platform::Dialog box = player.waitForBox("could not be read");
        EXPECT_THAT(headless::layoutFaults(box), IsEmpty());
        player.screenshot(support::previewPath("dialogs/unreadable-save"), box);
        EXPECT_EQ(box.text(), "Stadium");
        player.click("OK");
        waitFor(player, "outs");
        // The save was made in the bottom of the first, when three outs at least had been played.
        // None played can therefore only mean a fresh start.
        EXPECT_EQ(theScoreboard.outsPlayed(), 0);
        // This makes the count of 0 after the run mean something: the pictures were loaded while
        // the broadcast was on.
        EXPECT_GT(theBroadcastSprites.arrayCount(), 0);
        exitStadium(player);
    });
    EXPECT_THAT(headless::boxesShown(),
                testing::Contains(testing::Field(&platform::BoxSpec::text,
                                                 "The saved game could not be read, so it starts again from its first "
                                                 "pitch. Its files have been moved to the folder GAME0000.")));
    EXPECT_EQ(support::readFile("GAME0000\\game.sav"), save);
    // The new log begins with event 0, so nothing of the abandoned game was carried over into it.
    EXPECT_EQ(league::readEvents(support::readFile("game.evt")).records.front().index(), 0u);
    // The broadcast let go of its scripts and pictures on the way out.
    SpriteAnim scripted;
    scripted.startScript(PitcherNods);
    EXPECT_EQ(scripted.frameCount(), 0);
    EXPECT_EQ(theBroadcastSprites.arrayCount(), 0);
}

TEST_F(WholeGame, DamagedEventsStartTheGameAfreshThoughTheirLengthFits)
{
    writeGame(game);
    playInLibrary([&](Script& player) {
        waitFor(player, "Bottom of 1st");
        exitStadium(player);
    });
    // Zeros, and then noise.
    platform::Bytes events = support::readFile("game.evt");
    // The size must agree with the save before the damage and is not changed by it, so that only
    // the contents can give the file away.
    ASSERT_EQ(events.size(), SaveFile::read().value().eventBytes);
    // Of 1000 bytes the first 500 stay, 500 to 749 become zero and 750 to 999 take the low byte of
    // a shifted product. The noise depends on the index alone and is the same on every run.
    for (std::size_t index = events.size() / 2; index < events.size(); ++index)
        events[index] = index < events.size() * 3 / 4 ? 0 : static_cast<std::uint8_t>(index * 2'654'435'761U >> 13);
    support::writeFile("game.evt", events);

    play([&](Script& player) {
        player.expectBox("could not be read");
        waitFor(player, "outs");
        EXPECT_EQ(theScoreboard.outsPlayed(), 0);
        exitStadium(player);
    });
    EXPECT_TRUE(league::readEvents(support::readFile("game.evt")).isWhole);
}

TEST_F(WholeGame, ASaveOfAnEarlierVersionGoesOnWhereItWas)
{
    writeGame(game);
    playInLibrary([&](Script& player) {
        waitFor(player, "Bottom of 1st");
        exitStadium(player);
    });
    const SaveFile save = SaveFile::read().value();
    // Both kept the scoreboard's totals in a byte each, as a tape still does; the earlier had no checksum of the
    // events in its trailer.
    engine::MemBuf before;
    // What is written here matters only for its length. These are the parts that precede the
    // scoreboard in a save, in their order, so the position after them is the offset at which the
    // scoreboard starts in save.state.
    before.allocate(SaveFile::MaxStateSize);
    before.put(SaveFile::Version, engine::theRandom);
    theStadiumList.saveCurrent(before);
    theRealism.save(before);
    theSituation.save(before);
    const auto at = save.state.begin() + before.position();
    constexpr int Wide = 85;
    engine::MemBuf board;
    board.allocate(Wide + 78);
    board.write(std::span(at, Wide));
    // The 85 bytes are read back from the start, which leaves the position behind them, and the
    // tape form is then written from there. It opens with two bytes that a save does not have,
    // hence Wide + 2.
    board.rewind();
    theScoreboard.loadState(board);
    ASSERT_TRUE(theScoreboard.saveTape(board));
    const auto narrow = board.bytes().subspan(Wide + 2);
    // The first four bytes are the version, which is written separately for each case below. Then
    // come the parts before the scoreboard, the narrow scoreboard, and all that followed the wide
    // one.
    platform::Bytes state(save.state.begin() + 4, at);
    state.insert(state.end(), narrow.begin(), narrow.end());
    state.insert(state.end(), at + Wide, save.state.end());

    for (const std::uint32_t version : {SaveFile::NarrowTotalsVersion, SaveFile::EarlierVersion}) {
        SCOPED_TRACE(version);
        platform::ByteWriter earlier;
        earlier.u32(version);
        earlier.bytes(state);
        earlier.u32(save.gameIndex);
        earlier.u32(save.eventBytes);
        if (version != SaveFile::EarlierVersion)
            earlier.u32(save.eventChecksum.value());
        // The checksum covers every byte before it, the version included, so it has to be written
        // last.
        earlier.u32(engine::Checksum(earlier.data()));
        support::writeFile("game.sav", earlier.data());
        ASSERT_TRUE(SaveFile::read());
        EXPECT_EQ(SaveFile::read()->eventChecksum.has_value(), version != SaveFile::EarlierVersion);

        play([&](Script& player) {
            waitFor(player, "outs");
            // Three outs or more show that the game went on from the bottom of the first, and was
            // not quietly begun again.
            EXPECT_GE(theScoreboard.outsPlayed(), 3) << version;
            exitStadium(player);
        });
    }
}

TEST_F(WholeGame, ASaveOfNonsenseStartsTheGameAfreshThoughItsChecksumFits)
{
    shrinkView();
    writeGame(game);
    playInLibrary([&](Script& player) {
        waitFor(player, "Bottom of 1st");
        exitStadium(player);
    });
    SaveFile save = SaveFile::read().value();
    // The first quarter, with the version at its head, is kept. The rest goes through SaveFile's
    // own write instead of being altered on disk, so the file is well formed and only its meaning
    // is wrong.
    std::fill(save.state.begin() + std::ssize(save.state) / 4, save.state.end(), 0x7F);
    save.write();

    play([&](Script& player) {
        player.expectBox("could not be read");
        waitFor(player, "outs");
        EXPECT_EQ(theScoreboard.outsPlayed(), 0);
        exitStadium(player);
    });
}

TEST_F(WholeGame, AFolderInPlaceOfTheEventsIsPutAsideWithTheSameWord)
{
    writeGame(game);
    playInLibrary([&](Script& player) {
        waitFor(player, "Bottom of 1st");
        exitStadium(player);
    });
    files::remove("game.evt");
    files::makeFolder("game.evt");

    // And nothing more is said: the game is saved again.
    play([&](Script& player) {
        player.expectBox("could not be read");
        waitFor(player, "outs");
        EXPECT_EQ(theScoreboard.outsPlayed(), 0);
        exitStadium(player);
    });
    // The folder was moved as it stood, which freed its name for the events of the new game.
    EXPECT_TRUE(files::isFolder("GAME0000\\game.evt"));
    EXPECT_TRUE(league::readEvents(support::readFile("game.evt")).isWhole);
    EXPECT_TRUE(SaveFile::read());
}

TEST_F(WholeGame, AResultThatCannotBeWrittenLeavesTheGameSaved)
{
    game.data().type = GameType::Simulated;
    writeGame(game);
    playInLibrary([&](Script& player) {
        waitFor(player, "of 8th");
        player.screenshot(support::previewPath("game/simulated"));
        platform::postQuit(0);
        player.waitForEnd();
    });

    // A folder with this name keeps game.out from being written. The box that reports it has to be
    // answered in advance, since no script runs beside the game here.
    files::makeFolder("game.new");
    headless::answerBox("game.out");
    EXPECT_EQ(runBallpark(desktop), ModuleId::LeagueShell);
    EXPECT_FALSE(files::exists("game.out"));
    ASSERT_TRUE(SaveFile::read());
    // After the failed write the save and the events must still belong together, or the next run
    // could not finish the game from them.
    EXPECT_EQ(support::readFile("game.evt").size(), SaveFile::read()->eventBytes);

    files::removeFolder("game.new");
    EXPECT_EQ(runBallpark(desktop), ModuleId::Tallyman);
    EXPECT_THAT(audit(results().at(0)), IsEmpty());
}

TEST_F(WholeGame, TheModuleRefusesABadRecordAndADayWithoutGames)
{
    const platform::Library library = platform::Library::load("BALLPARK.DLL");
    platform::RQ_INFO record{.size = 36};
    headless::answerBox("Bad RQ_INFO struct.");
    EXPECT_EQ(library.find<platform::ModuleEntry>("RunSim")(&record), ModuleId::StartDialog);
    // Let go before runBallpark starts the module for the second half. No game has been stored by
    // then, so the day is empty.
    library.unload();

    headless::answerBox("There is no game to play.");
    EXPECT_EQ(runBallpark(desktop), ModuleId::LeagueShell);
}
