/*
 * Starts single plays in a Diamond and checks how they come out, with the tick callback standing
 * in for the person at the keys or for a mishap on the field. A callback runs after each tick of a
 * play in progress and may hold a man still, give commands or note what it sees; the outcome and
 * the game's global objects are examined after the run. Later tests turn to the umpires, the walls
 * and the alignments, and the last ones save pictures. Each run resets the records but not the
 * options, so a test that changes control or display between runs has to set them again.
 */
#include "engine/Utility/input/Mouse.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/plays/Diamond.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/Umpire.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "support/Home.h"
#include "support/Sheet.h"

#include <gtest/gtest.h>
#include <random>

using namespace support;
using enum BpiExitCode;

namespace {

// Angles to the left count from straightaway center: 15 is toward short, -22 toward right field,
// and beyond 45 on either side the ball is foul. A negative angle up drives the ball into the
// ground.
constexpr Play GrounderToShort{.mph = 88, .degreesUp = -4, .degreesLeft = 15};
constexpr Play DoublePlayBall{.mph = 105, .degreesUp = -3, .degreesLeft = 10, .runners = OnFirst};
constexpr Play SacrificeFly{.mph = 88, .degreesUp = 36, .degreesLeft = -22, .backspin = 1000, .runners = OnThird};
constexpr Play GrandSlam{.mph = 115, .degreesUp = 30, .degreesLeft = 25, .backspin = 1000, .runners = Loaded};
constexpr Play CleanSingle{.mph = 88, .degreesUp = 13, .degreesLeft = 22, .backspin = 400};
constexpr Play PopUp{.mph = 62, .degreesUp = 62, .degreesLeft = 15, .runners = OnFirst | OnSecond};

// Works on a copy, so the named plays stay as they are. Outs left out become 0, whatever the given
// play had.
constexpr Play with(Play play, RunnerState runners, int outs = 0)
{
    play.runners = runners;
    play.outs = outs;
    return play;
}

/// The first man to hold the ball throws it into the seats behind first base.
void throwIntoTheStands()
{
    // Called on every tick. Once the ball is thrown it has no holder, and the later calls return
    // here until somebody holds it again.
    Fielder* holder = theBall.holder();
    if (!holder)
        return;
    theFieldTeam.settleActions();
    theBall.setSpeed(170);
    // Positive x lies on the first base side, and 700 feet is far beyond the field of play.
    theBall.throwTo({feet(700), 0});
    theFieldTeam.fielder(Slot1B).setAction(FIELD_BALL);
}

} // namespace

// One Diamond serves all the cases, since each run starts from a cleared board. Fielding errors
// are off, so that no error spoils an expected out.
TEST(Plays, ComeOutAsAnyFanKnows)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    // An angle of 180 sends the ball straight back behind the plate.
    constexpr Play ToTheBackstop{.start = WildPitch, .mph = 90, .degreesLeft = 180};
    const auto onThirdStrike = [](Play play) { return play.strikes = 3, play; };
    const struct {
        const char* name;
        Play play;
        // Only the outs made on the play count, not those already on the board: the force with two
        // out is expected as 1.
        int outs;
        int runs;
        // The runners left afterwards tell the two third strikes apart. With first taken and one
        // out the batter is out and the runner moves to second; with two out the batter may run,
        // so nobody is out and both are on.
        RunnerState left;
    } cases[] = {
        {"a groundout", GrounderToShort, 1, 0, 0},
        {"short to second to first", DoublePlayBall, 2, 0, 0},
        {"no run on a force for the third out", with(GrounderToShort, Loaded, 2), 1, 0, 0},
        {"a sacrifice fly", SacrificeFly, 1, 1, 0},
        {"the same fly with two out", with(SacrificeFly, OnThird, 2), 1, 0, 0},
        {"nobody tags up on a pop-up", PopUp, 1, 0, OnFirst | OnSecond},
        {"a single", with(CleanSingle, OnThird), 0, 1, OnFirst},
        {"a grand slam", GrandSlam, 0, 4, 0},
        {"back on a foul", {.mph = 90, .degreesLeft = 55, .runners = OnFirst, .going = OnFirst}, 0, 0, OnFirst},
        {"no force on a foul at the catcher's feet",
         {.mph = 91, .degreesUp = -89, .degreesLeft = 100, .runners = Loaded},
         0,
         0,
         Loaded},
        {"a walk forces in a run", {.start = Walk, .runners = Loaded}, 0, 1, Loaded},
        {"a walk forces nobody", {.start = IntentionalWalk, .runners = OnSecond}, 0, 0, OnFirst | OnSecond},
        {"a hit batter", {.start = HitByPitchHigh, .runners = OnFirst | OnThird}, 0, 0, Loaded},
        {"a steal of home", {.start = Steal, .runners = OnThird, .going = OnThird}, 1, 0, 0},
        {"strike three gets away, first taken", onThirdStrike(with(ToTheBackstop, OnFirst, 1)), 1, 0, OnSecond},
        {"the same with two out", onThirdStrike(with(ToTheBackstop, OnFirst, 2)), 0, 0, OnFirst | OnSecond},
        {"a pitch into the seats",
         {.start = WildPitch, .mph = 95, .degreesUp = 30, .degreesLeft = 180, .runners = OnFirst | OnThird},
         0,
         1,
         OnSecond},
    };
    for (const auto& [name, play, outs, runs, left] : cases) {
        const Outcome outcome = diamond.run(play);
        EXPECT_EQ(outcome.outs, outs) << name;
        EXPECT_EQ(outcome.runs, runs) << name;
        EXPECT_EQ(outcome.runners, left) << name;
    }
}

TEST(Plays, AnInfieldFlyPutsTheBatterOutEvenIfItDrops)
{
    Diamond diamond;
    const auto letItDrop = [] {
        // Equality lets the drop happen at one step only, shortly before the ball would land. The
        // out must then come from the rule, because there is no catch.
        if (theBall.flight().stepsToLanding() == 20)
            theBall.deflect(Deflection::Dropped, 0);
    };
    EXPECT_EQ(diamond.run(PopUp, letItDrop).batterReached, NoBase);
    EXPECT_TRUE(theFieldTeam.isInfieldFly());
    EXPECT_FALSE(theBall.isCaughtOnFly());

    // The rule needs first and second taken and fewer than two out. The first play leaves second
    // open, and the second has the bases loaded but two out.
    for (const Play& noRule : {with(PopUp, OnFirst | OnThird), with(PopUp, Loaded, 2)}) {
        diamond.run(noRule);
        EXPECT_FALSE(theFieldTeam.isInfieldFly());
    }
}

TEST(Plays, AThrowIntoTheStandsIsWorthTwoBasesAndNeverTheSameOneTwice)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    // Errors are off, so the one wild throw is the test's own. The batter and the man on first
    // each end two bases on from where they started, at second and third.
    const Outcome firstPlay = diamond.run(with(GrounderToShort, OnFirst), throwIntoTheStands);
    EXPECT_TRUE(theBall.wasThrownOutOfPlay());
    EXPECT_EQ(firstPlay.runners, OnSecond | OnThird);

    // The runner on first is never told to go, so the batter catches him up.
    Diamond::giveTo(Visitors, ControlLevel::Advanced);
    const Outcome bunched = diamond.run(with(CleanSingle, OnFirst), [] {
        // Until the batter stands on first, whoever has the ball is held still, so no earlier
        // throw can change the play. By then two men are at first, and two bases for each would
        // put both on third; they have to end on different bases.
        if (theRunnerTeam.batter().base() == FirstBase)
            throwIntoTheStands();
        else if (Fielder* holder = theBall.holder())
            holder->anim().hold(30);
    });
    EXPECT_EQ(bunched.runners, OnSecond | OnThird);
}

TEST(Plays, ThatAreCutOffLeaveOneManOnEachBase)
{
    // Nobody fields the ball and a runner stops short of his next base, so the play is cut off with a man behind him
    // stopped on the base that he left, or with the batter still on his way to first.
    constexpr int LongHold = 3000;
    // The play must be cut off just after this many live ticks. LongHold is longer, so no held man
    // starts moving again before that.
    constexpr int CutOffTicks = 1800;
    // Runs on every tick, so a runner goes freely until he is nearer to the base than the
    // distance, and is then stopped where he is.
    const auto holdWithin = [](RunnerSlot slot, Base base, int distance) {
        Runner& runner = theRunnerTeam.runner(slot);
        if (runner.distanceTo(base) < distance)
            runner.anim().hold(LongHold);
    };
    // With 90 feet between bases, the man from third stops about 10 feet down the line. The man
    // from second stops once he has third, so two runners lay claim to one base.
    const auto stallAtThird = [&] {
        holdWithin(FromThirdSlot, HomePlate, feet(80));
        if (theRunnerTeam.runner(FromSecondSlot).base() == ThirdBase)
            theRunnerTeam.runner(FromSecondSlot).anim().hold(LongHold);
    };
    // Left at the plate, he would be charged a turn that ends nowhere, and bat again.
    const auto stallBeforeFirst = [&] {
        // The batter stops 30 feet short of first while the man from there has gone only about 10
        // feet toward second. Both still need a base when the play is cut off.
        holdWithin(BatterSlot, FirstBase, feet(30));
        holdWithin(FromFirstSlot, SecondBase, feet(80));
    };
    const struct {
        const char* name;
        RunnerState runners;
        std::function<void()> stall;
        // With the bases loaded every man is forced, so one run scores and the other three move
        // up. With first open the man on third keeps it, the one from second goes back, and the
        // batter fills first without a run.
        int runs;
        RunnerState left;
    } cases[] = {
        {"forced, he gives third up and scores", Loaded, stallAtThird, 1, Loaded},
        {"unforced, third is his and the others go back", OnSecond | OnThird, stallAtThird, 0, Loaded},
        {"the batter on his way takes first, and forces the man there on", OnFirst, stallBeforeFirst, 0,
         OnFirst | OnSecond},
    };
    // Simulated or watched, nobody takes part in a play between two computer sides who could end it.
    for (const league::GameType type : {league::GameType::Simulated, league::GameType::Normal}) {
        // The type of game is fixed when the Diamond is made, so each type needs one of its own.
        Diamond diamond(type);
        for (const auto& [name, runners, stall, runs, left] : cases) {
            // The hold on all the fielders is renewed on each tick. If one of them reached the
            // ball, the play would end in the ordinary way and not by being cut off.
            const Outcome outcome = diamond.run(with(CleanSingle, runners), [&] {
                for (const FielderSlot slot : AllFielders)
                    theFieldTeam.fielder(slot).anim().hold(LongHold);
                stall();
            });
            // The lower bound shows that the play did not end by itself, the upper one that it was
            // stopped within two frames of the limit.
            EXPECT_GT(outcome.ticks, CutOffTicks) << name;
            EXPECT_LT(outcome.ticks, CutOffTicks + TicksPerFrame * 2) << name;
            EXPECT_EQ(outcome.runs, runs) << name;
            EXPECT_EQ(outcome.runners, left) << name;
            EXPECT_EQ(outcome.batterReached, FirstBase) << name;
            EXPECT_EQ(outcome.outs, 0) << name;
        }
    }
}

TEST(Plays, ThatAPersonTakesPartInWaitForHim)
{
    // Nobody fields the ball and the batter stops short of first, until the person leaves his side to the computer.
    constexpr int LongHold = 3000;
    // Later than the 1800 ticks at which a play between computer sides is cut off, so a play still
    // going at this tick has been waiting for the person.
    constexpr int PersonLeavesTick = 2100;
    for (const Side side : {HomeTeam, Visitors}) {
        Diamond diamond;
        Diamond::giveTo(side, ControlLevel::Standard);
        const Outcome outcome = diamond.run(CleanSingle, [&] {
            for (const FielderSlot slot : AllFielders)
                theFieldTeam.fielder(slot).anim().hold(LongHold);
            Runner& batter = theRunnerTeam.batter();
            if (batter.distanceTo(FirstBase) < feet(30))
                batter.anim().hold(LongHold);
            // The equality hands the side over once. From then on nobody takes part, and the play
            // has to end within two frames.
            if (Arcade::liveTicks() == PersonLeavesTick)
                Diamond::giveTo(side, ControlLevel::Computer);
        });
        EXPECT_GT(outcome.ticks, PersonLeavesTick) << side;
        EXPECT_LT(outcome.ticks, PersonLeavesTick + TicksPerFrame * 2) << side;
    }
}

TEST(Plays, APersonThrowsWhereAndWhenHeChooses)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    Diamond::giveTo(HomeTeam, ControlLevel::Standard);
    // Nobody gives the order to throw, so the shortstop keeps the ball and the batter is safe at
    // first.
    EXPECT_EQ(diamond.run(GrounderToShort).batterReached, FirstBase);
    EXPECT_EQ(theBall.holder()->slot(), SlotSS);

    const Outcome thrown = diamond.run(with(GrounderToShort, OnFirst), [] {
        // The command is given only while the shortstop is the person's man and has the ball, so a
        // later holder is not made to throw as well.
        if (theFieldTeam.isSelectedHolding() && theFieldTeam.fielder(SlotSS).hasBall())
            theFieldTeam.commandThrow(FirstBase);
    });
    EXPECT_EQ(thrown.outs, 1);
    EXPECT_EQ(thrown.runners, OnSecond) << "the computer would have gone for the lead runner";
}

/// From deep in the field, or with the smart throw, a throw looks for the base ahead of the lead runner. When that
/// base is the holder's own to take there is no throw to make there: the ball goes to the base that he asked for, or
/// in to the pitcher. Otherwise his key would do nothing, and the play would wait for him for ever.
TEST(Plays, APersonsThrowGoesWhereHeAskedWhenTheBaseAheadIsHisOwn)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    Diamond::giveTo(HomeTeam, ControlLevel::Standard);
    // A ball toward third with a man on second makes third the base ahead of the lead runner, and
    // the third baseman the one to field it.
    const Play grounderToThird{.mph = 70, .degreesUp = -4, .degreesLeft = 38, .runners = OnSecond};
    const struct {
        bool isSmart;
        Base asked;
        FielderSlot expected;
    } cases[] = {{false, NoBase, SlotP}, {true, NoBase, SlotP}, {true, FirstBase, Slot1B}};
    for (const auto& [isSmart, asked, expected] : cases) {
        theRealism.setSmartThrow(HomeTeam, isSmart);
        bool isAsked = false;
        const Fielder* receiver = nullptr;
        diamond.run(grounderToThird, [&] {
            Fielder& thirdBaseman = theFieldTeam.fielder(Slot3B);
            // Comes before the order is given, so the receiver is read on a later tick, when the
            // ball has left the hand. Only the first throw is noted.
            if (isAsked && !receiver && theBall.isLoose())
                receiver = theThrow.current().receiver;
            if (isAsked || !thirdBaseman.hasBall() || !theFieldTeam.isSelectedHolding())
                return;
            // He has run the ball down in short left, and nobody else is on his way to third.
            thirdBaseman.anim().setPosition({feet(-85), feet(145), 0});
            // Now third is the holder's own base, and the man who was backing it up is sent to
            // back up home. With anyone else going to third there would be a throw to make there
            // after all.
            thirdBaseman.swapLogic(COVER_3B);
            if (Fielder* backup = theFieldTeam.fielderWithLogic(BACKUP_3B))
                backup->changeLogic(BACKUP_HOME);
            // This is the condition that the case depends on. A failed ASSERT leaves only the
            // callback, so the play itself goes on.
            ASSERT_EQ(Throw::baseAheadOfRunner(0), ThirdBase);
            theFieldTeam.commandThrow(asked);
            isAsked = true;
        });
        EXPECT_TRUE(isAsked) << isSmart << " " << asked;
        EXPECT_EQ(receiver, &theFieldTeam.fielder(expected)) << isSmart << " " << asked;
    }
}

/// Every throw that a person asks of the man with the ball is made, wherever that man is and whichever base is his. One
/// asked of a man far from the base that he covers himself hands that base to the nearest other man, who takes it.
TEST(Plays, APersonsManThrowsWhereverHeIsAndWhicheverBaseHeAsksFor)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    Diamond::giveTo(HomeTeam, ControlLevel::Standard);
    theRealism.setSmartThrow(HomeTeam, false);
    const Play singleToLeft{.mph = 90, .degreesUp = 10, .degreesLeft = 28, .backspin = 400};
    constexpr std::optional<Base> Nobody;
    const struct {
        Vec2 place; ///< In feet.
        // Empty when the holder keeps the duty that the play gave him, as in the outfield cases.
        std::optional<Base> covering;
        Base asked;
    } cases[] = {
        // A deep infielder in short left, sent out to cover second or third.
        {{-80, 170}, SecondBase, SecondBase},
        {{-80, 170}, SecondBase, FirstBase},
        {{-80, 170}, ThirdBase, ThirdBase},
        // Not deep, but far from the bag that is his.
        {{-85, 145}, ThirdBase, ThirdBase},
        {{20, 120}, FirstBase, FirstBase},
        {{-20, 100}, HomePlate, HomePlate},
        // A deep outfielder, to each base and in to the cut-off man.
        {{-150, 280}, Nobody, FirstBase},
        {{-150, 280}, Nobody, SecondBase},
        {{-150, 280}, Nobody, ThirdBase},
        {{-150, 280}, Nobody, HomePlate},
        {{-150, 280}, Nobody, NoBase},
    };
    for (const auto& [place, covering, asked] : cases) {
        SCOPED_TRACE(testing::Message() << place.x << "," << place.y << " covering " << covering.value_or(NoBase)
                                        << ", asked " << asked);
        Fielder* thrower = nullptr;
        int askedAt = 0;
        bool isThrown = false;
        const Fielder* receiver = nullptr;
        diamond.run(singleToLeft, [&] {
            // The callback has two stages. Until there is a thrower it looks for a holder to place
            // and command; after that it only watches whether the ball leaves him.
            if (thrower) {
                if (!isThrown && !thrower->hasBall()) {
                    isThrown = true;
                    receiver = theThrow.current().receiver;
                }
                // Once the ball is thrown, or after 150 ticks without a throw, the computer takes
                // the side over. A command that did nothing then shows as a failed check and not
                // as a play that never ends.
                if (isThrown || Arcade::liveTicks() > askedAt + 150)
                    Diamond::giveTo(HomeTeam, ControlLevel::Computer);
                return;
            }
            // A man in the middle of another action is passed over, and the next tick tries again.
            Fielder* holder = theBall.holder();
            if (!holder || !holder->isSelected() || !holder->isReadyOrRunning())
                return;
            // The man is put in his place and given his base before the command, because the
            // command is judged by both.
            holder->anim().setPosition({feet(place.x), feet(place.y), 0});
            if (covering)
                holder->swapLogic(coverCode(*covering));
            theFieldTeam.commandThrow(asked);
            thrower = holder;
            askedAt = Arcade::liveTicks();
        });
        // The callback left the side with the computer, and the next case needs the person again.
        Diamond::giveTo(HomeTeam, ControlLevel::Standard);
        ASSERT_TRUE(thrower);
        EXPECT_TRUE(isThrown);
        EXPECT_NE(receiver, thrower);
        // From the outfield a long throw may go to the relay man.
        if (asked != NoBase && receiver && !thrower->isOutfielder()) {
            EXPECT_TRUE(receiver->isCoveringBase() && receiver->coveredBase() == asked);
        }
    }
}

TEST(Plays, APersonHasToRunUnderAFlyHimself)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    Diamond::giveTo(HomeTeam, ControlLevel::Advanced);
    const Play fly{.mph = 80, .degreesUp = 42, .degreesLeft = 8, .backspin = 1000};
    // The same fly is hit twice: left to himself the man stands and it drops, steered under it he
    // catches it.
    for (const bool runs : {false, true}) {
        diamond.run(fly, [&] {
            const Fielder* selected = theFieldTeam.selectedFielder();
            // What follows the catch or the landing is not being tested, so the computer takes
            // over to bring the play to its end.
            if (theBall.isHeld() || theBall.hasLanded())
                Diamond::giveTo(HomeTeam, ControlLevel::Computer);
            else if (runs && selected && selected->distanceTo(theBall.catchPoint()) > feet(3))
                theFieldTeam.commandMove(selected->headingTo(theBall.catchPoint()) - theLens.angles().heading);
            else
                theFieldTeam.clearCommand();
        });
        EXPECT_EQ(theBall.isCaughtOnFly(), runs);
        Diamond::giveTo(HomeTeam, ControlLevel::Advanced);
    }
}

/// Enter both pitches and takes the man going for the ball, so a new player often still holds it as the ball is hit.
/// The man is then his and stands while no key steers him, so that a fly drops behind him; but he goes for a ball on
/// the ground by himself, and the play does not wait for ever on a man whom nobody moves. A key steers him at any time.
TEST(Plays, AManTakenAtTheHitAndLeftAloneGoesForTheBallOnTheGround)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    Diamond::giveTo(HomeTeam, ControlLevel::Standard);
    // The directions given below are reckoned from the camera and not from the way the man faces.
    theRealism.setPlayerRelativeMove(HomeTeam, false);
    const auto tapAndThrowIn = [] {
        // The key goes down at the first tick and comes up at the fourth, like a tap that was
        // meant for the pitch.
        if (Arcade::liveTicks() == 1)
            theFieldTeam.commandSwitch();
        else if (Arcade::liveTicks() == 4)
            theFieldTeam.clearCommand();
        // Ahead of the lead runner, or in to the cut-off man when there is nobody to play on.
        const Runner* lead = theRunnerTeam.nthActive(0);
        if (theFieldTeam.isSelectedHolding())
            theFieldTeam.commandThrow(lead ? lead->nextBase() : NoBase);
    };

    const Play gapper{.mph = 93, .degreesUp = 27, .degreesLeft = -13, .backspin = 1200, .seed = 18};
    int steered = 0;
    std::vector<int> distances;
    const Outcome outcome = diamond.run(gapper, [&] {
        tapAndThrowIn();
        const Fielder* selected = theFieldTeam.selectedFielder();
        // Steering starts when the ball is down and stops after 30 ticks. At the 31st the counter
        // passes the limit, the command is cleared, and this line ends every later call.
        if (!selected || !BallIsPlayable() || !theBall.hasLanded() || steered > 30)
            return;
        if (++steered > 30) {
            theFieldTeam.clearCommand();
            return;
        }
        const Vec2 stop = theBall.flight().endPoint();
        distances.push_back(selected->distanceTo(stop));
        // The half turn sends him directly away from where the ball will stop. He would go to it
        // by himself, so only the opposite way proves that the key is obeyed.
        theFieldTeam.commandMove(selected->headingTo(stop) + HalfTurn - theLens.angles().heading);
    });
    // Makes sure that he was steered for a good while, and that there is a first and a last
    // distance to compare.
    ASSERT_GT(distances.size(), 20U);
    EXPECT_GT(distances.back(), distances.front() + feet(10)) << "sent away from the ball, he goes away from it";
    EXPECT_EQ(outcome.hits, 1);

    // A fixed seed gives the same flies on every run. The plain remainder is used because the
    // standard distributions may give other numbers with another library; between(92, 108) picks
    // one of 17 speeds.
    std::mt19937 generator(7);
    const auto between = [&](int low, int high) {
        return low + static_cast<int>(generator() % static_cast<unsigned>(high - low + 1));
    };
    int insideThePark = 0;
    // Stops at the first failure, so that a play that never ends is not followed by all the
    // others.
    for (std::uint32_t seed = 1; seed <= 150 && !HasFailure(); ++seed) {
        const Play fly{.mph = between(92, 108),
                       .degreesUp = between(24, 34),
                       .degreesLeft = between(-30, 30),
                       .backspin = 1200,
                       .seed = seed};
        const Outcome deep = diamond.run(fly, tapAndThrowIn);
        // A batter who comes all the way home on a ball still in the park was given the time by a
        // fielder who stood still. A few such hits are natural, hence a limit and not zero.
        insideThePark += deep.batterReached == HomePlate && !theBall.hasLeftField();
    }
    // Many of these flies drop, but each is fetched as soon as it lands: nobody waits for a man nobody moves.
    EXPECT_LT(insideThePark, 15);
}

TEST(Plays, APersonsRunnerTagsUpOnlyWhenTold)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    Diamond::giveTo(Visitors, ControlLevel::Advanced);
    const auto coach = [](bool sendsHim) {
        // Captured by value, because the callback is used after coach has returned and its
        // parameter is gone.
        return [sendsHim] {
            // The runner is told at once to stay at third, since one who left before the catch
            // would have to go back. The order to go home comes only when the ball is no longer
            // live.
            if (Arcade::liveTicks() == 1)
                theRunnerTeam.commandRetreat(ThirdBase);
            else if (sendsHim && theBall.isNotLive())
                theRunnerTeam.commandAdvance(HomePlate);
        };
    };
    EXPECT_EQ(diamond.run(SacrificeFly, coach(false)).runners, OnThird);
    EXPECT_EQ(diamond.run(SacrificeFly, coach(true)).runs, 1);
}

TEST(Plays, InBattingPracticeNobodyFieldsAndNothingCounts)
{
    Diamond diamond(league::GameType::BattingPractice);
    // The runners are taken off: the batter alone would be enough to score a run and a hit if
    // anything counted.
    const Outcome outcome = diamond.run(with(GrandSlam, 0));
    EXPECT_TRUE(theBall.isHomeRun());
    EXPECT_EQ(outcome.runs + outcome.hits, 0);
    diamond.run(GrounderToShort);
    // The ball has stopped by itself and is still live, so the play ended without anybody fielding
    // it.
    EXPECT_FALSE(theBall.flight().inFlight());
    EXPECT_TRUE(theBall.isLive());
}

TEST(Umpires, SignalFairOrFoulOnTheirOwnSideAndCircleTheArmForAHomeRun)
{
    struct Call {
        std::optional<AnimId> signal;
        bool isMirrored = false;
    };
    // The first thing that the umpires at first and at third do other than stand set.
    const auto firstCalls = [](Diamond& diamond, const Play& play) {
        std::array<Call, 2> calls;
        const Outcome outcome = diamond.run(play, [&] {
            for (const int side : {0, 1}) {
                const Umpire& umpire = theUmpireCalls.umpireAt(side == 0 ? FirstBase : ThirdBase);
                // Only the first signal is kept for each umpire; whatever he does later in the
                // play is ignored. An umpire who never moves leaves the optional empty.
                if (!calls[side].signal && umpire.isBusy())
                    calls[side] = {umpire.anim().id(), umpire.anim().isMirrored()};
            }
        });
        return std::pair{calls, outcome};
    };
    Diamond diamond;
    Diamond::allowErrors(false);

    // One degree outside the line at -45, where the fair ball below is two degrees inside it. The
    // two flies are otherwise alike, so the call must come from the side of the line.
    const Play justFoul{.mph = 80, .degreesUp = 20, .degreesLeft = -46, .backspin = 400};
    const auto [foulCalls, foul] = firstCalls(diamond, justFoul);
    EXPECT_TRUE(theBall.isFoul());
    EXPECT_EQ(foulCalls[0].signal, UMP_FAIR_FLY) << "at first base, on whose side it went foul";
    EXPECT_FALSE(foulCalls[0].isMirrored);
    EXPECT_FALSE(foulCalls[1].signal) << "at third base";

    const auto [fairCalls, fair] =
        firstCalls(diamond, {.mph = 80, .degreesUp = 20, .degreesLeft = -43, .backspin = 400});
    EXPECT_TRUE(theBall.isFair());
    EXPECT_EQ(fairCalls[0].signal, UMP_FAIR_FLY);
    EXPECT_TRUE(fairCalls[0].isMirrored) << "he points the other way, into fair ground";

    // Up goes the arm, round it goes twice, and down it comes; the play waits for him.
    std::vector<AnimId> plateSignals;
    int circles = 0;
    int lastFrame = 0;
    diamond.run(GrandSlam, [&] {
        const Anim& arm = theUmpireCalls.umpireAt(HomePlate).anim();
        // Worked out before the signal is added to the list, because both the count of circles and
        // the list depend on it.
        const bool isNewSignal = plateSignals.empty() || plateSignals.back() != arm.id();
        // The first circle is counted when the animation begins and the second when its frame
        // number falls back to the start, which makes two.
        if (arm.id() == HUMP_CIRCLE_BASES && (isNewSignal || arm.frame() < lastFrame))
            ++circles;
        if (isNewSignal)
            plateSignals.push_back(arm.id());
        lastFrame = arm.frame();
    });
    EXPECT_TRUE(theBall.isHomeRun());
    // A signal held over many ticks is listed once, so this is the order of the changes.
    EXPECT_EQ(plateSignals, (std::vector{HUMP_SET, HUMP_RAISES_ARM, HUMP_CIRCLE_BASES, HUMP_RAISES_ARM, HUMP_SET}));
    EXPECT_EQ(circles, 2);
    EXPECT_FALSE(theUmpireCalls.isBusy());
}

TEST(Umpires, CallARunnerSafeOnlyWhenHeAndTheBallCameAtAboutTheSameTime)
{
    Diamond diamond;
    // An ordinary play first, so that the umpires are in place. After it nothing steps the game,
    // and the test moves the clock by hand.
    diamond.run(GrounderToShort);
    Umpire& umpire = theUmpireCalls.umpireAt(FirstBase);
    // The limit lies between the last two: 119 ticks apart is still a close play, 120 is not.
    for (const auto& [ticksApart, isCalled] : {std::pair{20, true}, {60, true}, {119, true}, {120, false}}) {
        for (const bool ballFirst : {true, false}) {
            // Puts him back to standing, so that the call of the case before is not taken for a
            // new one.
            umpire.setUp();
            ballFirst ? umpire.ballArrived() : umpire.runnerArrived();
            for (int tick = 0; tick < ticksApart; ++tick)
                theLiveTicks.advance();
            ballFirst ? umpire.runnerArrived() : umpire.ballArrived();
            EXPECT_EQ(umpire.anim().id() == UMP_SAFE_AT_HOME, isCalled) << ticksApart << " ticks apart";
        }
    }
    umpire.setUp();
    umpire.runnerArrived();
    umpire.runnerArrived();
    EXPECT_FALSE(umpire.isBusy()) << "nothing to call without the ball";
}

TEST(Walls, SendALowDriveBackNoFasterAndLetAHighOneGoInEveryPark)
{
    Diamond diamond;
    // Hands back a reference to the ball's own flight, which the next hit replaces. All that is
    // asked about one flight must therefore be asked before the next ball is hit.
    const auto hit = [](int mph, int degreesUp, int degreesLeft) -> const Projectile& {
        theSituation.ball = {.position = {0, feet(1), feet(3)},
                             .direction = {angleFromDegrees(degreesUp), 0, angleFromDegrees(degreesLeft)},
                             .speed = wrap16(mph * 44 / 10)};
        theBall.reset();
        theBall.hitIntoPlay(false);
        return theBall.flight();
    };
    for (int park = 0; park < theStadiumList.count(); ++park) {
        theStadiumList.select(park);
        theStadiumModel.load();
        // From one line to the other, a degree inside each, which makes 89 directions in every
        // park.
        for (int degreesLeft = -44; degreesLeft <= 44; ++degreesLeft) {
            SCOPED_TRACE(theStadiumList.fileName() + " " + std::to_string(degreesLeft));
            const Projectile& drive = hit(200, 1, degreesLeft);
            // The ground covered in one step serves as the speed at that step.
            const auto stride = [&](int step) { return drive.pointAt(step).xy().distanceTo(drive.pointAt(step + 1)); };
            ASSERT_NE(drive.wallStep(), Projectile::Never);
            EXPECT_EQ(drive.exitStep(), Projectile::Never);
            // The step at the wall is compared with one from two steps earlier, when the ball had
            // not yet touched it.
            EXPECT_LT(stride(drive.wallStep()), stride(drive.wallStep() - 2));
            EXPECT_TRUE(theStadiumModel.insideWalls(drive.endPoint()));

            const Projectile& blast = hit(150, 35, degreesLeft);
            EXPECT_GT(blast.exitStep(), 0);
            // The ball leaves the park before it would come down, so it went over on the fly.
            EXPECT_LT(blast.exitStep(), blast.groundStep());
        }
    }
}

TEST(Alignments, MoveAsAGroupOrOneManAtATimeWithinTheirLimits)
{
    Diamond diamond;
    const auto& spots = theSituation.fielderPositions;
    theDefpos.selectGroup(Defpos::Infield);
    theDefpos.applySetup(Defpos::Normal, 0, 0);
    // Depth 0 and shift 0 are not the usual setting. They bring him 20 feet in from the 3975 of
    // the normal depth and turn him by 904, about five degrees, from -6384.
    EXPECT_EQ(spots[Slot1B].xy(), Vec2::polar(3975 - feet(20), -6384 + 904));
    theDefpos.selectGroup(Defpos::Outfield);
    theDefpos.applySetup(Defpos::Normal, Defpos::NormalDepth, 0);
    EXPECT_NEAR(spots[SlotCF].heading(), -48 + 2184, 20);

    // A copy, whereas spots is a reference and follows every move below.
    const auto before = spots;
    theDefpos.switchOn();
    for (const FielderSlot fielder : {SlotCF, SlotC, Slot1B}) {
        theDefpos.selectFielder(fielder);
        // A hundred presses are more than the way to any limit, so each man ends where he is
        // stopped.
        for (int press = 0; press < 100; ++press)
            fielder == SlotCF ? theDefpos.moveDeeper() : theDefpos.moveLeft();
    }
    EXPECT_TRUE(theStadiumModel.insideWalls(spots[SlotCF]));
    // Two feet farther out would be beyond the wall. He has therefore gone as far as he may, and
    // was not stopped somewhere short of it.
    EXPECT_FALSE(theStadiumModel.insideWalls(spots[SlotCF].xy() + Vec2::polar(feet(2), spots[SlotCF].heading())));
    EXPECT_EQ(spots[Slot1B].x, 0) << "he stops at second base";
    EXPECT_EQ(spots[SlotC], before[SlotC]) << "he stays behind the plate";

    // The backup is brought back while the alignment mode is still on. The places may differ by up
    // to 3 feet from those at the start.
    theDefpos.restoreBackup();
    theDefpos.switchOff();
    for (const FielderSlot fielder : AllFielders)
        EXPECT_LE(spots[fielder].approxDistanceTo(before[fielder]), feet(3)) << fielder;
}

/// The debugging switch takes the built-in alignments from the tuning table instead, in feet and degrees.
TEST(Alignments, ComeFromTheTuningTableWhenAskedTo)
{
    Diamond diamond;
    const auto& spots = theSituation.fielderPositions;
    // The switch has to be set before init, which is called again each time it changes.
    Game::setConfigInt("Debug", "UseINIDefpos", 1);
    theDefpos.init();
    theDefpos.selectGroup(Defpos::Infield);
    theDefpos.applySetup(Defpos::Normal, Defpos::NormalDepth, Defpos::NoShift);
    // A full turn is 65536, so 35 degrees come to 6371.6 and are cut to 6371; 15 degrees come to
    // 2730.6 and give the 2730 of the shortstop.
    EXPECT_EQ(spots[Slot1B].xy(), Vec2::polar(feet(130), -6371)) << "-35 degrees, truncated";
    EXPECT_EQ(spots[SlotSS].xy(), Vec2::polar(feet(140), 2730)) << "the shortstop's keys come before third base's";
    theDefpos.selectGroup(Defpos::Outfield);
    theDefpos.applySetup(Defpos::GuardRight, Defpos::NormalDepth, Defpos::NoShift);
    EXPECT_NEAR(spots[SlotRF].heading(), -5461, 20);
    EXPECT_NEAR(spots[SlotLF].heading(), 4551, 20);

    // The alignments are shared with the tests that follow, so the switch goes back and init runs
    // once more. The first baseman then stands at the built-in spot again.
    Game::setConfigInt("Debug", "UseINIDefpos", 0);
    theDefpos.init();
    theDefpos.selectGroup(Defpos::Infield);
    theDefpos.applySetup(Defpos::Normal, Defpos::NormalDepth, Defpos::NoShift);
    EXPECT_EQ(spots[Slot1B].xy(), Vec2::polar(3975, -6384));
}

namespace {

/// Twelve pictures of the play, in rows of four.
void savePlayStrip(Diamond& diamond, const Play& play, const std::string& name,
                   const std::function<void()>& onTick = {})
{
    constexpr int Columns = 4;
    constexpr int Pictures = 12;
    // The play is run once for its length and again for the pictures; the same seed makes the
    // second run like the first. It has to last 12 ticks at least, or the spacing would be 0.
    const int ticksApart = diamond.run(play, onTick).ticks / Pictures;
    std::vector<platform::Image> frames;
    diamond.run(play, [&] {
        // The callback acts first, so that the picture shows what it did in the same tick.
        if (onTick)
            onTick();
        if (Arcade::liveTicks() % ticksApart == 0)
            frames.push_back(diamond.picture());
    });
    ASSERT_GE(std::ssize(frames), Pictures);
    // The rounded spacing can yield a picture too many: a play of 131 ticks gives a spacing of 10
    // and 13 pictures, of which the last is dropped.
    frames.resize(Pictures);
    EXPECT_TRUE(tiled(frames, Columns).savePng(previewPath(name)));
}

} // namespace

TEST(PlayPreviews, ShowEachFrameOnlyWhenItIsWhole)
{
    Diamond diamond;
    // Static, because the flipper captures nothing and could not reach an ordinary local variable.
    static int flips = 0;
    theMouse.setPageFlipper([] { ++flips; });
    int frames = 0;
    diamond.run(SacrificeFly, [&] {
        diamond.picture();
        ++frames;
    });
    // The mouse is shared and would otherwise go on calling the test's flipper in later tests.
    theMouse.setPageFlipper(nullptr);
    // Without a single picture drawn, the absence of flips would prove nothing.
    EXPECT_GT(frames, 0);
    EXPECT_EQ(flips, 0);
}

TEST(PlayPreviews, ShowADoublePlayASacrificeFlyAndAHomeRun)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    theDisplayOptions.setCatchZoneMode(DisplayOptions::FloatingCatchZone);
    theDisplayOptions.setBallTrailLength(20);
    theDisplayOptions.setBallTrail(true);

    for (const auto& [name, play] :
         {std::pair{"double-play", DoublePlayBall}, {"sacrifice-fly", SacrificeFly}, {"home-run", GrandSlam}})
        savePlayStrip(diamond, play, name);
}

/// The person's man is marked on the ground: a disc, or arrows to where he faces and to the ball.
TEST(PlayPreviews, ShowThePersonsFielderUnderAFly)
{
    Diamond diamond;
    Diamond::allowErrors(false);
    theDisplayOptions.setCatchZoneMode(DisplayOptions::FixedCatchZone);
    const Play fly{.mph = 80, .degreesUp = 42, .degreesLeft = 8, .backspin = 1000};
    const auto runUnderIt = [] {
        const Fielder* selected = theFieldTeam.selectedFielder();
        if (theBall.isHeld())
            Diamond::giveTo(HomeTeam, ControlLevel::Computer); // who throws it in
        else if (!selected)
            theFieldTeam.commandSwitch(); // takes over the man going for it
        else if (selected->distanceTo(theBall.catchPoint()) > feet(3))
            theFieldTeam.commandMove(selected->headingTo(theBall.catchPoint()) - theLens.angles().heading);
        else
            theFieldTeam.clearCommand();
    };
    const auto giveAndRun = [&] {
        // The strip plays the fly twice, and each time the fielding goes to the computer once the
        // ball is held. The person must therefore take the side again at the start of each run.
        if (Arcade::liveTicks() == 1)
            Diamond::giveTo(HomeTeam, ControlLevel::Advanced);
        runUnderIt();
    };
    for (const auto& [name, arrows] : {std::pair{"selected-fielder", false}, {"selected-fielder-arrows", true}}) {
        theDisplayOptions.setIntelliPoint(arrows);
        savePlayStrip(diamond, fly, name, giveAndRun);
    }
    // The options and the control outlast the Diamond's runs, so they are put back here.
    theDisplayOptions.setIntelliPoint(false);
    Diamond::giveTo(HomeTeam, ControlLevel::Computer);
}

/// Every figure labelled, as the display options and the debugging switches ask.
TEST(PlayPreviews, ShowTheLabelsAndWhatEachManIsThinking)
{
    constexpr unsigned AllGroups = 127;
    Diamond diamond;
    Diamond::allowErrors(false);
    // A copy of all the options, from which they are restored at the end; the two debugging
    // switches are static and are turned off one by one.
    const DisplayOptions usual = theDisplayOptions;
    // Each group is one bit, so the loop goes through 1, 2, 4 and so on to 64 and ends at 128,
    // having labelled seven groups.
    for (unsigned group = 1; group <= AllGroups; group <<= 1)
        theDisplayOptions.setPlayerLabels(group, DisplayOptions::NameLabel | DisplayOptions::NumberLabel |
                                                     DisplayOptions::PositionLabel);
    Player::setShowLogic(true);
    Anim::setShowPos(true);
    savePlayStrip(diamond, DoublePlayBall, "play-labels");
    Player::setShowLogic(false);
    Anim::setShowPos(false);
    theDisplayOptions = usual;
}

/// What the banner says when a ball goes foul, a batter strikes out, a throw goes into the seats, and a ball goes out.
TEST(PlayPreviews, ShowTheBanners)
{
    constexpr int Columns = 2;
    // The picture is taken this many ticks after the call, to give the banner time to appear.
    constexpr int TicksToRead = 15;
    struct Shot {
        Play play;
        std::function<void()> onTick;
        std::function<bool()> isCalled;
    };
    const Shot shots[] = {
        {{.mph = 80, .degreesUp = 20, .degreesLeft = -46, .backspin = 400}, {}, [] { return theBall.isFoul(); }},
        {{.start = Strikeout, .strikes = 2}, {}, [] { return thePlayResult.isStrikeout(); }},
        {with(GrounderToShort, OnFirst), throwIntoTheStands, [] { return theBall.wasThrownOutOfPlay(); }},
        {GrandSlam, {}, [] { return theBall.isHomeRun(); }},
    };
    Diamond diamond;
    Diamond::allowErrors(false);
    std::vector<platform::Image> pictures;
    for (const auto& [play, onTick, isCalled] : shots) {
        // Starts empty for each shot, so the tick of one play's call is not carried into the next.
        std::optional<int> calledAt;
        diamond.run(play, [&] {
            if (onTick)
                onTick();
            // Only the first tick of the call is kept. Were it renewed while the call stands, the
            // moment for the picture would never come.
            if (!calledAt && isCalled())
                calledAt = Arcade::liveTicks();
            // The equality allows one picture for each play, and the play has to last long enough
            // after its call to reach it.
            if (calledAt && Arcade::liveTicks() == *calledAt + TicksToRead)
                pictures.push_back(diamond.picture());
        });
    }
    // One picture for each shot: with one missing, the rest would move up in the sheet and stand
    // in the wrong places.
    ASSERT_EQ(pictures.size(), std::size(shots));
    EXPECT_TRUE(tiled(pictures, Columns).savePng(previewPath("banners")));
}
