/*
 * Drives live play by hand, without a window or a pitch. The constructor points the drawing at a
 * buffer in memory, loads a composed game and sets the options; each run then resets the records,
 * places fielders and runners, puts the ball in motion and steps theArcade until it switches
 * itself off. Almost all of the state lives in the game's global objects, so two Diamonds must not
 * be alive at once, and options set in a test last from one run to the next.
 */
#include "modules/KDSim/liveplay/plays/Diamond.h"

#include "engine/Graphics/VmGraph.h"
#include "engine/Graphics/VmPalette.h"
#include "engine/Polyvane/PvCamera.h"
#include "engine/Utility/random/Random.h"
#include "league/Records/GameFile.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "platform/drawing/Bitmap.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 400;
/// A minute and a half.
constexpr int LongestPlay = 2700;

// The visitors are team 1, or team 2 when team 1 is at home, so a team never meets itself.
league::StoredGame composeGame(league::GameType type, int homeTeam)
{
    using namespace league;
    Association association;
    EXPECT_EQ(association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole), 0);
    const GamePlan plan{.visitors = homeTeam == 1 ? 2 : 1, .home = homeTeam, .type = type};
    return {ComposeGame(association, plan).value().data()};
}

void setScoreboard(const Play& play)
{
    // Everything is cleared before the outs and strikes are put on. Runs, hits and errors thus
    // start at zero, and the totals after the play are those of the play.
    theScoreboard.reset();
    theEventLog.reset();
    theGameUpdates.reset();
    theEarnedRuns.reset();
    theScoreboard.setOuts(play.outs);
    for (int strike = 0; strike < play.strikes; ++strike)
        theScoreboard.addStrike();
}

/// As the pitch and bat phase leaves them: on a steal or a pickoff the infielders have broken for the bags.
void placeFielders(const Play& play)
{
    theDefpos.selectGroup(Defpos::Infield);
    // Each setup moves only the group selected just before it. The double-play alignment is used
    // whenever first base is taken.
    theDefpos.applySetup(play.runners & OnFirst ? Defpos::DoublePlay : Defpos::Normal, Defpos::NormalDepth, play.shift);
    theDefpos.selectGroup(Defpos::Outfield);
    theDefpos.applySetup(Defpos::Normal, play.outfieldDepth, play.shift);
    for (const FielderSlot slot : AllFielders)
        theSituation.ids.fielders[slot] = wrap16(fieldingRoster().atPosition(positionOf(slot)).id());

    using enum BpiExitCode;
    theSituation.pickoffThrower = play.start == Pickoff ? SlotP : SlotC;
    theSituation.pickoffBase = play.pickoffBase;
    if (play.start == Pickoff || play.start == Steal || play.start == DoubleSteal) {
        // These steps start from where the setups above have put the men and would be overwritten
        // if they came first. The first baseman goes 50 feet on a pickoff but only 10 on a steal.
        theSituation.fielderPositions[Slot1B].moveToward(BasePoint(FirstBase), feet(play.start == Pickoff ? 50 : 10));
        theSituation.fielderPositions[Slot2B].moveToward(BasePoint(SecondBase), feet(50));
        theSituation.fielderPositions[Slot3B].moveToward(BasePoint(ThirdBase), feet(45));
    }
}

void placeRunners(const Play& play)
{
    // The order is turned by the remainder of the seed, so the same seed brings up the same batter
    // in every run.
    battingRoster().resetBatter();
    for (std::uint32_t turn = 0; turn < play.seed % TeamRoster::LineupSize; ++turn)
        battingRoster().nextBatter();
    theSituation.ids.runners = {wrap16(battingRoster().batter(1).id()), wrap16(battingRoster().batter().id())};
    theSituation.batsLeft = battingRoster().batter().player.bats == Hand::Left;

    for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
        const RunnerSlot slot = runnerSlotOn(base);
        const bool isOn = (play.runners & runnerOn(base)) != 0;
        // The man is taken 8 - base places on from the batter, which gives each base a different
        // one.
        theSituation.ids.runners[slot] = isOn ? wrap16(battingRoster().batter(8 - base).id()) : 0;
        theSituation.runsWithPitch[slot] = isOn && (play.going & runnerOn(base)) != 0;
        // A lead is drawn for an empty base as well, so who is on base does not alter how many
        // leads are drawn. The generator must have been seeded before this.
        const int lead = theSituation.runsWithPitch[slot] ? theRandom.range(30, 50) : theRandom.range(0, 12);
        theSituation.runnerPositions[slot] = {
            BasePoint(base) + Vec2::polar(feet(lead), Runner::headingToBase(nextBase(base))), 0};
    }
}

/// With no settings stored the stands would be empty: the pictures are drawn at the detail that a fast machine is
/// given, as the player first sees them.
void showAsShipped()
{
    using enum DisplayOptions::Texture;
    theDisplayOptions.setStadiumDetail(DisplayOptions::MaxDetail);
    theDisplayOptions.setCrowdDetail(DisplayOptions::MaxDetail);
    theDisplayOptions.setTexture(SkyTexture | WeatherTexture | NumberTexture, true);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Play& play)
{
    // The fields come in the order in which Play declares them, so that a failing play can be
    // pasted into a test as an initializer. A new field belongs at the same place in both.
    return out << "{BpiExitCode{" << static_cast<int>(play.start) << "}, " << play.mph << ", " << play.degreesUp << ", "
               << play.degreesLeft << ", " << play.backspin << ", " << play.runners << ", " << play.going << ", "
               << play.outs << ", " << play.strikes << ", Base{" << play.pickoffBase << "}, " << play.seed << ", "
               << play.outfieldDepth << ", " << play.shift << "}";
}

Diamond::Diamond(league::GameType type, int homeTeam, Players players) : screen_(ScreenWidth * ScreenHeight)
{
    platform::headless::setTimeLimit(std::nullopt);
    VmGraph::setSurface(screen_.data(), ScreenWidth, ScreenHeight, ScreenWidth);
    // The options follow this call because it is handed theRealism to work on.
    theGameSet.take(composeGame(type, homeTeam), theRealism);
    for (const Side side : BothSides)
        theRealism.setTeamOption(side, UseRatings, players == Players::AsRated);
    setRequestHandlers(true);
    theGame.setup();
    showAsShipped();
    theLens.camera().setViewport({0, 0, ScreenWidth, ScreenHeight});
    for (const Side side : BothSides)
        theRealism.setTeamOption(side, Injuries, false);
}

Diamond::~Diamond()
{
    // The buffer that the game draws into is a member, so it outlives this body and is still there
    // while the game shuts down.
    setRequestHandlers(false);
    QuitGame(ExitCode());
}

void Diamond::allowErrors(bool on)
{
    // The visitors bat in every play, so only the home side has errors to make.
    theRealism.setTeamOption(HomeTeam, FieldingErrors, on);
}

// The level Computer hands the side back, and the tests use it in the middle of a play to let that
// play end.
void Diamond::giveTo(Side side, ControlLevel level)
{
    theRealism.setHumanControl(side, ByKeyboard);
    theRealism.setTeamOption(side, ManageOnly, false);
    theRealism.setControlLevel(side, Role::Fielding, level);
    theRealism.setControlLevel(side, Role::Running, level);
}

Outcome Diamond::run(const Play& play, const std::function<void()>& onTick)
{
    // Small seeds would start the generator on a run of small numbers.
    theRandom.seed(play.seed * 2654435761u);
    setScoreboard(play);
    placeFielders(play);
    placeRunners(play);
    theSituation.exitCode = play.start;
    // The multiplication comes first to keep the precision: 88 mph gives 3872 / 10 = 387, where 44
    // / 10 on its own would be cut to 4 and give 352.
    theSituation.ball = {.position = {0, feet(1), feet(3)},
                         .direction = {angleFromDegrees(play.degreesUp), 0, angleFromDegrees(play.degreesLeft)},
                         .speed = wrap16(play.mph * 44 / 10),
                         .spin = {play.backspin, 0, 0}};

    theArcade.switchOn();
    while (theArcade.isOn()) {
        theArcade.step();
        // The step that ends the play is not reported, so the callback sees only a play in
        // progress.
        if (onTick && theArcade.isOn())
            onTick();
        if (Arcade::liveTicks() > LongestPlay) {
            ADD_FAILURE() << "the play never ends: " << play;
            theArcade.switchOff();
        }
    }

    // The outs were on the board before the play: a groundout with two out leaves 3, and 3 - 2 =
    // 1. A batter who is out counts as having reached no base, wherever he was.
    Outcome outcome{.outs = theScoreboard.outs() - play.outs,
                    .runs = theScoreboard.runs(Visitors),
                    .hits = theScoreboard.hits(Visitors),
                    .errors = theScoreboard.errors(HomeTeam),
                    .batterReached = theRunnerTeam.batter().isOut() ? NoBase : theRunnerTeam.batter().base(),
                    .ticks = Arcade::liveTicks()};
    for (const Base base : {FirstBase, SecondBase, ThirdBase})
        outcome.runners |= theSituation.hasRunnerOn(base) ? runnerOn(base) : 0;
    return outcome;
}

platform::Image Diamond::picture()
{
    // The frame is painted into screen_, so it has to be drawn before the view of that buffer is
    // read.
    theArcade.drawFrame();
    return platform::Image(
        platform::BitmapView{screen_.data(), {ScreenWidth, ScreenHeight}, ScreenWidth, &VmPalette::output()});
}

} // namespace support
