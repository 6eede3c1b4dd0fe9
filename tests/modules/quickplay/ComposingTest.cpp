/// What the player chooses is what reaches "game.in", and what he finds again the next time.

#include "league/Records/ShellSettings.h"
#include "league/TRV_Sys/League/Association.h"
#include "league/TRV_Sys/League/TeamColours.h"
#include "modules/quickplay/QuickPlay.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/Home.h"

namespace clubhouse {
namespace {

using namespace league;
using namespace platform;

// Ids for the controls that the tests reach by number instead of by their label.
constexpr int VisitorBox = 1021;
constexpr int HomeBox = 1023;
constexpr int StadiumList = 2600;
constexpr int WindSpeedBar = 1017;
constexpr int BatterList = 1031;
constexpr int PitcherList = 1065;

// Works from any screen that has the button, and ends back on that screen with the new team taken
// over by OK.
void changeTeam(Script& player, const char* button, std::string_view team)
{
    player.click(button);
    player.choose("Select a team:", team);
    player.click(OkId);
}

// Enters the mode and starts at once, so whatever the game holds beyond the defaults was
// remembered from an earlier visit.
StoredGame gameFrom(const char* mode)
{
    visit([&](Script& player) {
        player.click(mode);
        start(player);
    });
    return composedGame();
}

// The texts are copied out of the control, so they can still be used after its dialog has closed.
std::vector<std::string> itemsOf(Script& player, int id)
{
    const List list(player.control(id));
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.count()));
    for (int item = 0; item < list.count(); ++item)
        items.push_back(list.itemText(item));
    return items;
}

// The whole record is compared, so wind and sky must have their default values as well.
bool isIndoors(const Weather& weather)
{
    return weather == Weather{.temperature = 72, .rainKind = Weather::NoRain};
}

TEST(Composing, AnArcadeGameIsInTheHomeTeamsPark)
{
    // Each file gets its own text, so that the checks below can tell which one was moved where.
    // The old game.in must end up as game.bki and game.sav as game.bks, while game.bko is left
    // alone.
    support::writeText("game.in", "the last game");
    support::writeText("game.sav", "its middle");
    support::writeText("game.bko", "the record of the game before");
    EXPECT_EQ(visit([](Script& player) {
                  player.click("Arcade Play");
                  changeTeam(player, "Change Home Team", "Toronto");
                  start(player);
              }),
              ModuleId::Game);
    EXPECT_EQ(support::readText("game.bki"), "the last game");
    EXPECT_EQ(support::readText("game.bks"), "its middle");
    EXPECT_EQ(support::readText("game.bko"), "the record of the game before");

    const StoredGame game = composedGame();
    // An arcade game has no month and no difficulty of its own. The park, its turf and its
    // altitude follow from the choice of Toronto as the home team.
    EXPECT_EQ(std::tuple(game.type, game.phase, game.month, game.stadium, game.turf, game.altitude, game.hasDifficulty),
              std::tuple(GameType::Normal, SeasonPhase::Arcade, 0, "TORONTO", true, 250, false));
    EXPECT_TRUE(isIndoors(game.weather));

    const auto& [visitors, home] = game.teams;
    EXPECT_EQ(std::tuple(visitors.name, visitors.controller.code, visitors.control.batting),
              std::tuple("Boston", Controller::KeyboardRight, ControlCode::Standard));
    EXPECT_EQ(std::tuple(home.name, home.controller.code), std::tuple("Toronto", Controller::Computer));
    EXPECT_TRUE(visitors.options.pitchToCenter);
    // Boston's league has no designated hitter and Toronto's has one, but both play by the rule that the game shows.
    for (const TeamBlock& team : game.teams) {
        EXPECT_TRUE(team.options.designatedHitter) << team.name;
        EXPECT_TRUE(isPlayer(team.fielders[FieldPosition::DesignatedHitter])) << team.name;
        // The hitter must bat exactly once and the starter not at all. A card with the hitter in
        // the field but the pitcher still in the order would pass the two checks above.
        EXPECT_EQ(std::ranges::count(team.battingOrder, team.fielders[FieldPosition::DesignatedHitter]), 1);
        EXPECT_EQ(std::ranges::count(team.battingOrder, team.starter), 0) << team.name;
    }

    Association association;
    ASSERT_EQ(association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole), 0);
    // The visitors wear the road block of their colours, worked out here from the league's own
    // record to compare with what the game was given.
    EXPECT_EQ(visitors.colours, TeamColours::ramp(association.teamAt(1)->record().colours, ColourBlock::Road));
}

TEST(Composing, AnExhibitionHasAllThatWasChosenAndKeepsItForNextTime)
{
    visit([](Script& player) {
        player.click("Exhibition Play");
        changeTeam(player, "Change Visiting Team", "Seattle");
        player.click("Change Stadium");
        player.choose(StadiumList, "Northern Dome");
        // Choosing the dome has already set its surface to turf. The click on Grass that follows
        // must win over it, which is why the game is expected to have no turf.
        EXPECT_TRUE(Button(player.control("Artificial Turf")).isChecked());
        player.click("Grass");
        player.selectTab("Weather");
        player.choose("Nearest City:", "Denver");
        // The month can be picked only in this mode, but it must outlast the switch to specific
        // weather: the game has both month 7 and the weather set by hand.
        player.click("Pick the month and allow the computer to pick the specific weather for the game.");
        player.choose("Month:", "July");
        player.click("Set specific weather condtions:");
        player.choose("Skies:", "Partly Cloudy");
        player.choose("Wind Direction:", "Out to Left");
        // Position 49 reaches the game as a wind of 40.
        Slider(player.control(WindSpeedBar)).setPosition(49);
        player.click(OkId);

        player.click("Start Game");
        player.choose(HomeBox, "Keyboard L");
        player.choose("Home Difficulty:", "Normal");
        // Choosing Custom opens a dialog of its own, and the next two clicks change its switches.
        // Of the two OKs that follow, the first closes that dialog and the second closes the
        // controllers and starts the game.
        player.choose("Visitor Difficulty:", "Custom");
        player.click("Camera");
        player.click("Smart Throw");
        player.click(OkId);
        player.click(OkId);
    });
    const StoredGame first = composedGame();
    EXPECT_EQ(first.teams[HomeSide].controller.code, Controller::KeyboardLeft);
    EXPECT_FALSE(first.teams[HomeSide].options.pitchToCenter);
    constexpr int Unset = DifficultyBlock::Unset;
    // The visitors have the custom values and the home side the normal ones, so this also shows
    // that the two sides are not mixed up. Two fields stay Unset on both sides.
    EXPECT_EQ(first.difficulty.sides[VisitingSide], (DifficultyBlock{500, 0, 300, 400, 50, Unset, Unset, 1, 0}));
    EXPECT_EQ(first.difficulty.sides[HomeSide], (DifficultyBlock{100, 1, 100, 100, 80, Unset, Unset, 0, 0}));

    // Time passes between the two games, which must not share a seed.
    Clock::sleep(5000);
    // Nothing is chosen in this visit, so the second game can match the first only through what
    // was saved.
    const StoredGame second = gameFrom("Exhibition Play");
    EXPECT_NE(first.seed, second.seed);
    for (const StoredGame& game : {first, second}) {
        // The altitude goes with the city and not with the park: the same stadium lies at 250 in
        // the arcade game, and at Denver's 5280 here.
        EXPECT_EQ(std::tuple(game.teams[VisitingSide].name, game.stadium, game.turf, game.month, game.altitude),
                  std::tuple("Seattle", "TORONTO", false, 7, 5280));
        // Weather that is set by hand blows through the roof.
        EXPECT_EQ(game.weather, (Weather{WindDirection::OutToLeft, 40, Sky::PartlyCloudy, 72, Weather::NoRain}));
    }
}

TEST(Composing, BattingPracticeNeedsTwoMenAndFieldsOnlyThose)
{
    std::string batterName;
    visit([&](Script& player) {
        player.click("Batting Practice");
        player.click("Change Pitcher");
        player.choose("Team:", "Miami");
        player.click("Starters");
        List(player.control(PitcherList)).select(0);
        player.click(OkId);
        // Filters that would hide him are not kept.
        player.click("Change Pitcher");
        player.choose("Team:", "Denver");
        // Cancel must drop the change of team in the dialog, so the pitcher from Miami is still
        // the one in the game.
        player.click(CancelId);
        // A pitcher alone is not enough. The box must appear until a batter is picked too.
        player.click("Start Practice");
        player.expectBox("Please pick both");

        player.click("Change Batter");
        player.choose("Team:", "Denver");
        player.click("Catcher");
        // The second catcher is taken, so a dialog that ignored the choice and kept the first
        // would be noticed. The name is kept to be compared with the man in the game.
        batterName = itemsOf(player, BatterList).at(1);
        player.choose(BatterList, batterName);
        player.click(OkId);
        start(player);
    });
    const StoredGame game = composedGame();
    EXPECT_EQ(std::tuple(game.type, game.battingPractice, game.onePitchMode),
              std::tuple(GameType::BattingPractice, true, true));
    // The batter's team is on the visitors' side and the pitcher's team on the home side.
    const auto& [batting, pitching] = game.teams;
    EXPECT_EQ(std::tuple(batting.name, batting.controller.code, pitching.name, pitching.controller.code),
              std::tuple("Denver", Controller::KeyboardRight, "Miami", Controller::Computer));
    EXPECT_EQ(game.difficulty.sides[HomeSide], (DifficultyBlock{.batSize = 500, .pitchSpeed = 50}));

    Association association;
    ASSERT_EQ(association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole), 0);
    // Both sides carry the same two men, the batter first and the pitcher second, so one side's
    // roster is enough to find them.
    const PlayerRecord batter = association.loadPlayer(batting.roster[0]).value();
    const PlayerRecord pitcher = association.loadPlayer(batting.roster[1]).value();
    EXPECT_EQ(FormatPlayerName(batter, NameOrder::LastFirst), batterName);
    EXPECT_EQ(batter.primaryPosition(), FieldPosition::Catcher);
    // The pitcher was picked with the Starters filter on, and this is the mark of a starter that
    // he has to meet.
    EXPECT_GT(pitcher.currentRatings().endurance, 60);
    for (const TeamBlock& block : game.teams) {
        EXPECT_EQ(block.roster, (TeamBlock::Roster{batter.id(), pitcher.id()}));
        // There is only one batter, so he fills all nine slots of the order on both sides.
        EXPECT_EQ(std::ranges::count(block.battingOrder, batter.id()), 9);
        EXPECT_EQ(block.starter, pitcher.id());
        // The pitcher's number comes from his own team even in the block of the batter's team,
        // whose roster in the league does not list him.
        EXPECT_EQ(block.uniformNumbers[1], association.teamAt(pitching.number)->roster().uniformNumber(pitcher.id()));
    }
    // The league is let go before the shell runs again in the same folder. The visit after it
    // picks nobody, so the two men must have been remembered.
    association.release();
    EXPECT_EQ(gameFrom("Batting Practice").teams[HomeSide].roster, pitching.roster);
}

TEST(Composing, ATeamCannotPlayItself)
{
    visit([](Script& player) {
        for (const char* mode : {"Arcade Play", "Exhibition Play"}) {
            player.click(mode);
            // Boston is already the visiting team, so this one change makes the sides equal.
            changeTeam(player, "Change Home Team", "Boston");
            player.click("Start Game");
            player.expectBox("Please pick two different teams.");
            // Still on the same screen, and each side is kept as it was chosen.
            changeTeam(player, "Change Visiting Team", "Chicago");
            changeTeam(player, "Change Home Team", "Chicago");
            player.click("Start Game");
            player.expectBox("Please pick two different teams.");
            // Each round ends with Boston visiting Chicago. Boston is thus the visitor again when
            // the next mode begins, and the same steps lead to the same two refusals.
            changeTeam(player, "Change Visiting Team", "Boston");
            // The screen is left without a game being played, and the teams must be kept all the
            // same.
            player.click("Return");
        }
        player.click("Exhibition Play");
        start(player);
    });
    // The last visit chose nothing, so these are the teams left behind by the rounds above.
    const StoredGame game = composedGame();
    EXPECT_EQ(std::tuple(game.teams[VisitingSide].name, game.teams[HomeSide].name), std::tuple("Boston", "Chicago"));
}

TEST(Composing, NoTwoSidesShareAController)
{
    using Items = std::vector<std::string>;
    visit([](Script& player) {
        // Only the pad with index 1 is connected, and the game must name it by that index and not
        // as the first one found.
        player.setPad(1, PadState{});
        player.click("Arcade Play");
        player.click("Start Game");
        EXPECT_EQ(List(player.control(VisitorBox)).selectedText(), "Joystick");
        // The visitors hold the only joystick, so the home side is not offered it. Once they move
        // to Keyboard R, that entry goes from the home list and the joystick comes back.
        EXPECT_EQ(itemsOf(player, HomeBox), (Items{"Computer", "Keyboard L", "Keyboard R"}));
        player.choose(VisitorBox, "Keyboard R");
        EXPECT_EQ(itemsOf(player, HomeBox), (Items{"Computer", "Joystick", "Keyboard L"}));

        // The dialog is closed and opened again to take in the second pad. Cancel also drops the
        // visitors' change to Keyboard R, so they are back on the joystick.
        player.setPad(3, PadState{});
        player.click(CancelId);
        player.click("Start Game");
        player.choose(HomeBox, "Joystick");
        player.click(OkId);
    });
    const StoredGame game = composedGame();
    // Both boxes say Joystick, yet each side has a pad of its own: index 1 for the visitors and 3
    // for the home side.
    EXPECT_EQ(game.teams[VisitingSide].controller, Controller::joystick(1));
    EXPECT_EQ(game.teams[HomeSide].controller, Controller::joystick(3));
}

TEST(Composing, DamagedSettingsGiveTheDefaults)
{
    // One settings file is too short, one is empty, and the third has sections and keys that can
    // be read but values that must not be used as they stand.
    support::writeText("kd.cfg", "short");
    support::writeText("weather.dat", "");
    support::writeText("clubhouse.cfg", "[Teams]\nhome=40\nvisitors=\xff\x01\n"
                                        "[Stadium]\nexhib stadium=30\nexhib surface=7\n"
                                        "[Weather]\nmode=3\nskies=9\ncity=99\n"
                                        "[Batter]\ncurrent batter=900\nbatter's position=2\nbatting hand=4\n"
                                        "batter's team=63\n"
                                        "[Pitcher]\ncurrent pitcher=0\npitcher's role=4\npitching hand=4\n"
                                        "pitcher's team=50\n");
    visit([](Script& player) {
        player.click("Batting Practice");
        player.click("Start Practice");
        // Neither the batter nor the pitcher named in the settings may count as picked.
        player.expectBox("Please pick both");
        player.click("Return");
        player.click("Exhibition Play");
        start(player);
    });
    const StoredGame game = composedGame();
    EXPECT_EQ(std::tuple(game.teams[VisitingSide].name, game.teams[HomeSide].name, game.stadium, game.turf),
              std::tuple("Boston", "Kansas City", "SUNSET", false));
    EXPECT_TRUE(isIndoors(game.weather));
    // The shell's own settings must fall back as well: the default association, with the music on.
    EXPECT_EQ(ShellSettings().get().association, DefaultAssociation);
    EXPECT_TRUE(ShellSettings().get().music);
}

TEST(Composing, AGameThatCannotBeWrittenIsReported)
{
    EXPECT_EQ(visit([](Script& player) {
                  player.click("Arcade Play");
                  // A folder of that name stands in the way, so the file cannot be created. It is
                  // made only after the mode's screen is open.
                  files::makeFolder("game.in");
                  start(player);
                  player.expectBox("game.in");
                  // After the box the player is back on the mode's screen with its button, and
                  // from there he can leave as usual.
                  player.control("Start Game");
                  leave(player);
              }),
              ModuleId::End);
}

TEST(Composing, WithoutTheLeagueThereIsNoGame)
{
    files::makeFolder("assn");
    // The association's file is there but holds no league. The team dialog must still open and
    // close, and the failure is reported only when the game is to be set up.
    support::writeText("assn\\_DEFAULT.ASN", "no league");
    visit([](Script& player) {
        player.click("Arcade Play");
        player.click("Change Home Team");
        player.click(OkId);
        start(player);
        player.expectBox("could not be set up");
        leave(player);
    });
    // A failed start must not leave a file behind that could be taken for a game.
    EXPECT_FALSE(files::exists("game.in"));
}

} // namespace
} // namespace clubhouse
