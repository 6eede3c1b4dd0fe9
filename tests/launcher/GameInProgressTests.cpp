/*
 * Leads the launcher through what it can find of an unfinished or just finished batch of games in
 * its folder. The fixture lays out three games in game.in, two results in game.out and a save, and
 * each test changes some of these before it starts the launcher. The calls to play() list the
 * modules that should start, in order, with what each returns, and may add a script that answers
 * the dialogs. What is left in the folder, or moved to a numbered GAME folder, then shows what the
 * launcher decided.
 */
#include "launcher/GameInProgress.h"
#include "launcher/LauncherFixture.h"
#include "league/Events/Events.h"
#include "league/Records/GameFile.h"
#include "platform/FatalError.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <filesystem>

#include <sys/stat.h>

using namespace platform;
using enum ModuleId;
using headless::Script;
using league::GameType;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_view_literals;

namespace {

/// Of as many games, each the least that a game is: its start and its end.
Bytes results(int count)
{
    // The same events serve for every game, so a file of results differs only in how many records
    // it has.
    const league::EventRecord game[] = {league::EnterGameEvent{}, league::ExitGameEvent{.outs = 54}};
    const Bytes events = league::writeEvents(game);
    ByteWriter file;
    for (int number = 0; number < count; ++number) {
        // A record is a tag, the length of its events in 32 bits, and the events. The tests below
        // break each of these parts in turn.
        file.tag("GDO:");
        file.u32(std::ssize(events));
        file.bytes(events);
    }
    return file.take();
}

/// The third of three games is under way.
class GameInProgress : public Launcher {
protected:
    GameInProgress()
    {
        install({"Clubhouse", "Ballpark", "Speedgame"});
        rememberShell(10);
        league::GameRecordData game;
        game.type = GameType::Arcade;
        // Each game is encoded with a different key and appended, so the order in the file is the
        // order of play.
        for (const std::uint8_t key : {3, 50, 200})
            files::append("game.in", league::EncodeGame(game, key, 7));
        // Two results for three games are what makes the third the next one. A test that writes
        // three makes the batch finished.
        support::writeFile("game.out", results(2));
        support::writeText("game.sav", "fifth inning");
        support::writeText("game.evt", "events");
    }

    // Reads the types back from game.in in file order, so a test sees which of the games was
    // rewritten.
    static std::vector<GameType> types()
    {
        std::vector<GameType> all;
        for (const league::StoredGame& game : league::ReadGames("game.in"))
            all.push_back(game.type);
        return all;
    }

    // The folder is put straight before the pattern, so it has to end in a backslash. Folders
    // whose name fits the pattern can be listed as well.
    static std::vector<std::string> gameFiles(const std::string& folder = "")
    {
        std::vector<std::string> names;
        for (const FileEntry& file : files::list(folder + "game.*"))
            names.push_back(file.name);
        return names;
    }

    // The returned function keeps only the pointer, so the text has to outlive it, as a literal
    // does.
    static std::function<void(Script&)> choosing(const char* button)
    {
        return [button](Script& player) { player.click(button); };
    }
};

TEST_F(GameInProgress, IsPlayedOrSimulated)
{
    play({{"Ballpark", End}}, choosing("Simulate"));
    // Only the game under way changes its type. The two that are finished stay as they were.
    EXPECT_THAT(types(), ElementsAre(GameType::Arcade, GameType::Arcade, GameType::Simulated));

    // With this setting the same button leads to the other module.
    configure("SIM", "Fast", 1);
    play({{"Speedgame", End}}, choosing("Simulate"));
    play({{"Ballpark", End}}, choosing("Play / Watch"));
    // Taking over a simulated game makes it Normal, and not Arcade as it was at first.
    EXPECT_THAT(types(), ElementsAre(GameType::Arcade, GameType::Arcade, GameType::Normal));
}

TEST_F(GameInProgress, IsDeletedButForItsLogs)
{
    play({{"Clubhouse", End}}, choosing("Delete"));
    EXPECT_THAT(gameFiles(), ElementsAre("game.evt"));
}

TEST_F(GameInProgress, IsSavedInTheFirstFreeFolder)
{
    // With the first name taken, the game has to go to GAME0001, and all four files have to go
    // with it.
    files::makeFolder("GAME0000");
    play({{"Clubhouse", End}}, choosing("Save for later"));
    EXPECT_THAT(gameFiles(), IsEmpty());
    EXPECT_THAT(gameFiles("GAME0001\\"), ElementsAre("game.evt", "game.in", "game.out", "game.sav"));
    EXPECT_EQ(support::readText("GAME0001\\game.sav"), "fifth inning");
}

TEST_F(GameInProgress, StaysTogetherWhenItCannotBeSaved)
{
    // A folder that bears the name of a game file makes the saving fail.
    files::makeFolder("game.upd");
    const std::vector<std::string> before = gameFiles();
    play({{"Ballpark", End}}, [](Script& player) {
        player.click("Save for later");
        player.expectBox("could not be saved");
        // The choice is still open after the failure, so the game can be played at once.
        player.click("Play / Watch");
    });
    // A failed attempt leaves no folder behind, and no file has been moved out of place.
    EXPECT_FALSE(files::exists("GAME0000"));
    EXPECT_EQ(gameFiles(), before);

    files::removeFolder("game.upd");
    // Takes all the names from GAME0000 to GAME0127, after which no free one is found and the save
    // stays where it is.
    for (int number = 0; number < 128; ++number)
        files::makeFolder(fmt::format("GAME{:04}", number));
    EXPECT_FALSE(launcher::SaveGameForLater());
    EXPECT_TRUE(files::exists("game.sav"));
}

TEST_F(GameInProgress, OutlivesEscapeAndTheClosingOfTheProgram)
{
    // The empty list means that no module may start, since the question is never answered.
    play({}, [](Script& player) {
        const Window dialog = player.waitForWindow("There is a game in progress.");
        EXPECT_THAT(headless::layoutFaults(dialog), IsEmpty());
        player.press(Key::Escape);
        // Escape is no answer: the dialog stays, and only closing the host window gets past it.
        EXPECT_TRUE(dialog.exists());
        player.closeHostWindow();
    });
    EXPECT_THAT(gameFiles(), ElementsAre("game.evt", "game.in", "game.out", "game.sav"));
}

TEST_F(GameInProgress, IsOfferedAtOnceWithoutARecordOfTheLastShell)
{
    const std::string record = support::homePath() + "/wls.sav";
    // No record, a pipe, a record of two bytes, and another shell. Opening a pipe for reading
    // normally blocks until someone writes to it, so a launcher that did this would hang here.
    const std::function<void()> records[] = {
        [] { files::remove("wls.sav"); },
        [&] { ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0); },
        [] {
            support::writeFile("wls.sav", Bytes{1, 0});
        },
        [] { rememberShell(7); },
    };
    for (const auto& damage : records) {
        // The round before has left a record again, and mkfifo fails when the name is taken.
        files::remove("wls.sav");
        damage();
        play({{"Ballpark", End}}, choosing("Play / Watch"));
        EXPECT_THAT(headless::boxesShown(), IsEmpty());
        // Whatever the record was, the launch leaves the usual shell in it.
        EXPECT_EQ(rememberedShell(), 10);
    }
}

TEST_F(GameInProgress, WhoseSaveIsNoFileIsStillOffered)
{
    const std::string save = support::homePath() + "/game.sav";
    // A pipe can block its reader, /dev/zero has no end, and a folder cannot be read as a file.
    // The launcher has to make its offer in spite of each.
    const std::function<void()> saves[] = {
        [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", save); },
        [] { files::makeFolder("game.sav"); },
    };
    for (const auto& damage : saves) {
        // Removes the link itself and not what it points to, and an empty folder as well, so one
        // call clears up after each kind of save.
        std::filesystem::remove(save);
        damage();
        // The game tells of a save that cannot be read, and puts it aside.
        play({{"Ballpark", End}}, choosing("Play / Watch"));
        EXPECT_THAT(gameFiles(), testing::Contains("game.sav"));
    }
}

TEST_F(GameInProgress, OfTheMissingLeagueShellIsOfferedAfterOneBox)
{
    // The fixture installs no Dugout, so the remembered league shell cannot be started. The box
    // comes first, and then the usual question.
    rememberShell(1);
    play({{"Ballpark", End}}, [](Script& player) {
        player.expectBox("Unable to load DUGOUT.DLL");
        player.click("Play / Watch");
    });
}

TEST_F(GameInProgress, DamagedFilesAreLeftAsTheyAre)
{
    // There are four tags, but the third claims 4,294,967,295 bytes where nine are left. The other
    // three, each of length 0, are the ones counted. The sv suffix keeps the zero bytes in the
    // text.
    support::writeText("game.out", "GDO:\0\0\0\0GDO:\0\0\0\0GDO:\xff\xff\xff\xffxGDO:\0\0\0\0"sv);
    EXPECT_EQ(launcher::CountFinishedGames(), 3) << "a record cut short is no game's result";

    Bytes games = support::readFile("game.in");
    // Keeps two thirds of the file and 500 bytes more, so that it ends within a record.
    games.resize(games.size() / 3 * 2 + 500);
    support::writeFile("game.in", games);
    launcher::WriteNextGameType(GameType::Simulated);
    // With no whole record to change, the write must not touch a byte, and the read must give None
    // and not a guess.
    EXPECT_EQ(support::readFile("game.in"), games);
    EXPECT_EQ(launcher::ReadNextGameType(), GameType::None);
}

} // namespace

namespace {

TEST_F(GameInProgress, ThatIsOverIsUpdatedBeforeAnythingElse)
{
    install({"Tallyman", "Dugout"});
    // As many results as games: nothing is left to play, though the save is still there at the
    // first start.
    support::writeFile("game.out", results(3));
    // Stopped before the save was removed, and then after.
    play({{"Tallyman", LeagueShell}, {"Clubhouse", End}});
    // The first start has removed the save and the log. The second has only these two files to go
    // by, and must still begin with the update.
    EXPECT_THAT(gameFiles(), ElementsAre("game.in", "game.out"));
    play({{"Tallyman", LeagueShell}, {"Clubhouse", End}});

    // With the league shell remembered and switched on, it follows the update. Quick play comes
    // only after it.
    rememberShell(1);
    configure("Dugout", "DesktopShell", 1);
    play({{"Tallyman", LeagueShell}, {"Dugout", End}, {"Clubhouse", End}});
}

TEST_F(GameInProgress, ThatIsOverIsUpdatedOnceAtTheStartWhenTheUpdateEndsTheProgram)
{
    install({"Tallyman"});
    support::writeFile("game.out", results(3));
    files::remove("game.sav");
    // The function stands in for the module's work, and its exception ends the program in the
    // middle of the update.
    play({{"Tallyman", LeagueShell, [](const RQ_INFO&) { throw FatalError(); }}});
    headless::reset();
    // The start after the failure goes to quick play without another update, so a failing update
    // cannot keep the user out.
    play({{"Clubhouse", End}});
    // Quick play puts the files away. Had it not, the next start would try again.
    play({{"Tallyman", LeagueShell}, {"Clubhouse", End}});
}

TEST_F(GameInProgress, ThatIsOverIsNotUpdatedWhenItsResultsAreNotKept)
{
    league::GameRecordData practice;
    practice.type = GameType::BattingPractice;
    // Replaces the three games by a single practice, so one result is enough to make it finished.
    // No update may be started for it.
    support::writeFile("game.in", league::EncodeGame(practice, 1, 2));
    support::writeFile("game.out", results(1));
    files::remove("game.sav");
    play({{"Clubhouse", End}});
}

TEST_F(GameInProgress, WithAResultThatIsNotWholeIsNeitherCountedNorPlayedOnButPutAsideWithAWord)
{
    install({"Tallyman"});
    const Bytes whole = results(3);
    const std::string home = support::homePath() + "/";
    // Each case spoils game.out in its own way. isInProgress tells whether a save lies beside it,
    // which changes the words of the box and what is put aside.
    const struct {
        const char* damage;
        std::function<void()> make;
        bool isInProgress;
        const char* told;
    } cases[] = {
        {"cut in half",
         [&] { support::writeFile("game.out", Bytes(whole.begin(), whole.begin() + std::ssize(whole) / 2)); }, false,
         "has not been added to the statistics"},
        {"cut by a byte", [&] { support::writeFile("game.out", Bytes(whole.begin(), whole.end() - 1)); }, false,
         "has not been added to the statistics"},
        {"nonsense", [] { support::writeText("game.out", "GDO:\2\0\0\0abXYZ:\0\0\0\0GDO:\0\0\0\0"sv); }, false,
         "has not been added to the statistics"},
        {"a folder", [] { files::makeFolder("game.out"); }, false, "has not been added to the statistics"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo((home + "game.out").c_str(), 0600), 0); }, false,
         "has not been added to the statistics"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", home + "game.out"); }, false,
         "has not been added to the statistics"},
        {"the results before a game in progress, cut",
         [&] { support::writeFile("game.out", Bytes(whole.begin(), whole.begin() + std::ssize(whole) / 2)); }, true,
         "the results of the games before it"},
    };
    // Read before the loop, because each round ends with the files moved away.
    const Bytes games = support::readFile("game.in");
    const Bytes save = support::readFile("game.sav");
    int folder = 0;
    for (const auto& [damage, make, isInProgress, told] : cases) {
        SCOPED_TRACE(damage);
        support::writeFile("game.in", games);
        if (isInProgress)
            support::writeFile("game.sav", save);
        else
            files::remove("game.sav");
        // Has to come after the other files are restored. The cases that make a folder, a pipe or
        // a link need the name game.out to be free, which it is because the round before moved it.
        make();
        play({{"Clubhouse", End}}, [&](Script& player) {
            const Dialog box = player.waitForBox(told);
            EXPECT_THAT(headless::layoutFaults(box), IsEmpty());
            player.screenshot(
                support::previewPath(isInProgress ? "launcher/damaged-earlier-results" : "launcher/damaged-result"),
                box);
            player.click("OK");
        });
        EXPECT_THAT(gameFiles(), IsEmpty());
        // The folders are not cleared between rounds, so the first case goes to GAME0000, the
        // second to GAME0001, and so on.
        const std::string aside = fmt::format("GAME{:04}\\", folder++);
        EXPECT_TRUE(files::exists(aside + "game.out"));
        EXPECT_TRUE(files::exists(aside + "game.in"));
        // The save goes along only where there was one.
        EXPECT_EQ(files::exists(aside + "game.sav"), isInProgress);
        // With the files out of the way, the next start says nothing and goes straight to quick
        // play.
        play({{"Clubhouse", End}});
    }
}

TEST_F(GameInProgress, ThatCannotBePlayedOnIsPutAsideWithAWord)
{
    const Bytes games = support::readFile("game.in");
    const Bytes save = support::readFile("game.sav");
    const std::string home = support::homePath() + "/";
    // Here game.in is the damaged file, while the results and the save are whole, except in the
    // last case, where the games and the save have changed places.
    const std::function<void()> damages[] = {
        [] { support::writeFile("game.in", {}); },
        [&] { support::writeFile("game.in", Bytes(games.begin(), games.begin() + std::ssize(games) / 2)); },
        [&] { support::writeFile("game.in", Bytes(games.size(), 0xFF)); },
        [] { files::makeFolder("game.in"); },
        [&] { ASSERT_EQ(::mkfifo((home + "game.in").c_str(), 0600), 0); },
        [&] {
            Bytes padded = games;
            // The three games are still whole at the front. The 100 KB of zeros behind them are
            // enough to have the file refused.
            padded.resize(games.size() + 100 * 1024);
            support::writeFile("game.in", padded);
        },
        [&] {
            support::writeFile("game.in", save);
            support::writeFile("game.sav", games);
        },
    };
    int folder = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(testing::Message() << "damage " << folder);
        files::remove("game.in");
        // Two results again, so that the third game counts as under way and the box is about
        // playing on.
        support::writeFile("game.out", results(2));
        support::writeFile("game.sav", save);
        // Comes last, since one of the damages overwrites the save that was just restored.
        damage();
        play({{"Clubhouse", End}}, [](Script& player) {
            const Dialog box = player.waitForBox("cannot be played on");
            EXPECT_THAT(headless::layoutFaults(box), IsEmpty());
            player.screenshot(support::previewPath("launcher/unplayable-game"), box);
            player.click("OK");
        });
        EXPECT_FALSE(files::exists("game.sav"));
        // The number of the round is also that of the folder, as each round fills the next free
        // one.
        EXPECT_TRUE(files::exists(fmt::format("GAME{:04}\\game.sav", folder++)));
    }
}

} // namespace
