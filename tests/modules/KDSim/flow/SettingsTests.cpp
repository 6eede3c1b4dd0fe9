/*
 * Checks how a stored game record becomes the settings a game is played with: who controls a team,
 * the crowd, the aids, the options and the weather. The fixture keeps a record that tests change
 * and then pass on with take, which hands it to the game set before the realism settings are
 * worked out from it. Other tests write game.in and game.out to see which game is chosen next, or
 * save and reload the state to hold its layout in place.
 */
#include "engine/Utility/memory/MemBuf.h"
#include "league/Events/Events.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

using namespace ballpark;
using league::Controller;
using league::GameType;
using league::SeasonPhase;

namespace {

class Settings : public testing::Test {
protected:
    Settings()
    {
        // The home team gets a person at the keyboard and the visitors are left as the record has
        // them, so a test can compare the two sides.
        game.type = GameType::Normal;
        game.teams[HomeTeam].controller.code = Controller::KeyboardRight;
    }
    // The store is shared by the whole process, so it is closed lest one test's preferences reach
    // the next.
    ~Settings() override { prefstore::close(); }

    void take()
    {
        // setUp works from the game that the set holds, so the record must be taken first. After a
        // change to the record a test has to call this again.
        set.take(game, realism);
        realism.setUp();
    }

    league::StoredGame game;
    // Declared before realism, which is bound to it for its whole life.
    GameSet set;
    RealismSettings realism{set};
};

void appendResult(platform::ByteView events)
{
    // The length counts the events alone, without the tag or itself. Records are appended, and
    // their place in the file ties them to the game at the same place in game.in.
    platform::ByteWriter record;
    record.tag("GDO:");
    record.u32(std::ssize(events));
    record.bytes(events);
    platform::files::append("game.out", record.data());
}

} // namespace

TEST_F(Settings, TheFirstGameWithoutAResultIsPlayed)
{
    // There is no game.in yet, so there is nothing to load.
    EXPECT_FALSE(set.load(realism));
    for (int number = 0; number < 26; ++number) {
        game.teams[HomeTeam].name = "Home " + std::to_string(number);
        platform::files::append("game.in", league::EncodeGame(game, 7, 9));
    }
    league::ExitGameEvent result{.outs = 60};
    result.lines[HomeTeam].runs = 4;
    const std::vector<league::EventRecord> events{league::EnterGameEvent{}, result};
    // An unreadable record still counts as a result. With the 24 good ones it settles games 0 to
    // 24, so number 25 is next and also the last.
    appendResult(platform::bytesOf("too short"));
    for (int number = 1; number < 25; ++number)
        appendResult(league::writeEvents(events));

    ASSERT_TRUE(set.load(realism));
    EXPECT_EQ(set.teamName(HomeTeam), "Home 25");
    EXPECT_FALSE(set.moreGamesRemain());
    // The list stops at 24 of the 25 results. Its first entry is the unreadable one, which shows 0
    // outs, and its last is game 23.
    ASSERT_EQ(set.gameList().size(), 24u);
    EXPECT_EQ(set.gameList()[0].outs, 0);
    EXPECT_EQ(set.gameList()[23].outs, 60);
    EXPECT_EQ(set.gameList()[23].runs, (std::array{0, 4}));

    // Now 26 results stand against 26 games, so none is left to play.
    appendResult(league::writeEvents(events));
    EXPECT_FALSE(set.load(realism));
}

TEST_F(Settings, TheKindOfGameDecidesWhoPlaysAndWhoComesToWatch)
{
    // In an exhibition or arcade game the keyboard counts without personControlled. In the season
    // and the postseason that flag is needed, and in a simulated season game even the flag brings
    // in no person.
    const struct {
        GameType type;
        SeasonPhase phase;
        bool personControlled;
        HumanControl control;
        int attendance;
        int batSize;
    } cases[] = {
        {GameType::Normal, SeasonPhase::Exhibition, false, ByKeyboard, 30, 100},
        {GameType::Simulated, SeasonPhase::Arcade, false, ByKeyboard, 30, 500},
        {GameType::Normal, SeasonPhase::RegularSeason, false, NoHuman, 69, 100},
        {GameType::Normal, SeasonPhase::Postseason, true, ByKeyboard, 90, 100},
        {GameType::Simulated, SeasonPhase::RegularSeason, true, NoHuman, 69, 100},
        {GameType::BattingPractice, SeasonPhase::Exhibition, false, ByKeyboard, 0, 100},
    };
    for (const auto& each : cases) {
        game.type = each.type;
        game.phase = each.phase;
        game.teams[HomeTeam].control.personControlled = each.personControlled;
        // New settings for each case, so nothing worked out for the one before remains. The set is
        // shared and simply takes the next record.
        RealismSettings fresh(set);
        set.take(game, fresh);
        fresh.setUp();
        EXPECT_EQ(fresh.humanControl(HomeTeam), each.control);
        EXPECT_EQ(set.attendance(), each.attendance);
        EXPECT_EQ(fresh.batSize(HomeTeam), each.batSize);
    }

    // The record is still the last case, which drew a crowd of 0. The date on the clock alone
    // raises it to 90.
    platform::Clock::setDate({.year = 2001, .month = 7, .day = 14});
    take();
    EXPECT_EQ(set.attendance(), 90);
}

TEST_F(Settings, NamesTheDayAndThePark)
{
    game.date.day = DayNumber(728294);
    game.stadium = "park7.x";
    take();
    EXPECT_EQ(set.formatDate(), "Saturday, January 1, 1994");
    // Month and day are written without leading zeros and the year with two digits.
    EXPECT_EQ(set.formatShortDate(), "1-1-94");
    // The ending in the record is replaced, so "park7.x" becomes "park7.dat".
    EXPECT_EQ(set.stadiumFileName(), "park7.dat");
}

TEST_F(Settings, AidsComeFromTheRecordOrElseForAPersonFromTheStore)
{
    // The stored 900 is cut to 500 for the home team's person. The visitors have no person, so the
    // store does not count for them and they keep 100.
    prefstore::writeInteger("Difficulty", "GloveSize", 900);
    take();
    EXPECT_EQ(realism.gloveSize(HomeTeam), 500);
    EXPECT_EQ(realism.gloveSize(Visitors), 100);

    // Once the record brings its own difficulty, the store no longer decides. The bat of 1000 is
    // cut to 500, and the glove of 50 does not come through as it stands either.
    game.hasDifficulty = true;
    game.difficulty.sides[HomeTeam] = {.batSize = 1000, .gloveSize = 50, .pitchSpeed = 70, .smartMove = 0};
    take();
    EXPECT_EQ(realism.difficulty(HomeTeam), (Difficulty{500, 70, true, 100, 100, true, false, true, true}));
}

TEST_F(Settings, OnePitchModeIsOnlyForPeopleWhoDoNotPlay)
{
    league::TeamControl& control = game.teams[HomeTeam].control;
    game.onePitchMode = true;
    take();
    // The record asks for the mode, but the home team's person still bats and pitches himself.
    EXPECT_FALSE(realism.hasOption(OnePitchMode));

    // This changes the record and not the settings, hence the second take.
    control.manageOnly = true;
    take();
    EXPECT_TRUE(realism.hasOption(OnePitchMode));
    EXPECT_EQ(realism.controlLevel(HomeTeam, Role::Managing), ControlLevel::Basic);
    EXPECT_EQ(realism.controlLevel(HomeTeam, Role::Batting), ControlLevel::Computer);
}

TEST_F(Settings, ARainDelayIsGivenOnceAndOnlyWhileItRains)
{
    // It rains from out 10 for 12 outs, so until out 22.
    realism.setWeather({.rainKind = 2,
                        .rainStart = 10,
                        .rainLength = 12,
                        .delayCount = 3,
                        .delayTimes = {12, 13, 30},
                        .delayMinutes = {20, 45, 60}});
    // The order matters, since a delay is used up when it is given: out 12 yields 20 minutes once
    // and then 0. The delay set for out 13 is still due at out 15. The one at out 30 is dropped
    // because the rain has ended by then.
    const std::pair<int, int> minutesAtOuts[] = {{9, 0}, {12, 20}, {12, 0}, {15, 45}, {18, 0}, {30, 0}};
    for (const auto& [outs, minutes] : minutesAtOuts)
        EXPECT_EQ(realism.nextRainDelay(outs), minutes) << outs;
}

TEST_F(Settings, KeepTheirSizesInSavesAndTapes)
{
    game.teams[Visitors].name = "Harbor City";
    game.weather.windSpeed = 23;
    // Set before take, so the surface must also survive the taking of a game.
    realism.setStadiumSurface(CircledGrassField);
    take();
    MemBuf buffer;
    buffer.allocate(1000);
    realism.save(buffer);
    // These sizes are fixed by the saves and tapes that exist. A field added to one of the three
    // blocks moves what follows it, and older files could no longer be read.
    EXPECT_EQ(buffer.position(), 134);
    set.saveBlock(buffer);
    EXPECT_EQ(buffer.position(), 134 + 451);
    Situation().save(buffer);
    EXPECT_EQ(buffer.position(), 134 + 451 + 155);

    GameSet otherSet;
    RealismSettings other(otherSet);
    // The blocks are read back in the order in which they were written. The situation behind them
    // is not needed and stays unread.
    buffer.rewind();
    other.load(buffer);
    EXPECT_TRUE(otherSet.loadBlock(buffer));
    EXPECT_EQ(other.windSpeed(), 23);
    EXPECT_EQ(other.fieldType(), CircledGrassField);
    EXPECT_EQ(otherSet.teamName(Visitors), "Harbor City");
    EXPECT_FALSE(otherSet.isNormalOrArcade()) << "a tape does not change the kind of game";
}

TEST(Situation, IsCloseAndLateWhileTheTyingRunIsOnDeck)
{
    Situation twoOn;
    // An id other than 0 means that the base is taken.
    twoOn.ids.runners[FromFirstSlot] = twoOn.ids.runners[FromThirdSlot] = 100;
    // Two runners, the batter and the man on deck make four runs, so a deficit of 4 can still be
    // tied and one of 5 cannot. The sixth inning is too early even at a tie, and a lead of 2 is
    // not close enough in the ninth.
    EXPECT_TRUE(twoOn.isCloseAndLate(7, -4));
    EXPECT_FALSE(twoOn.isCloseAndLate(7, -5));
    EXPECT_FALSE(twoOn.isCloseAndLate(6, 0));
    EXPECT_FALSE(twoOn.isCloseAndLate(9, 2));
}
