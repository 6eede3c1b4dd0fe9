/*
 * Plays real games under altered balance settings and checks how each pitch and bat phase ends and
 * what is recorded about it. Settings are written before play starts the game; inside it,
 * watchUntil calls a test's lambda after every frame of the phase, and the lambda reads or changes
 * the shared game objects such as theBpi, theSituation and theScoreboard. The exit code is
 * gathered once theBpi is off, when the phase has its result. Some tests leave all decisions to
 * the computer, while TwoPeople answers the prompts for both sides from a plan.
 */
#include "modules/KDSim/pitchbat/phase/PitchPhase.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/PlayBalance.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace ballpark {
namespace {

using Code = BpiExitCode;
using league::ControlCode;
using league::Controller;

/// Wild pitchers, catchers who cannot catch, and managers who try everything.
constexpr std::string_view Sandlot = "controlBoxIncreaseEffCOPct=28\neffCOPct=40\nhbpBatterStepOutChance=40\n"
                                     "wildCatchChanceBase=-20\npickoffChanceBase=35\noffManStealChancePct=400\n"
                                     "stealChance00Count=30\nsacChanceMaxCH=99\nsacChanceMaxPH=99\nsacChanceBase=60\n"
                                     "pitchAroundChanceNoInn=0\npitchAroundChanceBase=99\n";

TEST_F(PitchPhase, ASimulatedGameEndsItsPitchesInEveryWayThatTheComputerCan)
{
    // The settings have to be in place before play begins, since the game reads them as it starts.
    tune(Sandlot);
    game.data().type = league::GameType::Simulated;
    std::set<BpiExitCode> codes;
    play([&](Script& player) {
        watchUntil(player, "every ending", [&] {
            // Level, so that the managers go on managing and the game does not end.
            theScoreboard.setScore(0, 0);
            // While the phase is on its ending is not yet decided, so a code is taken only from a
            // frame on which it is off.
            if (!theBpi.isOn())
                codes.insert(theSituation.exitCode);
            // Ten is the size of the set expected below, and the inning limit ends the wait if
            // some ending never comes. An unexpected code would also count toward the ten and then
            // fail the comparison.
            return codes.size() == 10 || theScoreboard.inning() > 60;
        });
        exitStadium(player);
    });
    EXPECT_EQ(codes, (std::set{Code::Swing, Code::Bunt, Code::Strikeout, Code::Walk, Code::IntentionalWalk,
                               Code::Pickoff, Code::PassedBall, Code::WildPitch, Code::Steal, Code::HitByPitchLow}));
}

TEST_F(PitchPhase, NoWatchedPitchStallsWhoeverThrowsItAndWhateverHappens)
{
    tune(Sandlot);
    std::set<BpiExitCode> codes;
    play([&](Script& player) {
        int plays = 0;
        watchUntil(player, "sixty plays", [&] {
            theScoreboard.setScore(0, 0);
            // Nothing is changed during a pitch: the players are altered between phases, so each
            // pitch is thrown with one set of habits from start to end.
            if (theBpi.isOn())
                return false;
            codes.insert(theSituation.exitCode);
            RosterPlayer& pitcher = editable(fieldingRoster().pitcher()).player;
            // Throwing hand goes by twos, sidearm by fours and the batter's side by threes, so
            // twelve plays run through every combination and sixty do so five times. Play 5, for
            // example, has a right-handed sidearm pitcher and the third batting side.
            pitcher.throws = plays % 2 == 0 ? Hand::Left : Hand::Right;
            pitcher.isSidearm = plays % 4 < 2;
            editable(battingRoster().batter(1)).player.bats = static_cast<Hand>(plays % 3);
            return ++plays == 60;
        });
        exitStadium(player);
    });
    EXPECT_GE(codes.size(), 6U);
}

TEST_F(PitchPhase, BattersLearnWhatAPitcherThrowsWhereAndWhatGetsAwayFromHim)
{
    // Wild, and never throwing over, so that every pitch that he throws reaches the plate.
    tune("controlBoxIncreaseEffCOPct=28\neffCOPct=40\npickoffChanceBase=-1000\n");
    game.data().type = league::GameType::Simulated;
    const auto total = [](const auto& counts) { return std::accumulate(counts.begin(), counts.end(), 0); };
    play([&](Script& player) {
        int starter = 0;
        watchUntil(player, "sixty pitches or a reliever", [&] {
            theScoreboard.setScore(0, 0);
            // The starter is noted on the first frame of a running phase. Until then his id stays
            // 0, which keeps the test below from taking him for a reliever.
            if (starter == 0 && theBpi.isOn())
                starter = theRosters[HomeTeam].pitcher().id();
            const RosterEntry& pitcher = theRosters[HomeTeam].pitcher();
            return starter != 0 && (pitcher.id() != starter || pitcher.status.pitchesThrown >= 60);
        });
        // Looked up by id, because a reliever may have taken the mound by now and pitcher() would
        // give the wrong man.
        const PlayerStatus& seen = theRosters[HomeTeam].entryById(starter).status;
        ASSERT_GE(seen.pitchesThrown, 20);
        // Each pitch belongs to exactly one kind, so the kinds must add up to the pitches he is
        // charged with.
        EXPECT_EQ(total(seen.thrownOfKind), seen.pitchesThrown);
        EXPECT_GT(total(seen.missedOfKind), 0);
        int inZone = 0;
        for (int kind = 0; kind < PitchKindCount; ++kind) {
            // A pitch that misses every zone is counted for its kind but for no zone, so the zones
            // may add up to less than the kind, never to more.
            EXPECT_LE(total(seen.thrownToZone[kind]), seen.thrownOfKind[kind]) << kind;
            EXPECT_LE(seen.missedOfKind[kind], seen.thrownOfKind[kind]) << kind;
            inZone += total(seen.thrownToZone[kind]);
        }
        EXPECT_GT(inZone, 0);
        // With so wild a pitcher some pitches must miss every zone. Equality would mean that stray
        // pitches were being credited to one.
        EXPECT_LT(inZone, seen.pitchesThrown);
        exitStadium(player);
    });
}

/// A throw to a base is no pitch, unseen as when it is watched: the pitcher is charged with none, and no batter is
/// hit by it.
TEST_F(PitchPhase, AThrowOverInASimulatedGameIsNoPitch)
{
    // Wild pitchers, batters who never get out of the way, and managers who throw over whenever they can.
    tune("controlBoxIncreaseEffCOPct=28\neffCOPct=40\nhbpBatterStepOutChance=0\npickoffChanceBase=60\n");
    game.data().type = league::GameType::Simulated;
    // What is compared from one frame to the next: who pitches and bats, and how many pitches each
    // count holds.
    struct Seen {
        int pitcher = 0;
        int thrown = 0;
        int batter = 0;
        int toBatter = 0;
    };
    Seen last;
    int throwsOver = 0;
    int uncounted = 0;
    int hitByThrows = 0;
    play([&](Script& player) {
        watchUntil(player, "thirty throws over", [&] {
            theScoreboard.setScore(0, 0);
            const RosterEntry& pitcher = fieldingRoster().pitcher();
            const Seen now{pitcher.id(), pitcher.status.pitchesThrown, theOffence.batter().playerId(),
                           theDefence.pitchesToBatter()};
            // Every pitch that the pitcher is charged with since he was last seen is one to the batter.
            const int pitched = now.toBatter - (now.batter == last.batter ? last.toBatter : 0);
            // A new pitcher brings a total of his own, so the two counts are compared only while
            // the same man pitches. On the first frame the stored id is 0, and nothing is added.
            if (now.pitcher == last.pitcher)
                uncounted += now.thrown - last.thrown - pitched;
            if (!theBpi.isOn()) {
                throwsOver += theSituation.exitCode == Code::Pickoff;
                // A batter hit in a phase where his count did not grow can only have been hit by a
                // throw to a base.
                hitByThrows += theSituation.exitCode == Code::HitByPitchLow && pitched == 0;
            }
            // Stored after all the comparisons, which need the figures of the frame before.
            last = now;
            // Throws that hit the batter also count toward the thirty, so a fault of that kind
            // ends the wait and shows in the checks below.
            return throwsOver + hitByThrows >= 30 || theScoreboard.inning() > 60;
        });
        exitStadium(player);
    });
    EXPECT_GE(throwsOver, 10);
    EXPECT_EQ(uncounted, 0);
    EXPECT_EQ(hitByThrows, 0);
}

TEST_F(PitchPhase, AThirdStrikeThatGetsAwayLetsTheBatterRunForFirst)
{
    // Wild pitchers, batters who chase them and never hold up, and catchers who hold no wild pitch off the plate.
    tune("effCOPct=20\nwildCatchChanceBase=-20\ndisciplineRatingPct=0\ncloseBallDist=40\ncheckChanceBasePower="
         "0\ncheckChanceCHPctPower=0\ncheckChanceBaseNormal=0\ncheckChanceCHPctNormal=0\ncheckChanceBaseContact="
         "0\ncheckChanceCHPctContact=0\n");
    game.data().type = league::GameType::Simulated;
    // The batter whose third strike got away, with his strikeouts before this one, kept until the
    // next phase shows what became of him.
    struct Runner {
        Side side = Visitors;
        int id = 0;
        int strikeouts = 0;
    };
    std::optional<Runner> running;
    int loose = 0;
    int charged = 0;
    int reached = 0;
    play([&](Script& player) {
        watchUntil(player, "five third strikes that got away", [&] {
            theScoreboard.setScore(0, 0);
            // Settled only when the phase is on again, as the strikeout and the runner on first
            // are recorded after the pitch has ended.
            if (running && theBpi.isOn()) {
                // The side was saved with the id because the teams may have changed places since,
                // and battingRoster would then search the wrong one.
                const RosterEntry& batter = theRosters[running->side].entryById(running->id);
                charged += batter.game.batting.strikeouts == running->strikeouts + 1;
                reached += theSituation.ids.runners[runnerSlotOn(FirstBase)] == running->id;
                running.reset();
            }
            const bool isLoose = theSituation.exitCode == Code::PassedBall || theSituation.exitCode == Code::WildPitch;
            // A wild pitch or passed ball by itself may come on any count. Three strikes on the
            // board are what make it a strikeout that the batter can run on.
            if (!theBpi.isOn() && theScoreboard.strikes() == StrikesForOut && isLoose) {
                const int id = theOffence.batter().playerId();
                running = {theScoreboard.battingTeam(), id, battingRoster().entryById(id).game.batting.strikeouts};
                ++loose;
            }
            // Every pitch after a batter's first comes with two strikes.
            if (theBpi.isOn()) {
                // Adds only the strikes that are lacking, so a count that already has two is left
                // alone.
                while (theScoreboard.strikes() < StrikesForOut - 1)
                    theScoreboard.addStrike();
            }
            // Waits for the last runner to be settled, or `charged` would fall one short of
            // `loose`. Reaching the end of regulation stops the test in any case.
            return (loose >= 5 && !running) || theScoreboard.inning() >= RegulationInnings;
        });
        exitStadium(player);
    });
    EXPECT_GE(loose, 5);
    // The strikeout stands whether or not the batter gets to first, so it is asked of every case,
    // while reaching first is asked of one at least.
    EXPECT_EQ(charged, loose);
    EXPECT_GE(reached, 1);
}

/// A person on each side, who gives his commands as the control menus would.
class TwoPeople : public PitchPhase {
protected:
    // The commands for one phase. As it stands it means no signals, a batter who takes every
    // pitch, zone 0 and no throw to a base.
    struct Plan {
        unsigned signals = 0;
        std::optional<SwingMode> swing;
        int zone = 0;
        Base pickoff = NoBase;
    };

    void SetUp() override
    {
        PitchPhase::SetUp();
        // The base set-up may skip the test, and a return there does not stop this function, so it
        // has to look for itself.
        if (IsSkipped())
            return;
        giveTo(Visitors, Controller::KeyboardRight, ControlCode::Standard);
        giveTo(HomeTeam, Controller::KeyboardLeft, ControlCode::Standard);
        for (const Side side : BothSides) {
            // The computer keeps the fielding and running on both sides, which leaves the two
            // people just the pitching and batting prompts that followPlan answers.
            game.block(side).control.fielding = game.block(side).control.running = ControlCode::Computer;
            // He answers menus only, and a hit batter may be hurt: the news of it would wait for him.
            game.block(side).options.injuries = false;
        }
    }

    // Called on every frame of a running phase. It answers whichever prompt each side shows at
    // that moment, so one plan serves for as many pitches as the phase takes.
    static void followPlan(const Plan& plan)
    {
        switch (theDefence.prompt()) {
        case Defence::Prompt::Pitch: theDefence.pitchCommand(0); break;
        case Defence::Prompt::Location: theDefence.locationCommand(plan.zone); break;
        case Defence::Prompt::StartPitch:
            plan.pickoff == NoBase ? theDefence.throwCommand() : theDefence.pickoffCommand(plan.pickoff);
            break;
        default: break;
        }

        // How late the batter acts: a bunt starts with 3 ticks or fewer left before the ball
        // reaches the plate, a swing with 9.
        const int ticksAhead = plan.swing == SwingMode::Bunt ? 3 : 9;
        if (theOffence.prompt() == Offence::Prompt::Swing) {
            theOffence.addSignals(plan.signals);
            // A batter who means to take the pitch still has to answer this prompt, and does so
            // with Normal. With `swing` empty the branch below then never starts the bat.
            theOffence.chooseSwing(plan.swing.value_or(SwingMode::Normal));
        } else if (theOffence.prompt() == Offence::Prompt::StartSwing && plan.swing && theBall2d.isShown() &&
                   !theOffence.batter().isSwinging() && theDefence.flight().ticksToPlate() <= ticksAhead) {
            theOffence.startSwing();
        }
    }

    /// From a fresh count with nobody out and men on these bases.
    static BpiExitCode outcomeOf(Script& player, std::initializer_list<Base> bases, const Plan& plan)
    {
        // The situation is changed only at the swing prompt of a running phase, before the pitch
        // is on its way.
        watchUntil(player, "a new pitch",
                   [] { return theBpi.isOn() && theOffence.prompt() == Offence::Prompt::Swing; });
        // Every base is cleared first, so that runners left from the last outcome do not join
        // those of this plan.
        for (const Base base : {FirstBase, SecondBase, ThirdBase})
            theSituation.ids.runners[runnerSlotOn(base)] = 0;
        // 7 - base picks a different man from the batting order for each base, so no one stands on
        // two.
        for (const Base base : bases)
            theSituation.ids.runners[runnerSlotOn(base)] = wrap16(battingRoster().batter(7 - base).id());
        theScoreboard.setOuts(0);
        theScoreboard.resetCount();
        // Asked for after the runners, outs and count are set, so that the phase begins again from
        // them.
        theBpi.requestReset();
        watchUntil(player, "the end of the phase", [&] {
            // Inside and outside depend on the side from which a man bats. Every batter is kept
            // left-handed, so that UpAndIn and DownAndIn mean the same place each time.
            editable(theOffence.batter().entry()).player.bats = Hand::Left;
            if (theBpi.isOn())
                followPlan(plan);
            return !theBpi.isOn();
        });
        return theSituation.exitCode;
    }
};

TEST_F(TwoPeople, ReachTheEndingsThatTheyPlayFor)
{
    enum Zone : int { Middle = 0, PitchOut = 1, High = 10, UpAndIn = 12, DownAndIn = 17 };
    // Where `swing` is empty the batter takes: pitches down the middle then end in a strikeout,
    // high ones in a walk and pitchouts in an intentional walk.
    const struct {
        BpiExitCode code;
        std::initializer_list<Base> bases;
        Plan plan;
    } cases[] = {
        {Code::Strikeout, {}, {.swing = {}}},
        {Code::Walk, {}, {.swing = {}, .zone = High}},
        {Code::IntentionalWalk, {}, {.swing = {}, .zone = PitchOut}},
        {Code::Swing, {}, {.swing = SwingMode::Power}},
        {Code::Bunt, {}, {.swing = SwingMode::Bunt}},
        {Code::Pickoff, {SecondBase}, {.swing = {}, .pickoff = SecondBase}},
        {Code::Steal, {FirstBase}, {.signals = Offence::StealSecond, .swing = {}}},
        {Code::DoubleSteal, {FirstBase, ThirdBase}, {.signals = Offence::DoubleSteal, .swing = {}}},
    };
    // Pitchers with control far beyond the ordinary put the ball where the plan asks, so the
    // ending follows from the commands and not from chance.
    tune("effCOPct=9999\neffMOPct=9999\nidRatingBase=999\nhbpBatterStepOutChance=0\n");
    play([&](Script& player) {
        for (const auto& [code, bases, plan] : cases)
            EXPECT_EQ(outcomeOf(player, bases, plan), code);
        // This and the next check read what the double steal left behind, so that case has to stay
        // last in the list. One of the five slots runs with the pitch, and the man from first must
        // be past 1909 + 315 = 2224.
        EXPECT_EQ(theSituation.runsWithPitch, (std::array{false, false, true, false, false}));
        EXPECT_GT(theSituation.runnerPositions[FromFirstSlot].y, 1909 + 15 * 21) << "he has a jump beyond his lead";

        // With all of his pitches flying open, he soon hits a man whom he pitches inside.
        std::string wide;
        for (const char* type : {"fb", "cb", "cu", "sl", "sb", "kb", "si"})
            wide += std::string(type) + "ControlBoxWidth=16\n";
        tune(wide + "wildCatchChanceBase=999\n");
        // The game is already running and has read its settings, so the new lines take effect only
        // when loaded here.
        PlayBalance::load();
        for (const auto& [zone, code] :
             {std::pair(UpAndIn, Code::HitByPitchHigh), std::pair(DownAndIn, Code::HitByPitchLow)}) {
            int tries = 0;
            // Being hit is still a matter of chance, so up to forty phases are tried. The loop may
            // also end with the tries used up, which is why the code is checked once more after
            // it.
            while (tries < 40 && outcomeOf(player, {}, {.swing = {}, .zone = zone}) != code)
                ++tries;
            EXPECT_EQ(theSituation.exitCode, code);
        }
        exitStadium(player);
    });
}

TEST_F(PitchPhase, OnePitchModeShowsTheVeryPitchThatItFound)
{
    // What identifies a pitch: the batter, the count, the delivery, the ending and the speed off
    // the bat. Two are equal when all of these are.
    struct Pitch {
        int batter;
        int balls, strikes;
        int type, mph, across, up;
        BpiExitCode code;
        int launchSpeed;

        bool operator==(const Pitch&) const = default;
    };
    const auto lastPitch = [] {
        const Delivery& pitch = theDefence.pitcher().delivery();
        const BpiExitCode code = theSituation.exitCode;
        return Pitch{theOffence.batter().playerId(),
                     theScoreboard.balls(),
                     theScoreboard.strikes(),
                     pitch.type,
                     pitch.mph,
                     pitch.aim.x,
                     pitch.aim.y,
                     code,
                     code == Code::Swing ? theSituation.ball.speed : 0};
    };

    game.data().onePitchMode = true;
    giveTo(Visitors, Controller::KeyboardRight);
    game.block(Visitors).control.manageOnly = true;
    play([&](Script& player) {
        int shown = 0;
        Pitch found{};
        watchUntil(player, "twenty-five plays", [&] {
            // Both managers' menus are closed as soon as they appear, since the game would
            // otherwise wait there for a person.
            if (theOffence.prompt() == Offence::Prompt::ManagerMenu)
                theOffence.closeManagerMenu();
            if (theDefence.prompt() == Defence::Prompt::ManagerMenu)
                theDefence.closeManagerMenu();
            if (theBpi.isPlayFound()) {
                // Once the play has been found, the pitch being shown is the one that ends the
                // phase, so it may not finish without an exit code.
                EXPECT_FALSE(theDefence.pitchFinished() && theSituation.exitCode == Code::None)
                    << "it did not end the phase";
            }
            if (theBpi.isOn())
                return false;
            EXPECT_FALSE(theBpi.isNormalPlay());
            // Each play ends twice: first while it is being looked for, when it is only stored,
            // and then as it is shown, when it must match. Just the second counts toward the
            // twenty-five.
            if (theBpi.isFindingPlay()) {
                found = lastPitch();
                return false;
            }
            EXPECT_TRUE(lastPitch() == found) << "play " << shown;
            return ++shown == 25;
        });
        exitStadium(player);
    });
}

TEST_F(PitchPhase, BattingPracticeKeepsNoCountAndOneBatter)
{
    game.data().type = league::GameType::BattingPractice;
    play([&](Script& player) {
        std::set<int> batters;
        int plays = 0;
        watchUntil(player, "five balls in play", [&] {
            // Gathered on every frame, so that a change of batter in the middle of a phase would
            // show as well as one between plays.
            batters.insert(theOffence.batter().playerId());
            EXPECT_EQ(theScoreboard.balls(), 0);
            // The count goes up only on frames where the phase is off, because the && stops before
            // it otherwise.
            return !theBpi.isOn() && ++plays == 5;
        });
        EXPECT_EQ(batters.size(), 1U);
        // Most of the field stands empty in practice: seven places hold 0, while the catcher's
        // holds the man from the roster, and nobody waits on deck.
        EXPECT_EQ(std::ranges::count(theSituation.ids.fielders, 0), 7);
        EXPECT_EQ(theSituation.ids.fielders[SlotC], fieldingRoster().atPosition(PosC).id());
        EXPECT_EQ(theSituation.ids.runners[OnDeckSlot], 0);
        exitStadium(player);
    });
}

} // namespace
} // namespace ballpark
