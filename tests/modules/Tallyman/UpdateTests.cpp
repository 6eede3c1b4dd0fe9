/// Whole updates of the default association, with scripted games.

#include "league/Records/ShellSettings.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/DatedFiles.h"
#include "modules/Tallyman/ScriptedGame.h"
#include "modules/Tallyman/UpdateDriver.h"
#include "modules/Tallyman/UpdateFailure.h"
#include "modules/support/LeagueDay.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace tallyman {
namespace {

using namespace league;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Not;
namespace files = platform::files;

/// The home side wins 2 to 1, with a save.
constexpr const char* UsualGame = "hr 3 hr hr 45 rp 3";

// Stands in for the real screen and keeps one text for each call, so that the calls number the
// moments of an update. A test can hook in through onStep and stop the program, or break its
// surroundings, at a chosen one.
class Screen : public UpdateScreen {
public:
    void drawBackground() override { show("-"); }
    void showProgress(const ProgressPanel& panel) override { show(panel.middle.empty() ? panel.title : panel.middle); }
    void showStatusLine(const std::string& date, const std::string&) override { show(date); }

    std::vector<std::string> shown;
    std::function<void(std::size_t step)> onStep;

private:
    void show(const std::string& text)
    {
        // The hook runs before the text is recorded, so it gets the number of texts shown earlier,
        // starting from 0. If it throws or kills the process, this text is never added.
        if (onStep)
            onStep(shown.size());
        shown.push_back(text);
    }
};

std::vector<std::string> update(std::function<void(std::size_t)> onStep = {})
{
    Screen screen;
    screen.onStep = std::move(onStep);
    RunUpdate(screen);
    return screen.shown;
}

void playAll(const std::vector<StoredGame>& games, const std::string& script = UsualGame)
{
    for (const StoredGame& game : games)
        ScriptedGame(game).play(script).end().appendToResults();
}

// One whole sitting: writes the games still to be played, appends a scripted result for each and
// books them. The games are returned because their line-ups hold the ids to look for afterwards.
std::vector<StoredGame> playDay(const std::string& script = UsualGame, const support::LeagueDayPlan& plan = {})
{
    std::vector<StoredGame> games = support::writeLeagueDay(plan);
    playAll(games, script);
    update();
    return games;
}

/// The default association as it is on disk now.
struct Books : Association {
    // EXPECT is used since ASSERT returns from the function, which a constructor does not allow.
    Books() { EXPECT_EQ(open(AssociationFolder, DefaultAssociation, Mode::Whole), 0); }

    template <class Line = BattingTotals>
    Line line(StatPeriod period, int id, StatType type = StatType::Batting)
    {
        // The outcome of the read is not looked at. Tests that expect zeros rely on the empty line
        // they get where nothing was booked.
        Line found;
        StatSuperFileHandle& statistics = openStats();
        statistics.superFile().openMember(type);
        statistics.readRecord(found, period, id, type);
        return found;
    }

    PlayerRecordData player(PlayerId id) { return loadPlayer(id).value().data(); }
};

void editAssociation(const std::function<void(AssociationRecord&)>& change)
{
    // The books are closed when this function returns, so a following update opens the changed
    // association from disk.
    Books books;
    change(books.edit());
    ASSERT_EQ(books.save(), 0);
}

std::map<std::string, Bytes> leagueFiles()
{
    // The folder is not kept in the key, so pathOf() further down has to work it out again from
    // the name. Backups and undo files match the pattern as well, and would show up in a
    // comparison.
    std::map<std::string, Bytes> contents;
    for (const std::string folder : {"assn\\", "stats\\"})
        for (const platform::FileEntry& file : files::list(folder + "_DEFAULT.*"))
            contents[file.name] = support::readFile(folder + file.name);
    return contents;
}

/// All that the league's files say, without the bytes that depend on how they came to say it.
std::vector<Bytes> leagueRecords()
{
    Books books;
    // The player file is compared as raw bytes, apart from its last record.
    std::vector<Bytes> records{support::readFile(PlayerFilePath(DefaultAssociation))};
    // The last player is a free agent, and another one every time.
    std::fill(records[0].end() - PlayerRecordData::Size, records[0].end(), 0);
    const auto addAll = [&](MemberTable& table) { std::ranges::move(table.readAll(0), std::back_inserter(records)); };
    // Tables are read record by record, because an interrupted and repeated update may lay out the
    // same records differently in the file.
    for (const MemberLayout& member :
         {members::Schedule, members::Standings, members::Rosters, members::Transactions}) {
        LeagueTable table(member);
        table.openMember(books.superFilePath());
        addAll(table);
    }
    StatSuperFileHandle& statistics = books.openStats();
    EXPECT_TRUE(statistics.openAll());
    for (int type = 0; type < StatTypeCount; ++type)
        addAll(*statistics.superFile().selectTable(StatType{type}));
    // The names go in as records of their own, so that a copy left behind or a missing daily file
    // makes the lists differ.
    for (const auto& [name, contents] : leagueFiles())
        records.emplace_back(name.begin(), name.end());
    return records;
}

TEST(LeagueDay, MovesTheScheduleTheStandingsTheRotationsAndThePlayers)
{
    support::thinSchedule(2);
    const std::vector<StoredGame> games = support::writeLeagueDay();
    const TeamBlock& home = games[1].teams[HomeSide];
    const TeamBlock& visitors = games[1].teams[VisitingSide];
    // The first long reliever is the one whom the first "rp" of a script brings in.
    const PlayerId closer = home.staff.longRelievers[0];
    const PlayerRecordData starterBefore = Books().player(home.starter);
    // A career begins before the league's first season.
    const int careerSavesBefore = Books().line<PitchingTotals>(StatPeriod::Career, closer, StatType::Pitching).saves;
    playAll(games);

    const std::vector<std::string> shown = update();
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 9),
                ElementsAre("Friday, April 3, 1998", "at", "at", "Updating Association Database",
                            "Processing daily game #1", "Processing daily game #2", "Updating Weekly Statistics",
                            "Updating Player Database", "Processing team #1 of 24"));
    // Two games on April 3 leave two daily files, H20 and H21. Neither a backup nor an undo file
    // may remain.
    EXPECT_THAT(leagueFiles(),
                ElementsAre(testing::Key("_DEFAULT.H20"), testing::Key("_DEFAULT.H21"), testing::Key("_DEFAULT.asn"),
                            testing::Key("_DEFAULT.dat"), testing::Key("_DEFAULT.pyr")));

    Books books;
    EXPECT_EQ(books.currentDate(), games[0].date.day);
    EXPECT_THAT(books.schedule().gamesOn(books.currentDate()).at(1),
                FieldsAre(4, 3, 1, FieldsAre(visitors.starter, visitors.number, 1),
                          FieldsAre(home.starter, home.number, 2), closer, ScheduleRecord::Status::Played, false, 9));
    EXPECT_THAT(books.teamNumbered(home.number)->standings().oneRun, FieldsAre(1, 0));
    EXPECT_THAT(books.teamNumbered(visitors.number)->standings().overall, FieldsAre(0, 1));
    // The rotation has moved on by one, so the man who was second is now next.
    EXPECT_EQ(books.teamNumbered(home.number)->rotationStarter(0), home.staff.rotation[1]);

    const PlayerRecordData starter = books.player(home.starter);
    // The home starter throws one pitch to each man he faces: the home run and 24 strikeouts,
    // before the reliever comes in after 48 outs.
    EXPECT_EQ(starter.freshness, starterBefore.freshness - 25);
    EXPECT_EQ(starter.restDays, 3);
    EXPECT_EQ(starter.gamesPlayed, starterBefore.gamesPlayed + 1);
    EXPECT_LT(books.player(home.staff.rotation[1]).workload, 0);

    for (const auto& [period, before] :
         {std::pair(StatPeriod::Week, 0), {StatPeriod::Season, 0}, {StatPeriod::Career, careerSavesBefore}})
        EXPECT_EQ(books.line<PitchingTotals>(period, closer, StatType::Pitching).saves, before + 1);
    // The home side hit two home runs and the visitors one. A line by opponent holds what was done
    // against that team, so the visitors' has 2 and the home side's 1. Teams get nothing under
    // Career.
    EXPECT_EQ(books.line(StatPeriod::Season, home.number).homeRuns, 2);
    EXPECT_EQ(books.line(StatPeriod::Career, home.number).homeRuns, 0);
    EXPECT_EQ(books.line(StatPeriod::SeasonByOpponent, visitors.number).homeRuns, 2);
    EXPECT_EQ(books.line(StatPeriod::WeekByOpponent, home.number).homeRuns, 1);
}

TEST(LeagueDay, TheWeekDropsItsFirstDayOnTheEighth)
{
    support::thinSchedule(1);
    files::makeFolder("HiLights");
    // Three files in the other folder: one of April 3, one of April 10 in lower case, and one
    // whose extension is no date. Just the first is old enough to go on the eighth day.
    for (const char* name : {"HiLights\\_DEFAULT.H20", "HiLights\\_DEFAULT.h90", "HiLights\\_DEFAULT.TXT"})
        support::writeText(name, "reel");
    const auto homeRunsIn = [](StatPeriod period) {
        Books books;
        int sum = 0;
        for (const Team* team : books.teamList())
            sum += books.line(period, team->number()).homeRuns;
        return sum;
    };

    // Five home runs by the visitors on the first day, then one by the home side on each day after
    // it. The first day can thus be told from the others in the sums.
    const StoredGame opener = playDay("hr hr hr hr hr 54").at(0);
    const PlayerId leadoff = opener.teams[VisitingSide].battingOrder[0];
    for (int day = 2; day <= 7; ++day) {
        ASSERT_TRUE(support::advanceLeagueDate());
        ASSERT_EQ(playDay("3 hr 48").size(), 1U);
    }
    // Seven days are still within the week, so nothing has been dropped yet.
    EXPECT_EQ(homeRunsIn(StatPeriod::Week), 5 + 6);
    const int leadoffsWeek = Books().line(StatPeriod::Week, leadoff).homeRuns;

    ASSERT_TRUE(support::advanceLeagueDate());
    playDay("3 hr 48");
    // The eighth day adds one and takes the opener's five away: 11 + 1 - 5 is 7. The season keeps
    // the full 12.
    EXPECT_EQ(homeRunsIn(StatPeriod::Week), 7);
    EXPECT_EQ(homeRunsIn(StatPeriod::WeekByOpponent), 7);
    EXPECT_EQ(homeRunsIn(StatPeriod::Season), 12);
    EXPECT_EQ(homeRunsIn(StatPeriod::SeasonByOpponent), 12);
    // The drop must reach the single player as well. His home run on the opening day has left the
    // week.
    EXPECT_LT(Books().line(StatPeriod::Week, leadoff).homeRuns, leadoffsWeek);
    EXPECT_EQ(FindDatedFiles("stats", DefaultAssociation).front().day, (DayOfSeason{4, 4}));
    EXPECT_EQ(files::list("HiLights\\*.*").size(), 2U);
    EXPECT_FALSE(files::exists("HiLights\\_DEFAULT.H20"));
}

TEST(LeagueDay, BooksEachGameOnceHoweverManySittingsItTakes)
{
    support::thinSchedule(3);
    const std::vector<StoredGame> games = support::writeLeagueDay();
    const int team = games[0].teams[HomeSide].number;
    playAll({games[0]});
    const Bytes firstResult = support::readFile("game.out");
    // There is no end() here, so the stream breaks off and the game must stay unplayed.
    ScriptedGame(games[1]).play("hr 9").appendToResults();
    update();
    EXPECT_EQ(std::ranges::count_if(Books().schedule().gamesOn(games[0].date.day), IsPlayed), 1)
        << "neither a game without its end nor one without its record has a result";
    // The first game has its result, but its statistics wait until the whole day has been played.
    // For the same reason the league cannot move to the next date.
    EXPECT_EQ(Books().line(StatPeriod::Season, team).games, 0);
    EXPECT_FALSE(support::advanceLeagueDate());

    // This replaces the results and offers the first game a second time, along with the two that
    // were missing. It must still count once, both in the statistics and in the standings.
    support::writeFile("game.out", firstResult);
    playAll({games[1], games[2]});
    update();
    EXPECT_EQ(Books().line(StatPeriod::Season, team).games, 1);
    EXPECT_THAT(Books().teamNumbered(team)->standings().overall, FieldsAre(1, 0));

    // A further update over the same results has to leave each file as it was.
    const auto before = leagueFiles();
    update();
    EXPECT_TRUE(leagueFiles() == before);
}

TEST(LeagueDay, ADamagedDailyFileAddsNothing)
{
    support::thinSchedule(2);
    const std::vector<StoredGame> games = support::writeLeagueDay();
    playAll({games[0]});
    update();
    // The statistics of a day are added from its daily files once the last game is in. The first
    // file is cut while the second game is still to come, so the damage is met on the next update.
    ASSERT_TRUE(platform::DiskFile("stats\\_DEFAULT.H20", platform::DiskFile::Mode::Update).truncate(5000));
    // The first game must then add nothing at all, not even the part that could be read, and the
    // second must be booked as usual.
    playDay();
    EXPECT_EQ(Books().line(StatPeriod::Season, games[0].teams[VisitingSide].battingOrder[0]).games, 0);
    EXPECT_EQ(Books().line(StatPeriod::Season, games[1].teams[VisitingSide].battingOrder[0]).games, 1);
}

TEST(LeagueDay, APostseasonGameCountsInItsSeriesAndTheWeekOnly)
{
    support::thinSchedule(1);
    editAssociation([](AssociationRecord& record) { record.seasonStage = 13; });
    ScheduleRecord game;
    PoTable postseason;
    {
        Books books;
        game = books.schedule().gamesOn(books.currentDate()).at(0);
        // The scheduled game becomes the fourth of a best of five in which its home side leads 2
        // to 1. The next day gets a rematch with the sides changed over, which will not be needed
        // if the home side wins.
        game.inSeries = true;
        ScheduleRecord rematch = game;
        rematch.day += 1;
        std::swap(rematch.home, rematch.visitors);
        PostseasonRecord record;
        record.brackets[0].series[0] = {.length = 5, .teams = {game.visitors.team, game.home.team}, .wins = {1, 2}};
        postseason.setScrambler(books.scrambler());
        postseason.openMember(books.superFilePath());
        // Each call returns 0 when it succeeds, so one sum checks them together.
        ASSERT_EQ(postseason.write(record) + books.schedule().table().write(game) +
                      books.schedule().table().write(rematch) + postseason.close(),
                  0);
    }
    std::map<PlayerId, int> careerHomeRuns;
    {
        Books before;
        // The batter is not known until the day's games are composed, so the career figures of the
        // whole roster are noted beforehand.
        for (const RosterSlot& slot : before.teamNumbered(game.home.team)->roster().record().slots)
            careerHomeRuns[slot.id] = before.line(StatPeriod::Career, slot.id).homeRuns;
    }
    const auto inOctober = [](GameRecordData& data) { data.phase = SeasonPhase::Postseason; };
    const PlayerId batter = playDay(UsualGame, {.adjust = inOctober}).at(0).teams[HomeSide].battingOrder[0];

    Books books;
    PostseasonRecord record;
    // The table is opened afresh, after the update has written its own changes.
    postseason.openMember(books.superFilePath());
    ASSERT_EQ(postseason.read(1, record), 0);
    const PostseasonRecord::Series& series = record.brackets[0].series[0];
    EXPECT_EQ(series.winner, game.home.team);
    EXPECT_THAT(series.wins, ElementsAre(1, 3));
    // One and two wins make three games played, so this one is at index 3.
    EXPECT_EQ(series.visitorsRuns[3], 1);
    EXPECT_EQ(series.homeRuns[3], 0x82);
    EXPECT_EQ(record.brackets[3].winner, game.home.team);
    // The series is decided with the third win, and the rematch must be gone from the schedule.
    EXPECT_THAT(books.schedule().gamesOn(books.currentDate().nextDay()), testing::IsEmpty());
    EXPECT_THAT(books.teamNumbered(game.home.team)->standings().overall, FieldsAre(0, 0));
    // The home side's first batter hit one of its two home runs. It counts for the week and
    // against the opponent, but not for his season or his career.
    for (const auto& [period, homeRuns] : {std::pair(StatPeriod::Week, 1),
                                           {StatPeriod::WeekByOpponent, 1},
                                           {StatPeriod::Season, 0},
                                           {StatPeriod::Career, careerHomeRuns.at(batter)}})
        EXPECT_EQ(books.line(period, batter).homeRuns, homeRuns);
}

/// The home side's shortstop is hurt for good, and its catcher for ten days.
TeamBlock playDayWithInjuries()
{
    // Leaves the results waiting in the file. The caller runs the update itself, and can first
    // note how things stood.
    const StoredGame game = support::writeLeagueDay().at(0);
    const TeamBlock& home = game.teams[HomeSide];
    ScriptedGame script(game);
    script.play(UsualGame).add(InjuryEvent{eventOf(HomeSide, home.fielders[FieldPosition::Shortstop]), 7, 9999, 100});
    script.add(InjuryEvent{eventOf(HomeSide, home.fielders[FieldPosition::Catcher]), 12, 10, 150});
    script.end().appendToResults();
    return home;
}

TEST(Injuries, OneThatEndsACareerTakesHimOffTheRosterAndMakesAFreeAgent)
{
    support::thinSchedule(1);
    const TeamBlock home = playDayWithInjuries();
    const PlayerId shortstop = home.fielders[FieldPosition::Shortstop];
    // Read before the update, which changes the experience that is compared below.
    const PlayerRecordData before = Books().player(shortstop);
    update();

    Books books;
    // Ten days are stored as 41, four for each and one more, and the last value of 150 is held to
    // 100. The 9999 of the shortstop is stored as it is.
    EXPECT_THAT(books.player(home.fielders[FieldPosition::Catcher]).injury, FieldsAre(41, 12, 100));
    EXPECT_THAT(books.player(shortstop).injury, FieldsAre(9999, 7, 100));
    // The end of a career is marked by turning the experience negative, hence the cast to a signed
    // byte.
    EXPECT_EQ(static_cast<std::int8_t>(books.player(shortstop).experience), -before.experience);
    const Team& team = *books.teamNumbered(home.number);
    EXPECT_EQ(team.roster().playerStatus(shortstop), SlotStatus::None);
    EXPECT_THAT(team.fieldersVsRight(), Not(Contains(shortstop)));
    EXPECT_THAT(team.battingOrderVsLeft(), Not(Contains(shortstop)));

    TrTable transactions;
    transactions.openMember(books.superFilePath());
    ASSERT_EQ(transactions.firstInSet(0), 0);
    // The move is dated April 4, the day after the game. The second entry stays empty because the
    // catcher keeps his place on the roster.
    EXPECT_THAT(transactions.record(), FieldsAre(engine::DayNumber(1998, 4, 4),
                                                 ElementsAre(FieldsAre(ElementsAre(shortstop, 0, 0), home.number),
                                                             FieldsAre(testing::Each(0), 0)),
                                                 8));

    books.openPlayerFile();
    // Ids count from 0, so the newest player is the record count less one. The small file ends
    // with his id, low byte first.
    const int newest = books.playerFile().recordCount() - 1;
    EXPECT_THAT(support::readFile("assn\\_DEFAULT.pyf"),
                ElementsAre('P', 'P', 'D', ':', 4, 0, 0, 0, 1, 0, newest & 0xFF, newest >> 8));
    // The new man plays the position of the one who was lost, and has been given a name.
    EXPECT_EQ(books.player(static_cast<PlayerId>(newest)).primaryPosition, before.primaryPosition);
    EXPECT_NE(books.player(static_cast<PlayerId>(newest)).lastName, "");
}

TEST(Injuries, AreNotKeptByAnAssociationThatPlaysWithout)
{
    editAssociation([](AssociationRecord& record) { record.injuries = false; });
    const TeamBlock home = playDayWithInjuries();
    update();
    EXPECT_EQ(Books().player(home.fielders[FieldPosition::Shortstop]).injury, PlayerInjury{});
}

TEST(OtherGames, LeaveTheAssociationByteForByte)
{
    const auto before = leagueFiles();
    for (const auto& [type, phase] : {std::pair(GameType::Arcade, SeasonPhase::RegularSeason),
                                      {GameType::Normal, SeasonPhase::Arcade},
                                      {GameType::Normal, SeasonPhase::Exhibition}}) {
        {
            // The block closes the association before the update opens it.
            Books books;
            GameRecord game = ComposeGame(books, {.type = type, .phase = phase}).value();
            ScriptedGame script(game.data());
            script.add(InjuryEvent{eventOf(HomeSide, game.getStarter(HomeSide)), 7, 9999, 100});
            script.play(UsualGame).end().appendToResults();
            // An update needs the game's own record as well as its result, so both files get an
            // entry.
            ASSERT_TRUE(game.appendTo(GameFile::In));
        }
        update();
        EXPECT_TRUE(leagueFiles() == before);
        // Exhibition comes last in the list because its daily file stays on disk, and would spoil
        // the check for the other two.
        EXPECT_EQ(files::exists(ExhibitionDailyFile), phase == SeasonPhase::Exhibition);
    }
    EXPECT_EQ(ReadDailyFile(ExhibitionDailyFile).value().box.teams[HomeSide].totalsId, 11);
}

TEST(RemoteExport, PacksBothGameFiles)
{
    support::thinSchedule(1);
    files::makeFolder("Remote");
    theShellSettings.setRemoteMode(3);
    theShellSettings.setRemoteText("Remote");
    theShellSettings.setRemoteTeam(7);
    playDay();
    // The settings are global, so they are put back before they can affect another test.
    theShellSettings = {};

    // The name is made of the date, April 3, 1998, and the remote team's number.
    const Bytes file = support::readFile("Remote\\98Apr03.07");
    platform::ByteReader in(file);
    ASSERT_TRUE(in.matches("RM0:"));
    // The length leaves out the eight bytes of tag and length. After them each file follows with
    // its own length in front, game.in first.
    EXPECT_EQ(in.u32(), file.size() - 8);
    for (const char* name : {"game.in", "game.out"})
        EXPECT_TRUE(std::ranges::equal(in.bytes(in.u32()), support::readFile(name))) << name;
}

/// An eighth day, which also deletes a daily file, and with a retirement, which touches every other file.
class NothingLost : public testing::Test {
protected:
    void SetUp() override
    {
        support::thinSchedule(1);
        playDay();
        // The date jumps from April 3 to the 10th without the days between being played. That
        // makes the next update the one that drops the first day.
        editAssociation([](AssociationRecord& record) { record.currentDate = {1998, 4, 10}; });
        playDayWithInjuries();
        // The order matters: the snapshot has the results still waiting to be booked, the
        // undisturbed update gives the number of steps, and the records after it are what every
        // interrupted one must arrive at.
        before = leagueFiles();
        steps = update().size();
        expected = leagueRecords();
    }

    void goBack() const
    {
        // Files that the interrupted update has created are removed too, copies included. The game
        // files are left alone, so each round books the same results.
        for (const auto& [name, contents] : leagueFiles())
            files::remove(pathOf(name));
        for (const auto& [name, contents] : before)
            support::writeFile(pathOf(name), contents);
    }

    static std::string pathOf(const std::string& name)
    {
        // The statistics and the dated files belong in stats, everything else in assn.
        return (name.ends_with(".dat") || DayInFileName(name) ? "stats\\" : "assn\\") + name;
    }

    /// All but most of the teams, which are alike.
    std::vector<std::size_t> moments() const { return {0, 1, 2, 3, 4, 5, 6, 20, steps - 1}; }

    std::map<std::string, Bytes> before;
    std::size_t steps = 0;
    std::vector<Bytes> expected;
};

TEST_F(NothingLost, WhenTheProgramIsKilled)
{
    for (const std::size_t moment : moments()) {
        goBack();
        const auto dieAtMoment = [&](std::size_t step) {
            if (step == moment)
                std::raise(SIGKILL);
        };
        // The statement runs in a child process. What it had written by then remains on disk for
        // the checks here.
        EXPECT_EXIT(update(dieAtMoment), testing::KilledBySignal(SIGKILL), "");
        // Moment 0 comes before the first text is shown, so the backup must exist by then.
        EXPECT_TRUE(files::exists("assn\\_DEFAULT.BAK"));
        // A half-finished update must keep the league from moving on. The next update has to
        // notice it, go back and end where an undisturbed one does.
        EXPECT_FALSE(support::advanceLeagueDate()) << moment;
        update();
        EXPECT_TRUE(leagueRecords() == expected) << moment;
    }
}

TEST_F(NothingLost, WhenTheDiskFillsUp)
{
    const auto limitFilesTo = [](rlim_t size) {
        // The lower limit alone is changed, so that it can be raised again.
        const rlimit limit{size, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // By default a write beyond the limit kills the process with this signal. Ignoring it lets the
    // write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const std::size_t moment : moments()) {
        goBack();
        platform::LauncherStrings told{};
        try {
            // From the chosen step on no file can grow, and before it there is no limit.
            update([&](std::size_t step) { limitFilesTo(step >= moment ? 0 : RLIM_INFINITY); });
        } catch (const UpdateFailure& failure) {
            told = failure.text;
        }
        // Lifted before anything else, since both the test's report and the repeated update have
        // to write.
        limitFilesTo(RLIM_INFINITY);
        EXPECT_EQ(told, platform::LauncherStrings::AssociationNotWritten) << moment;
        // The backup must hold the association as it was before the update, whole and not partly
        // written.
        EXPECT_TRUE(support::readFile("assn\\_DEFAULT.BAK") == before.at("_DEFAULT.asn"));
        update();
        EXPECT_TRUE(leagueRecords() == expected) << moment;
    }
}

TEST_F(NothingLost, WhenALaterGameMakesNoSense)
{
    goBack();
    {
        Books books;
        GameRecord game = ComposeGame(books, {}).value();
        // This game ends without a run after 54 outs. It comes after the valid one with the
        // injuries, which would have been booked by itself.
        ScriptedGame(game.data()).play("54").end().appendToResults();
        ASSERT_TRUE(game.appendTo(GameFile::In));
    }
    EXPECT_THROW(update(), UpdateFailure);
    // Not even the valid game may leave a trace. The one addition is the backup, a copy of the
    // association that was there before.
    before["_DEFAULT.BAK"] = before.at("_DEFAULT.asn");
    EXPECT_TRUE(leagueFiles() == before);
}

TEST_F(NothingLost, ByGoingBackAfterTheLeagueHasGoneOn)
{
    goBack();
    Bytes undo;
    // The undo file is gone when update() returns, so it is read at every step and the last state
    // is kept.
    update([&](std::size_t) { undo = support::readFile("assn\\_DEFAULT.UND"); });
    // As if the program had died between the last write and the removal of the copies.
    support::writeFile("assn\\_DEFAULT.UND", undo);
    support::writeFile("assn\\_DEFAULT.BAK", before.at("_DEFAULT.asn"));
    // The date moves on here although both copies exist, because the update they belong to had
    // finished.
    ASSERT_TRUE(support::advanceLeagueDate());
    playDay();
    // The copies are out of date by now. Had the second update gone back to them, the day already
    // played and the file about the new player would be lost.
    EXPECT_TRUE(Books().schedule().isDayComplete({1998, 4, 10}));
    EXPECT_TRUE(files::exists("assn\\_DEFAULT.pyf"));
}

} // namespace
} // namespace tallyman
