/// The real program is killed, or its disk fills up, at moment after moment of a game, a save, a lineup pass and a
/// statistics update. Nothing may be lost, and the next start must lead on.

#include "journeys/mishaps/Sitting.h"
#include "league/Records/GameFile.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/support/LeagueDay.h"
#include "platform/Files.h"
#include "platform/headless/Script.h"
#include "platform/windows/MessageLoop.h"
#include "simgames/season/Books.h"
#include "simgames/season/SeededGame.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>
#include <random>
#include <regex>

namespace mishaps {
namespace {

using namespace league;
using End = Sitting::End;
using platform::headless::Script;
using testing::AnyOf;
using testing::IsEmpty;
namespace files = platform::files;

/// Each test is run in this many shares, so that the processors can divide it.
constexpr int Shares = 4;
constexpr int MostMoments = 100;
constexpr int LeagueGames = 2;
constexpr int AnHour = 60 * 60 * 1000;

void configure(std::string_view section, std::string_view key, int value)
{
    prefstore::open("PNTRY.9");
    prefstore::writeInteger(section, key, value);
    prefstore::commit();
    prefstore::close();
}

/// The games of a results file, whose books must balance.
std::vector<platform::Bytes> wholeGamesIn(std::string_view name)
{
    std::vector<platform::Bytes> games = simgames::splitResults(files::read(name).value_or(platform::Bytes{}));
    for (const platform::Bytes& game : games)
        EXPECT_THAT(simgames::audit(game), IsEmpty());
    return games;
}

/// A scene is set up once. Each mishap then strikes a copy of it.
class Mishap : public testing::TestWithParam<int> {
protected:
    using Check = std::function<void(const Sitting&)>;

    Mishap()
    {
        // Drawing the park is nearly all of a game's cost.
        configure("Play", "MainW", 164);
        configure("Play", "MainH", 126);
    }

    void killAtEachChange(const Plan& plan, const Check& check)
    {
        strike(Fault::Kind::Kill, chooseMoments(undisturbed(plan).changes), plan, check);
    }

    void fillDiskAtEachWrite(const Plan& plan, const Check& check)
    {
        strike(Fault::Kind::DiskFull, chooseMoments(undisturbed(plan).writes), plan, check);
    }

private:
    /// A league day writes a thousand pages of its databases. Only PENNANTRY_EVERY_MOMENT=1 tries them all.
    static std::vector<int> chooseMoments(int count)
    {
        std::vector<int> moments(count);
        std::iota(moments.begin(), moments.end(), 0);
        std::ranges::shuffle(moments, std::mt19937(1));
        if (!std::getenv("PENNANTRY_EVERY_MOMENT"))
            moments.resize(std::min(count, MostMoments));
        return moments;
    }

    void inACopy(const std::function<void()>& work) const
    {
        const support::Home copy;
        std::filesystem::copy(scene_, copy.path(), std::filesystem::copy_options::recursive);
        work();
    }

    DiskActivity undisturbed(const Plan& plan) const
    {
        Sitting sitting;
        inACopy([&] { sitting = sit(plan); });
        EXPECT_THAT(sitting.end, AnyOf(End::InQuickPlay, End::InGame, End::InStartDialog)) << sitting.log;
        EXPECT_EQ(sitting.warnings, 0) << sitting.log;
        EXPECT_GT(sitting.disk.writes, 10) << sitting.log;
        if (GetParam() == 0)
            std::printf("%d changes to files, of which %d are writes\n", sitting.disk.changes, sitting.disk.writes);
        return sitting.disk;
    }

    void strike(Fault::Kind kind, const std::vector<int>& moments, Plan plan, const Check& check) const
    {
        for (std::size_t i = GetParam(); i < moments.size() && !HasFailure(); i += Shares) {
            plan.fault = {kind, moments[i]};
            inACopy([&] {
                const Sitting sitting = sit(plan);
                SCOPED_TRACE(testing::Message()
                             << "at moment " << moments[i] << " (" << sitting.disk.killedAt << "), after\n"
                             << sitting.log);
                EXPECT_NE(sitting.end, End::Failure);
                check(sitting);
            });
        }
    }

    std::string scene_ = support::homePath();
};

/// From a new player's first start to the first pitches of an arcade game.
class FirstGame : public Mishap {
protected:
    static void expectToLeadOn()
    {
        const bool hasSave = files::exists("game.sav");
        const Sitting next = sit({.onlyLooksAtGame = true});
        EXPECT_EQ(next.end, hasSave ? End::InGame : End::InQuickPlay) << next.log;
        EXPECT_EQ(next.warnings, 0) << next.log;
    }
};

/// An exhibition that was left in the ninth inning is played out, and its statistics are taken.
class LastInning : public Mishap {
protected:
    LastInning()
    {
        support::writeFile("wls.sav", platform::Bytes{static_cast<int>(platform::ModuleId::Clubhouse), 0, 0, 0});
        for (std::uint32_t seed = 1; !files::exists("game.sav"); ++seed) {
            files::remove("game.in");
            files::remove("game.out");
            simgames::writeGame(simgames::composeGame(seed, GameType::Simulated));
            simulateUntilAllButLost();
        }
    }

    static void simulateUntilAllButLost()
    {
        bool isOver = false;
        const auto isAllButLost = [] {
            const std::regex caption(R"(\D*(\d+), \D*(\d+): Top of 9th, 2 outs, 0 on base)");
            const std::string text = Script::findWindow("Top of 9th").text();
            std::smatch runs;
            return std::regex_match(text, runs, caption) && std::stoi(runs[2]) - std::stoi(runs[1]) >= 4;
        };
        platform::headless::run(
            [&] {
                simgames::runBallpark(simgames::createDesktop());
                isOver = true;
            },
            [&](Script& player) {
                player.runUntil([&] { return isOver || (Script::findWindow("Top of 9th") && isAllButLost()); }, AnHour);
                if (!isOver)
                    platform::postQuit(0);
                player.waitForEnd();
            });
        platform::headless::reset();
    }

    static bool isRecorded() { return wholeGamesIn("game.out").size() + wholeGamesIn("game.bko").size() == 1; }

    static void expectGameToBeFinishedOnce()
    {
        ASSERT_TRUE(isRecorded() || files::exists("game.sav"));

        const Sitting next = sit({});
        EXPECT_EQ(next.end, End::InQuickPlay) << next.log;
        EXPECT_EQ(next.warnings, 0) << next.log;
        // Quick play has put the game away by now, and its update must have been made before.
        EXPECT_TRUE(isRecorded());
        EXPECT_TRUE(files::exists("stats\\exb.dat"));
    }
};

/// The lineup manager, two simulated games and the statistics updater.
class LeagueDay : public Mishap {
protected:
    LeagueDay()
    {
        configure("Dugout", "DesktopShell", 1);
        support::thinSchedule(LeagueGames);
        support::writeLeagueDay({.withLineups = false});
    }

    static inline const Plan WholeDay{.startButton = "Lineup"};

    /// The at-bats in the league's books, whose files must all open.
    static int atBatsOfTheSeason()
    {
        Association books;
        EXPECT_EQ(books.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole), 0);
        StatSuperFileHandle& statistics = books.openStats();
        EXPECT_TRUE(statistics.openTotals());
        int atBats = 0;
        for (PlayerId id = FirstPlayerId; books.loadPlayer(id); ++id) {
            BattingTotals line;
            statistics.readRecord(line, StatPeriod::Season, id, StatType::Batting);
            atBats += line.atBats;
        }
        return atBats;
    }

    static void expectDayToBeBookedOnce()
    {
        atBatsOfTheSeason();
        ASSERT_EQ(ReadGames("game.in").size(), std::size_t{LeagueGames});

        files::remove("wls.sav");
        const bool isPlayed = wholeGamesIn("game.out").size() == LeagueGames;
        // A day that is played is booked at the start, before the player is asked anything.
        const Sitting next = sit(isPlayed ? Plan{} : WholeDay);
        EXPECT_EQ(next.end, End::InStartDialog) << next.log;
        EXPECT_EQ(next.warnings, 0) << next.log;

        simgames::Tally played;
        for (const platform::Bytes& game : wholeGamesIn("game.out"))
            for (const EventRecord& event : readEvents(game).records)
                played.add(event);
        EXPECT_EQ(atBatsOfTheSeason(), simgames::countOf(played.batting, BattingCode::AtBat));
        EXPECT_TRUE(support::advanceLeagueDate());
    }
};

TEST_P(FirstGame, IsKilled)
{
    killAtEachChange({.startsArcadeGame = true}, [](const Sitting&) { expectToLeadOn(); });
}

TEST_P(FirstGame, FillsTheDisk)
{
    fillDiskAtEachWrite({.startsArcadeGame = true}, [](const Sitting& sitting) {
        EXPECT_TRUE(sitting.warnings > 0 || files::exists("game.sav"));
        expectToLeadOn();
    });
}

TEST_P(LastInning, IsKilled)
{
    killAtEachChange({}, [](const Sitting&) { expectGameToBeFinishedOnce(); });
}

TEST_P(LastInning, FillsTheDisk)
{
    fillDiskAtEachWrite({}, [](const Sitting& sitting) {
        EXPECT_TRUE(sitting.warnings > 0 || (isRecorded() && files::exists("stats\\exb.dat")));
        expectGameToBeFinishedOnce();
    });
}

TEST_P(LeagueDay, IsKilled)
{
    killAtEachChange(WholeDay, [](const Sitting&) { expectDayToBeBookedOnce(); });
}

TEST_P(LeagueDay, FillsTheDisk)
{
    fillDiskAtEachWrite(WholeDay, [](const Sitting& sitting) {
        EXPECT_TRUE(sitting.warnings > 0 || atBatsOfTheSeason() > 0);
        expectDayToBeBookedOnce();
    });
}

INSTANTIATE_TEST_SUITE_P(Share, FirstGame, testing::Range(0, Shares));
INSTANTIATE_TEST_SUITE_P(Share, LastInning, testing::Range(0, Shares));
INSTANTIATE_TEST_SUITE_P(Share, LeagueDay, testing::Range(0, Shares));

} // namespace
} // namespace mishaps
