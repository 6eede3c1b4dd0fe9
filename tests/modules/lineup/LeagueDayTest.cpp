/// League days through the real launcher: the lineup manager, the games and the statistics updater.

#include "modules/support/LeagueDay.h"
#include "launcher/Launcher.h"
#include "league/Events/Events.h"
#include "modules/lineup/LineupEdits.h"
#include "modules/lineup/Req/Tmrsutil.h"
#include "platform/headless/Script.h"
#include "support/Home.h"

#include <gtest/gtest.h>

#include <set>

namespace lineup {
namespace {

using namespace league;
using namespace platform;
using headless::Script;

// Plays league days through the real launcher under a scripted player, then checks the files left
// on disk. Most tests follow one path: a support helper writes the day's games to "game.in",
// `launch` clicks a button of the start dialog and hands over to the test's script, and the test
// then reads "game.in" and "game.out" back through `ReadGames` and `results`. `Manager` turns
// clicks and key presses into lineup decisions by fixed window coordinates, so its calls must
// follow the order in which the window offers them. The launcher and the tests share their state
// through these files and the association's own, so a day has to be written before it is launched,
// and any expected values have to be taken before the launch changes them.
constexpr const char* BackAtTheStart = "Unable to load";

/// Presses one button of the start dialog, and leaves the rest to the script.
void launch(const char* button, const std::function<void(Script&)>& script)
{
    // Settings, saved game and headless platform are all set up anew here, so that a second
    // `launch` in the same test carries over nothing of these from the first.
    support::writeText("PNTRY.9", "[Dugout]\nDesktopShell=1\n");
    files::remove("wls.sav");
    headless::reset();
    headless::run([] { launcher::LauncherMain({"-n7"}); },
                  [&](Script& player) {
                      // Three presses, each with time to take effect, have to come before the
                      // click, since the button can only be found once its dialog is up.
                      for (int skipped = 0; skipped < 3; ++skipped) {
                          player.press(Key::Space);
                          player.runFor(200);
                      }
                      player.click(button);
                      script(player);
                      // The program is stopped as soon as the script returns. A script must
                      // therefore wait for whatever its test checks afterwards, by the closing box
                      // or by the closing of the window.
                      player.stopProgram();
                  });
}

void waitForTheEnd(Script& player)
{
    // This box is taken as the sign that the launcher is through with the day and back at its
    // start. The limit is very long because whole games may be played out before it appears.
    player.expectBox(BackAtTheStart, Answer::Ok, 3'600'000);
}

std::vector<std::vector<EventRecord>> results()
{
    // The bytes are held in a local for the whole loop, because the streams are views rather than
    // copies. The outer vector keeps the order of the file, which lets tests match a result to a
    // game by index.
    const Bytes file = support::readFile("game.out");
    std::vector<std::vector<EventRecord>> games;
    for (const ByteView stream : SplitResults(file))
        games.push_back(readEvents(stream).records);
    return games;
}

struct League : Association {
    // Opens the association as it is on disk at this moment, so an object made after a launch sees
    // what the launch wrote. The check is a non-fatal one because GoogleTest's fatal assertions
    // cannot be used in a constructor.
    League() { EXPECT_EQ(open(AssociationFolder, DefaultAssociation, Mode::Whole), 0); }
};

/// The lineup manager's window, by the places of its layouts.
class Manager {
public:
    // Blocks until the window is there and then gives the computer's steps time to finish. Scripts
    // make a new `Manager` for each game of the day, which provides the same pause before the next
    // game's first click.
    explicit Manager(Script& player) : player_(player), window_(player.waitForWindow("FrontOffice")) { wait(); }

    void click(Point at)
    {
        player_.clickAt(window_, at);
        player_.runFor(50);
    }
    /// Long enough for the computer's steps.
    void wait() { player_.runFor(1500); }
    void command(Key key) { player_.press(key, {.control = true}); }
    // Rows count from 0 and lie 13 pixels apart: row 0 is clicked at y = 299 and row 11 at 299 +
    // 143 = 442. Nothing is scrolled here, so the row must already be in view.
    void pickRow(int row) { click({100, 299 + 13 * row}); }
    void review(const std::string& name) { player_.screenshot(support::previewPath("lineup/" + name), window_); }
    /// The statistics below the card: the headings and the players' rows.
    Image list() const { return headless::screenshot(window_).cropped({0, 276, 640, 204}); }

    static constexpr Point AcceptStarter{400, 186}, ChooseStarter{490, 186}, AcceptLineup{400, 342},
        ChangeLineup{490, 342};
    static constexpr Point Play{420, 374}, Back{514, 374}, StarterField{300, 107}, NameHeader{100, 284};
    // Slots count from 0, so the leadoff man is at y = 76 and the ninth batter at 76 + 160 = 236.
    static constexpr Point battingSlot(int slot) { return {150, 76 + 20 * slot}; }

private:
    Script& player_;
    Window window_;
};

void writeHomeGames(int count)
{
    // The schedule is thinned first, because the day is drawn up from it. The home side is then
    // given to the keyboard and taken from the computer, which makes the lineup manager stop for
    // the script.
    support::thinSchedule(count);
    support::writeLeagueDay({.type = GameType::Normal, .withLineups = false, .adjust = [](GameRecordData& game) {
                                 game.teams[HomeSide].controller.code = Controller::KeyboardRight;
                                 game.teams[HomeSide].control.computerManaged = false;
                             }});
}

/// As the list has them when it is sorted by name.
std::vector<PlayerId> byName(const TeamBlock& team, bool pitchers)
{
    League association;
    // The map does the sorting: its keys are the names with the last name first, so walking it
    // gives the order of the list, and an index in the result can be passed to `pickRow`. Players
    // who cannot be loaded are left out.
    std::map<std::string, PlayerId> sorted;
    for (const PlayerId id : team.roster)
        if (const auto player = association.loadPlayer(id); player && player->isPitcher() == pitchers)
            sorted[FormatPlayerName(*player, NameOrder::LastFirst)] = id;
    std::vector<PlayerId> ids;
    ids.reserve(sorted.size());
    for (const auto& entry : sorted)
        ids.push_back(entry.second);
    return ids;
}

// What a run of days produced, gathered by `playDay`. Runs are kept one entry per line score in
// the order played, so two runs of the same days can be compared directly.
struct Season {
    std::vector<int> runs;
    std::map<PlayerId, int> atBats;
    std::map<int, std::vector<PlayerId>> starters; ///< By team.
};

void playDay(Season& season)
{
    // The number of games is noted before the launch and compared with the number of results, so a
    // game that was skipped or cut short in the output is noticed before any totals are taken.
    const std::size_t games = support::writeLeagueDay({.withLineups = false}).size();
    launch("Lineup", waitForTheEnd);
    ASSERT_EQ(results().size(), games);
    // The starters are read after the launch because the day was written without lineups, which
    // leaves the choice to the program.
    for (const StoredGame& game : ReadGames("game.in"))
        for (const TeamBlock& team : game.teams)
            season.starters[team.number].push_back(team.starter);
    for (const auto& events : results()) {
        for (const EventRecord& event : events)
            if (const auto* batting = std::get_if<BattingEvent>(&event); batting && batting->code == BattingCode::AtBat)
                ++season.atBats[static_cast<PlayerId>(batting->player)];
        // The line scores are taken from the last event of each game. If that were anything but an
        // `ExitGameEvent`, `std::get` would throw and the test would fail.
        for (const LineScore& line : std::get<ExitGameEvent>(events.back()).lines)
            season.runs.push_back(line.runs);
    }
    // Without this step the next call would write the same day again.
    ASSERT_TRUE(support::advanceLeagueDate());
}

Season playDays(int days)
{
    support::thinSchedule(2);
    Season season;
    for (int day = 0; day < days; ++day)
        playDay(season);
    return season;
}

TEST(LeagueDay, EightDaysKeepTheBooksAndRepeatWithTheSameSeed)
{
    // The first eight days are played in a home folder of their own, which lasts only for the
    // inner block. The second eight then start from the test's own untouched files, and equal runs
    // show that the outcome depends on the seed and not on what was played before.
    Season again;
    {
        const support::Home otherHome;
        again = playDays(8);
    }
    const Season season = playDays(8);
    EXPECT_EQ(season.runs, again.runs);
    // Equal sequences would prove little if every game ended alike, so at least four different
    // scores are required.
    EXPECT_GT(std::set(season.runs.begin(), season.runs.end()).size(), 3U);

    League association;
    StatListContext list;
    int wins = 0;
    int losses = 0;
    for (const auto& [number, starters] : season.starters) {
        // Starts are stored in playing order, so neighbouring entries are consecutive games of one
        // team, and no pitcher may start both.
        for (std::size_t game = 1; game < starters.size(); ++game)
            EXPECT_NE(starters[game], starters[game - 1]) << "team " << number;
        Team& team = *association.teamNumbered(number);
        wins += team.standings().overall.wins;
        losses += team.standings().overall.losses;

        association.loadTeamPlayers(team);
        list.bind(association, team);
        for (const auto& [id, atBats] : season.atBats) {
            if (const PlayerRecord* player = team.playerById(id)) {
                StatGrid grid;
                constexpr StatId AtHome = 105, OnTheRoad = 117;
                // One row with three columns: column 0 is the season's at bats, columns 1 and 2
                // the home and road parts. The first is compared as the text shown, the others by
                // value.
                list.fillRow(grid, *player, StatPeriod::Season, {stat::AtBats, AtHome, OnTheRoad});
                EXPECT_EQ(grid.get(0, 0).shown(), std::to_string(atBats));
                // A negative home value counts as 0 here, so it takes nothing away from the sum.
                // The two parts must add up to the at bats counted from the events themselves.
                EXPECT_EQ(std::max(grid.get(0, 1).value, 0) + grid.get(0, 2).value, atBats);
            }
        }
    }
    // Two line scores belong to each game and each game has one winner, so 32 scores call for 16
    // wins and as many losses.
    EXPECT_EQ(wins, std::ssize(season.runs) / 2);
    EXPECT_EQ(losses, wins);
}

TEST(LeagueDay, ATiredRegularRestsBeforeALongRun)
{
    // Of a whole day's teams, some play on each of the next four days too.
    std::vector<PlayerId> shortstops;
    PlayerFile file;
    ASSERT_TRUE(file.openExisting(PlayerFilePath(DefaultAssociation)));
    // The schedule is not thinned in this test, because it needs teams with a long run of games as
    // well as teams without one.
    for (const StoredGame& game : support::writeLeagueDay()) {
        PlayerRecordData player = file.read(game.teams[HomeSide].fielders[FieldPosition::Shortstop]).value();
        player.workload = 7;
        ASSERT_TRUE(file.writeRecord(player));
        shortstops.push_back(player.id);
    }
    // The edited records have to be finished with before the launcher starts working on the same
    // league.
    file.close();
    launch("Lineup", waitForTheEnd);

    const TeamSchedules schedules = League().distributeSchedule();
    int rested = 0;
    const std::vector<StoredGame> games = ReadGames("game.in");
    for (std::size_t game = 0; game < games.size(); ++game) {
        const TeamBlock& team = games[game].teams[HomeSide];
        const std::vector<ScheduleRecord>& schedule = schedules.at(team.number - 1);
        // Five games without a day off: with the first on day 10, the fifth must fall on day 14.
        // One free day in between would put it on day 15 or later. Team numbers start at 1, hence
        // the `- 1` in the index above.
        const bool longRun = schedule[4].day == schedule[0].day + 4;
        const bool rests = !isInLineup(team, shortstops.at(game));
        // A shortstop may rest only before a long run, but a long run does not oblige him to. The
        // count after the loop makes sure that the rule was applied at least once. Matching by
        // index relies on "game.in" keeping the order in which the shortstops were gathered.
        EXPECT_TRUE(longRun || !rests);
        rested += rests;
    }
    EXPECT_GT(rested, 0);
}

TEST(LeagueDay, TheParkFieldsWhatTheManagerAcceptedInTwoGamesRunning)
{
    writeHomeGames(2);
    // Read before the launch, since the expected starters and orders are worked out from the teams
    // as they were before the manager touched them.
    const std::vector<StoredGame> before = ReadGames("game.in");
    std::vector<PlayerId> chosen;
    std::vector<BattingOrder> orders;
    std::vector<std::pair<int, int>> rows;
    for (const StoredGame& game : before) {
        const TeamBlock& home = game.teams[HomeSide];
        const std::vector<PlayerId> pitchers = byName(home, true);
        const std::vector<PlayerId> batters = byName(home, false);
        const Hand opposing = League().loadPlayer(game.teams[VisitingSide].starter)->throws();
        BattingOrder order = home.lineups.orderVs(opposing);
        // Only the first twelve batters by name can be picked without scrolling the list.
        const auto isInView = [&](PlayerId id) { return std::ranges::find(batters, id) - batters.begin() < 12; };
        // Looks through slots 2 to 5 for a batter who can be picked. Exchanging him with the
        // leadoff man changes only the first five places, which are the ones compared at the end.
        const auto mover = std::find_if(order.begin() + 1, order.begin() + 5, isInView);
        // The first pitcher by name is picked unless he is the starter already, in which case the
        // second is. Either way the choice differs from the one the game came with.
        rows.emplace_back(pitchers[0] == home.starter ? 1 : 0, std::ranges::find(batters, *mover) - batters.begin());
        chosen.push_back(pitchers[rows.back().first]);
        std::swap(order[0], *mover);
        orders.push_back(order);
    }

    launch("Lineup", [&](Script& player) {
        for (const auto& [pitcherRow, batterRow] : rows) {
            Manager manager(player);
            manager.review("pregame-starters");
            manager.click(Manager::ChooseStarter);
            // Sorting by name comes before picking, because the rows were worked out by `byName`
            // and would point at other players under another sorting.
            manager.click(Manager::NameHeader);
            manager.pickRow(pitcherRow);
            manager.click(Manager::StarterField);
            manager.command(Key::A);
            manager.click(Manager::AcceptStarter);
            manager.wait();
            manager.click(Manager::ChangeLineup);
            manager.pickRow(batterRow);
            manager.click(Manager::battingSlot(0));
            manager.command(Key::A);
            manager.click(Manager::AcceptLineup);
            manager.wait();
            manager.review("pregame-ready");
            manager.click(Manager::Play);
        }
        player.waitForClose(Script::findWindow("FrontOffice"));
    });

    // The computer plays them out, to spare the script nine innings.
    files::remove("game.sav");
    for (const int number : {1, 2})
        ASSERT_TRUE(ChangeGameType("game.in", number, GameType::Simulated));
    launch("Quick Start", waitForTheEnd);
    ASSERT_EQ(results().size(), 2U);
    for (std::size_t game = 0; game < 2; ++game) {
        const TeamBlock& home = before[game].teams[HomeSide];
        std::vector<PlayerId> batters;
        std::optional<PlayerId> pitcher;
        const std::vector<EventRecord> events = results()[game];
        for (const EventRecord& event : events) {
            const auto* turn = std::get_if<PlateAppearanceEvent>(&event);
            // The visitors bat first, so the first plate appearance has the home team in the
            // field, and entry 0 of its fielders is the home pitcher.
            if (turn && !pitcher)
                pitcher = turn->fielders[0];
            // Each home batter is noted once, at his first turn, which gives the batting order as
            // it was really played. Visitors are left out by the roster check.
            if (turn && std::ranges::count(home.roster, turn->batter) && !std::ranges::count(batters, turn->batter))
                batters.push_back(static_cast<PlayerId>(turn->batter));
        }
        EXPECT_EQ(pitcher, chosen[game]);
        ASSERT_GE(batters.size(), 5U);
        EXPECT_TRUE(std::equal(batters.begin(), batters.begin() + 5, orders[game].begin())) << "game " << game;
    }
}

TEST(LeagueDay, AHomeTeamWithAPasswordIsSetOnlyByWhoeverKnowsIt)
{
    constexpr Point Cancel{465, 280};
    support::thinSchedule(1);
    support::writeLeagueDay({.type = GameType::Normal, .withLineups = false, .adjust = [](GameRecordData& game) {
                                 TeamBlock& home = game.teams[HomeSide];
                                 home.controller.code = Controller::KeyboardRight;
                                 home.control.computerManaged = false;
                                 home.number = 0; // The game's own team, which carries its password.
                                 home.password = "Slider";
                             }});
    // These bytes serve both launches: the first must leave them as they are, the second must
    // change them.
    const Bytes before = support::readFile("game.in");

    launch("Lineup", [&](Script& player) {
        const Window window = player.waitForWindow("FrontOffice");
        player.runFor(1500);
        // Only the case of the first letter is wrong here, so this also shows that the password is
        // compared with regard to case.
        player.type("slider\r");
        player.runFor(200);
        player.screenshot(support::previewPath("lineup/password"), window);
        player.clickAt(window, Cancel);
        waitForTheEnd(player);
    });
    EXPECT_EQ(support::readFile("game.in"), before);
    EXPECT_FALSE(files::exists("game.out"));

    launch("Lineup", [&](Script& player) {
        player.waitForWindow("FrontOffice");
        player.runFor(1500);
        // The same window stays open after the right password. `Manager` is made only now, so that
        // its pause falls between the password and the first click.
        player.type("Slider\r");
        Manager manager(player);
        manager.click(Manager::AcceptStarter);
        manager.wait();
        manager.click(Manager::AcceptLineup);
        manager.wait();
        manager.click(Manager::Play);
        player.waitForClose(Script::findWindow("FrontOffice"));
    });
    EXPECT_NE(support::readFile("game.in"), before) << "the lineups were set";
}

TEST(LeagueDay, TheMenuLoadsTheLineupSavedAgainstEitherHandAndRevertsToTheGames)
{
    writeHomeGames(2);
    const std::vector<StoredGame> before = ReadGames("game.in");
    ASSERT_EQ(before.size(), 2U);
    // The batters in their order, leaving out the pitcher's turn, which the game's own rules settle.
    const auto batters = [](const BattingOrder& order, PlayerId pitcher) {
        std::vector<PlayerId> ids;
        std::ranges::copy_if(order, std::back_inserter(ids),
                             [&](PlayerId id) { return isPlayer(id) && id != pitcher; });
        return ids;
    };
    // Each game loads the lineup that its visiting starter does not call for, so that loading changes something.
    std::vector<Hand> opposing;
    for (const StoredGame& game : before) {
        opposing.push_back(League().loadPlayer(game.teams[VisitingSide].starter)->throws());
        const SavedLineups& saved = game.teams[HomeSide].lineups;
        // If the two saved orders were the same, loading the other one would change nothing and
        // the test could not tell success from failure. `NoPlayer` is passed as the pitcher so
        // that only empty places are dropped.
        ASSERT_NE(batters(saved.orderVs(Hand::Left), NoPlayer), batters(saved.orderVs(Hand::Right), NoPlayer));
    }
    const auto otherHand = [](Hand hand) { return hand == Hand::Left ? Hand::Right : Hand::Left; };

    launch("Lineup", [&](Script& player) {
        for (std::size_t game = 0; game < 2; ++game) {
            Manager manager(player);
            manager.click(Manager::AcceptStarter);
            manager.wait();
            manager.click(Manager::ChangeLineup);
            player.press(Key::L, {.alt = true});
            player.press(otherHand(opposing[game]) == Hand::Left ? Key::L : Key::R);
            player.runFor(100);
            // Both games load the other hand's lineup, but only the first takes it back before
            // accepting. One script thus covers reverting and keeping.
            if (game == 0)
                manager.command(Key::Z);
            manager.command(Key::A);
            manager.click(Manager::AcceptLineup);
            manager.wait();
            manager.click(Manager::Play);
        }
        player.waitForClose(Script::findWindow("FrontOffice"));
    });

    const std::vector<StoredGame> after = ReadGames("game.in");
    ASSERT_EQ(after.size(), 2U);
    // With visiting starters who throw left and then right, both entries are `Left`: the first
    // game returns to the lineup its opponent calls for, the second keeps the one that was loaded
    // against it.
    const Hand expected[] = {opposing[0], otherHand(opposing[1])};
    for (std::size_t game = 0; game < 2; ++game) {
        const TeamBlock& home = after[game].teams[HomeSide];
        EXPECT_EQ(batters(home.battingOrder, home.starter),
                  batters(before[game].teams[HomeSide].lineups.orderVs(expected[game]), home.starter))
            << (game == 0 ? "Revert keeps what the pre-game step chose" : "the loaded lineup is played");
    }
}

TEST(LeagueDay, BackLeavesTheGamesAloneAndASavedStatSetComesBack)
{
    writeHomeGames(1);
    const Bytes games = support::readFile("game.in");
    // Brings the window from the starter's step to the changing of the lineup, where the list and
    // its commands are used. The pause is needed because the computer acts once the starter is
    // accepted.
    const auto editLineup = [](Manager& manager) {
        manager.click(Manager::AcceptStarter);
        manager.wait();
        manager.click(Manager::ChangeLineup);
    };
    // The edits are accepted with Ctrl+A before Back is clicked, so the test covers leaving with
    // accepted changes and not merely with pending ones.
    const auto back = [](Manager& manager, Script& player) {
        manager.command(Key::A);
        player.clickAt(Script::findWindow("FrontOffice"), Manager::Back);
        waitForTheEnd(player);
    };

    launch("Lineup", [&](Script& player) {
        Manager manager(player);
        editLineup(manager);
        player.press(Key::V, {.alt = true});
        manager.review("menu");
        player.press(Key::L);
        manager.command(Key::Digit3);
        manager.review("starter");
        manager.command(Key::Digit2);
        manager.review("fielders");
        manager.command(Key::Digit1);
        manager.click({590, 284});
        for (int step = 0; step < 12; ++step)
            manager.click({620, 443});
        manager.review("batting-order");

        manager.command(Key::E);
        manager.click({180, 234}); // Splits
        manager.click({130, 270}); // vs. Right
        manager.click({350, 285}); // Average
        manager.review("stat-set");
        manager.click({280, 386}); // Save As
        manager.click({500, 198});
        player.type("Mine");
        manager.review("stat-set-save");
        manager.click({430, 306});
        manager.click({430, 386});
        back(manager, player);
    });
    // The games must match byte for byte, though lineup steps were accepted on the way, and no
    // temporary file may stay behind. The stat set, by contrast, is expected to last.
    EXPECT_EQ(support::readFile("game.in"), games);
    EXPECT_FALSE(files::exists("game.tmp"));
    EXPECT_EQ(support::readFile("lineup.cfg"), Bytes(4));

    // Reads the configuration from disk at each call, so it reports what the next start of the
    // program would find and not what was left in memory.
    const auto setInUse = [] {
        StatSetSlots slots;
        slots.readConfiguration();
        return slots[StatSetSlots::LineupSlot];
    };
    // The last hitting column is where the choice of Splits, vs. Right and Average made in the
    // script has to arrive.
    constexpr StatId AverageVsRight = 89;
    EXPECT_EQ(setInUse().fileName, "KD0.sts");
    EXPECT_EQ(setInUse().displayName, "Mine");
    EXPECT_EQ(setInUse().columns[Hitting].back(), AverageVsRight);

    launch("Lineup", [&](Script& player) {
        Manager manager(player);
        editLineup(manager);
        manager.review("after-restart");
        manager.command(Key::E);
        manager.click({130, 386}); // Load
        manager.click({200, 217}); // The fifth by name
        manager.review("stat-set-load");
        manager.click({430, 352});
        manager.click({430, 386});

        manager.command(Key::E);
        manager.click({130, 386});
        manager.click({200, 205}); // Mine
        manager.click({130, 352}); // Delete
        manager.click({350, 225}); // A change, to be saved only if Cancel keeps it
        manager.click({510, 386});
        manager.command(Key::E);
        manager.click({350, 225}); // The same change, which Cancel in the list of sets takes back
        manager.click({130, 386});
        manager.click({200, 217});
        manager.click({510, 352});
        manager.click({206, 386}); // Save
        manager.click({430, 386});
        back(manager, player);
    });
    // The set in use is now a different one, its third hitting column shows whether a cancelled
    // change slipped into it, and the deleted set's file must be gone.
    EXPECT_EQ(setInUse().displayName, "Rates");
    EXPECT_EQ(setInUse().columns[Hitting][2], stat::Position);
    EXPECT_FALSE(files::exists("StatSets\\KD0.sts"));
}

TEST(LeagueDay, TheStatSetEditorLeavesTheListShowingWhatItsViewShows)
{
    writeHomeGames(1);
    launch("Lineup", [&](Script& player) {
        Manager manager(player);
        manager.click(Manager::AcceptStarter);
        manager.wait();
        manager.click(Manager::ChangeLineup);
        // Taken once the lineup is open for changes and before the editor is used, so it can be
        // compared pixel by pixel with the list after each closing.
        const Image batters = manager.list();

        constexpr Point PitchingGroup{504, 113}, Ok{430, 386}, Cancel{510, 386}, Splits{180, 234};
        // OK and Cancel are tried in turn, each after moving the editor to the pitching group and
        // its splits, since both ways of closing must bring the list back unchanged.
        for (const Point close : {Ok, Cancel}) {
            manager.command(Key::E);
            manager.click(PitchingGroup);
            manager.click(Splits);
            manager.click(close);
            // The hitters keep their hitting columns, whichever group the editor was left on.
            EXPECT_TRUE(manager.list() == batters) << (close == Ok ? "OK" : "Cancel");
        }
        manager.review("after-the-editor");
        manager.command(Key::A);
        player.clickAt(Script::findWindow("FrontOffice"), Manager::Back);
        waitForTheEnd(player);
    });
}

TEST(LeagueDay, AStatSetWithALongFileNameIsDeletedAndLoadedByThatName)
{
    writeHomeGames(1);
    StatSet doomed;
    ASSERT_TRUE(doomed.save("Aardvarks and anteaters.sts"));
    // The second set differs from the first in its name and in its last hitting column, so the
    // checks after the restart can tell which of them was loaded.
    StatSet kept = doomed;
    kept.displayName = "Bunts and steals";
    kept.columns[Hitting].back() = stat::Walks;
    ASSERT_TRUE(kept.save("Bunts and steals.sts"));

    launch("Lineup", [&](Script& player) {
        Manager manager(player);
        manager.click(Manager::AcceptStarter);
        manager.wait();
        manager.click(Manager::ChangeLineup);
        constexpr Point Load{130, 386}, Delete{130, 352}, Pick{430, 352}, Ok{430, 386};
        manager.command(Key::E);
        manager.click(Load);
        // Selected, since it comes first by its file name.
        manager.review("stat-set-long-names");
        manager.click(Delete);
        manager.click(Load);
        // The list's rows are 12 pixels apart: the fifth was clicked at y = 217 in the test above,
        // which puts the second at 217 - 36 = 181. It holds this set only after the deletion
        // before it.
        manager.click({200, 181}); // Second, after "Basic"
        manager.click(Pick);
        manager.click(Ok);
        manager.command(Key::A);
        player.clickAt(Script::findWindow("FrontOffice"), Manager::Back);
        waitForTheEnd(player);
    });
    EXPECT_FALSE(files::exists("StatSets\\Aardvarks and anteaters.sts"));
    EXPECT_TRUE(files::exists("StatSets\\Bunts and steals.sts"));
    // The next start finds the set again, under a name that "tmrs.cfg" has room for.
    StatSetSlots slots;
    slots.readConfiguration();
    EXPECT_EQ(slots[StatSetSlots::LineupSlot].displayName, "Bunts and steals");
    EXPECT_EQ(slots[StatSetSlots::LineupSlot].columns, kept.columns);
}

TEST(LeagueDay, TheGapThatARetirementLeavesInASavedLineupIsFilled)
{
    support::thinSchedule(1);
    // This first day is written only to learn which team plays at home. It is replaced below, once
    // the team has lost its man.
    const int teamNumber = support::writeLeagueDay({.withLineups = false}).at(0).teams[HomeSide].number;
    PlayerId retired = NoPlayer;
    {
        // The block ends the association's use before the day is written again, so that the new
        // games are drawn up from the saved roster.
        League association;
        Team& team = *association.teamNumbered(teamNumber);
        retired = team.fieldersVsRight()[FieldPosition::Shortstop];
        team.roster().removePlayer(retired);
        ASSERT_EQ(association.save(), 0);
    }
    ASSERT_TRUE(isPlayer(retired));
    support::writeLeagueDay({.withLineups = false});

    launch("Lineup", waitForTheEnd);
    const StoredGame game = ReadGames("game.in").at(0);
    const TeamBlock& home = game.teams[HomeSide];
    // The last fielding place is left out of the check and may be empty. All the others, and the
    // whole batting order, must hold players.
    EXPECT_TRUE(std::ranges::all_of(std::span(home.fielders).first(FieldPositionCount - 1), isPlayer));
    EXPECT_TRUE(std::ranges::all_of(home.battingOrder, isPlayer));
    // A set drops repeats, so equal sizes mean that nobody bats twice, as might happen if the gap
    // were filled with a man already in the order.
    EXPECT_EQ(std::set(home.battingOrder.begin(), home.battingOrder.end()).size(), home.battingOrder.size());
    EXPECT_EQ(std::ranges::count(home.fielders, retired) + std::ranges::count(home.battingOrder, retired), 0);
    ASSERT_EQ(results().size(), 1u);
}

TEST(LeagueDay, AGameWhoseScheduledStarterHasRetiredIsStartedByAManOnTheTeamInEveryPhase)
{
    support::thinSchedule(1);
    // Only the regular season and the postseason play the day's game off the schedule.
    for (const SeasonPhase phase :
         {SeasonPhase::Exhibition, SeasonPhase::OtherLeaguePlay, SeasonPhase::RegularSeason, SeasonPhase::Postseason}) {
        SCOPED_TRACE(static_cast<int>(phase));
        // The date moves on when it has no games to write, because the `at(0)` calls below would
        // throw on an empty day.
        if (support::writeLeagueDay().empty()) {
            ASSERT_TRUE(support::advanceLeagueDate());
        }
        const int teamNumber = support::writeLeagueDay().at(0).teams[HomeSide].number;
        {
            League association;
            Team& team = *association.teamNumbered(teamNumber);
            // The phases share one league, so the removals add up: each pass takes another
            // scheduled starter off the team if the rotation still names one.
            if (const PlayerId scheduled = team.rotationStarter(0); isPlayer(scheduled))
                team.roster().removePlayer(scheduled);
            ASSERT_EQ(association.save(), 0);
        }
        const auto inPhase = [&](GameRecordData& game) { game.phase = phase; };
        // Makes sure that the game really goes into the launch without a starter. Otherwise the
        // checks below would pass without anything having been replaced.
        ASSERT_EQ(support::writeLeagueDay({.withLineups = false, .adjust = inPhase}).at(0).teams[HomeSide].starter,
                  NoPlayer);

        launch("Lineup", waitForTheEnd);
        const std::vector<StoredGame> games = ReadGames("game.in");
        ASSERT_FALSE(games.empty());
        const TeamBlock& home = games.front().teams[HomeSide];
        EXPECT_TRUE(isPlayer(home.starter));
        EXPECT_EQ(std::ranges::count(home.roster, home.starter), 1);
        EXPECT_EQ(std::ranges::count(home.fielders, home.starter), 0);
        // The starter bats exactly once when there is no designated hitter, and not at all when
        // there is one.
        EXPECT_EQ(std::ranges::count(home.battingOrder, home.starter), home.options.designatedHitter ? 0 : 1);
        EXPECT_EQ(results().size(), 1u);
    }
}

TEST(LeagueDay, ADayThatCannotBeSettledIsKeptAsItWas)
{
    support::thinSchedule(2);
    // Takes the day's bytes just before the launch, so each case is compared with its own damaged
    // or blocked state. The error box has to be answered first, as the launcher returns to its
    // start only after it.
    const auto expectKept = [](const char* report) {
        const Bytes games = support::readFile("game.in");
        launch("Lineup", [&](Script& player) {
            player.expectBox(report);
            waitForTheEnd(player);
        });
        EXPECT_EQ(support::readFile("game.in"), games) << report;
    };

    support::writeLeagueDay({.adjust = [](GameRecordData& game) { game.teams[VisitingSide].association = "NOWHERE"; }});
    expectKept("association");

    support::writeLeagueDay();
    const Bytes whole = support::readFile("game.in");
    // The last 100 bytes are cut off, which leaves a file that begins properly and breaks off
    // before its end.
    support::writeFile("game.in", ByteView(whole).first(whole.size() - 100));
    expectKept("cannot be read");

    // The whole file is put back first, so that the folder is the only obstacle left. A folder
    // with this name keeps a file of the same name from being created.
    support::writeFile("game.in", whole);
    files::makeFolder("game.tmp");
    expectKept("game.tmp");
}

} // namespace
} // namespace lineup
