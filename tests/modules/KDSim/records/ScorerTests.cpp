/*
 * Drives the scoring code with small scripted baseball plays and checks the events, tallies and
 * runners that come out. A Play copies the current batter and runners into its own view of the
 * field, hands itself to thePlayResult, and then takes moves, touches, outs and errors as chained
 * calls in the order they happen. Its destructor scores it, so results can be read once the
 * statement or block that holds the Play has ended. Plays and tallies meet in shared globals and
 * in the fixture, so the tables start a new game between cases.
 */
#include "modules/KDSim/records/Books.h"
#include "modules/KDSim/records/scoring/AssistTracker.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/records/scoring/PlayField.h"
#include "modules/KDSim/records/scoring/PlayResult.h"

#include <fmt/format.h>

namespace ballpark {
namespace {

using enum BpiExitCode;
using testing::HasSubstr;

// The code counts on these four slots being consecutive and in this order: the constructor turns a
// slot into a base by subtracting R1, and nextUp copies ids from B to the end of the array.
constexpr RunnerSlot B = BatterSlot;
constexpr RunnerSlot R1 = FromFirstSlot;
constexpr RunnerSlot R2 = FromSecondSlot;
constexpr RunnerSlot R3 = FromThirdSlot;
using Bases = std::map<RunnerSlot, Base>;

/// A play told step by step, and scored at the end of the statement.
class Play final : public PlayField {
public:
    /// For a batted ball, `earned` is how far each would get against a defence that made no mistake.
    explicit Play(BpiExitCode code, Bases earned = {}) : earned_(std::move(earned))
    {
        // This comes before the ids are read, because a finished turn leaves 0 in the batter's
        // slot and the next Play needs a man there. The cast is unchecked, so a Play may be made
        // only while the game host is a Books.
        static_cast<Books&>(gameHost()).stepUp();
        theSituation.exitCode = code;
        ball_.isBatted = code == Swing || code == Bunt;
        bool isForced = true;
        // Goes from the batter upwards, so that isForced stays true until the first empty slot.
        // With men on first and third, B and R1 are forced, the empty R2 breaks the chain, and R3
        // is not forced.
        for (const RunnerSlot slot : {B, R1, R2, R3}) {
            const int id = theSituation.ids.runners[slot];
            // A runner starts on the base that belongs to his slot: R1 gives 0, R2 gives 1 and R3
            // gives 2, while the batter, one slot earlier, gives -1.
            const auto base = static_cast<Base>(slot - R1);
            isForced = isForced && id != 0;
            runners_[slot] = {id, id != 0, id != 0, false, isForced, base, base};
        }

        // The exit code, the ball and the runners are filled in before this, because from here on
        // the scoring code sees the play through the PlayField overrides. Virtual calls made
        // during this constructor already reach those of Play.
        thePlayResult.begin(*this);
        // Credit is worked out before any foul, catch, error or out has been told, so it starts
        // from `earned` and the opening bases alone. Other codes, such as Steal, Pickoff or
        // WildPitch, take neither branch.
        if (ball_.isBatted)
            thePlayResult.creditByTiming();
        else if (code == Walk || code == IntentionalWalk || code == HitByPitchLow)
            thePlayResult.creditForcedAdvances();
    }

    // For a temporary this runs after the last chained call, and for a named Play at the end of
    // its block. The members still exist while the body runs, so the runners and the ball can
    // still be asked for during scoring.
    ~Play() { thePlayResult.scorePlay(); }

    // Bases is a map, so men move in slot order, the batter first, whatever order the caller
    // wrote. Runners who are not named stay where they are. A man who scores remains active here,
    // since retire alone clears that flag.
    Play& reach(const Bases& bases)
    {
        for (const auto& [slot, base] : bases) {
            runners_[slot].base = base;
            if (base == HomePlate)
                thePlayResult.recordRun(slot);
        }
        return *this;
    }
    // Moves the men at the point in the chain where it is called, so putting it before or after an
    // out decides whether a run came first.
    Play& asEarned() { return reach(earned_); }
    // Touches build the chain from which assists are given. A touch by SlotSS and then a force by
    // Slot1B give "PO:3 A:6": the man who makes the out gets the putout and no assist for it.
    Play& fieldedBy(FielderSlot fielder)
    {
        theAssistTracker.touch(fielder);
        return *this;
    }
    // The receiver's touch goes in before the out, so he closes the chain of throws that led to
    // him. The runner is not marked out here; that is left to retire, which is called back through
    // PlayField.
    Play& force(FielderSlot fielder, RunnerSlot runner)
    {
        fieldedBy(fielder);
        thePlayResult.tagOut(fielder, runner);
        return *this;
    }
    // Goes through doubledOff, where force goes through tagOut. The choice matters on the third
    // out: a run already in stands when a tag ends the inning, but is cancelled when a force does.
    Play& tag(FielderSlot fielder, RunnerSlot runner)
    {
        fieldedBy(fielder);
        thePlayResult.doubledOff(fielder, runner);
        return *this;
    }
    Play& caughtBy(FielderSlot fielder)
    {
        // Set before flyOut, so that the ball already reports the catch while the out is being
        // recorded.
        ball_.isCaughtOnFly = true;
        fieldedBy(fielder);
        thePlayResult.flyOut(fielder);
        return *this;
    }
    // `runner` is the man helped by the mistake. When it is empty, nobody is known to have gained,
    // and the charge depends on whether someone then gets further than he had earned: a muff by
    // SlotLF on an earned single gives no E, but gives E:7 when a man who earned second ends on
    // third. The fielder is not added to the touches.
    Play& error(FielderSlot fielder, std::optional<RunnerSlot> runner, bool isDroppedFly = false)
    {
        theErrorCharge.charge(fielder, runner, isDroppedFly);
        return *this;
    }
    Play& foul()
    {
        ball_.isFoul = true;
        return *this;
    }
    /// They are still trotting when the play ends.
    Play& overTheFence()
    {
        ball_.isHomeRun = true;
        return *this;
    }

    RunnerView runner(RunnerSlot slot) const override { return runners_[slot]; }
    BallView ball() const override { return ball_; }
    // Fixed, so that an out given to the nearest fielder shows up as PO:4.
    FielderSlot fielderNearestBall() const override { return Slot2B; }
    // Answers with the force as it stood when the play began, whichever base is asked about and
    // whoever has been put out since.
    bool isForcedTo(RunnerSlot slot, Base) const override { return runners_[slot].isForced; }
    int ticksToGetBallTo(Base) const override { return 100; }
    /// A close play, up to the base that he earns; at the next he would be out by just enough.
    int ticksToRunLeg(RunnerSlot slot, Base to) const override
    {
        // A runner missing from earned_ earns nothing. The lookup is guarded because `at` throws
        // for a missing key.
        const bool isEarned = earned_.contains(slot) && to <= earned_.at(slot);
        // The leg to his next base costs 123 and later legs 0, with 1 added for a base beyond what
        // he earns. A batter who earns first needs 123 to get there and 1 more for second, so the
        // legs added up pass from 123 to 124 at the first unearned base. One who earns nothing
        // needs 124 for first.
        return (to == nextBase(runners_[slot].base) ? 123 : 0) + !isEarned;
    }
    void retire(RunnerSlot slot) override
    {
        // Clearing isActive along with this keeps completeAwards from bringing home a man who is
        // out.
        runners_[slot].isOut = true;
        runners_[slot].isActive = false;
    }
    void completeAwards() override
    {
        // Moves the lead runner first, but that order does not show in the events: the two-run
        // homer expects R:102 before R:107, although 107 is moved first here. On anything but a
        // home run the loop changes nothing, and the men stay where reach put them.
        for (const RunnerSlot slot : {R3, R2, R1, B}) {
            if (ball_.isHomeRun && runners_[slot].isActive)
                reach({{slot, HomePlate}});
        }
    }
    void signalOutAt(FielderSlot) override {}
    void signalOutAt(RunnerSlot) override {}
    void playCatchSound(FielderSlot) override {}

private:
    Bases earned_;
    std::array<RunnerView, RunnerSlotCount> runners_{};
    BallView ball_;
};

/// The batter, and the men on first, second and third.
std::vector<int> nextUp()
{
    // Gives four ids, with 0 for an empty place. A 0 in front means that the batter's turn is
    // over; his id there means that he is still up, or leads off the next inning.
    return {theSituation.ids.runners.begin() + B, theSituation.ids.runners.end()};
}

// No reach is needed, since completeAwards brings everyone home during scoring. Like the helpers
// below, it takes and returns nothing, so it can stand in a table as a plain function pointer.
void homer()
{
    Play(Swing).overTheFence();
}

void single()
{
    // The base earned and the base reached agree, and no error is charged, so this counts as a
    // clean hit.
    Play(Swing, {{B, FirstBase}}).asEarned();
}

void reachOnError()
{
    // Nothing is earned, so he would have been out but for the error. It names him, and it comes
    // before he is moved to first.
    Play(Swing).error(SlotSS, B).reach({{B, FirstBase}});
}

void groundOut()
{
    Play(Swing).fieldedBy(SlotSS).force(Slot1B, B);
}

using Scorer = Books;

/// The batter is 102, and the runners are 107, 108 and 109 from first on.
struct Case {
    const char* name;
    Moment moment;
    // A plain function pointer, so the lambdas in the tables cannot capture anything and reach the
    // game through the globals instead.
    void (*play)();
    // Compared whole, so the order of the events matters as much as their content. An empty string
    // asserts that the play put nothing in the book.
    const char* events;
    std::vector<int> next;
};

void expectScoring(Books& books, std::initializer_list<Case> cases)
{
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new game for each case keeps runs, outs and unread events of one case out of the next.
        books.startGame();
        books.goTo(each.moment);
        each.play();
        EXPECT_EQ(books.takeEvents(), each.events);
        EXPECT_EQ(nextUp(), each.next);
    }
}

// The digits name the occupied bases: "13" puts men on first and third, and "" leaves the bases
// empty.
constexpr Moment on(std::string_view runners, int outs = 0)
{
    return {.outs = outs, .runners = runners};
}

TEST_F(Scorer, ScoresHitsAndOuts)
{
    expectScoring(
        *this,
        {
            {"ground out",
             on(""),
             [] { Play(Swing).fieldedBy(SlotSS).force(Slot1B, B); },
             "PO:3 A:6 AB:102",
             {0, 0, 0, 0}},
            {"a hit with the bases empty is as long as he makes it",
             on(""),
             [] {
                 // The timing gives him first only. With nobody aboard there was no throw at
                 // another runner to explain the extra base, so the hit is as long as the base he
                 // reached, a B2.
                 Play(Swing, {{B, FirstBase}}).reach({{B, SecondBase}});
             },
             "AB:102 B2:102",
             {0, 0, 102, 0}},
            {"but not a base taken on the throw home",
             on("2"),
             [] {
                 // The batter has the same timing and ends on the same base as above, but a runner
                 // went home on the play, so the hit stays at the first base he earned.
                 Play(Swing, {{B, FirstBase}, {R2, HomePlate}}).reach({{B, SecondBase}, {R2, HomePlate}});
             },
             "pR:201 R:108 tRUN pER:201 tER RBI:102 AB:102 B1:102",
             {0, 0, 102, 0}},
            {"a run that beats the throw on a clean hit is batted in",
             on("2"),
             [] {
                 // The timing would have stopped R2 at third. As no error is charged, his run is
                 // still earned and batted in.
                 Play(Swing, {{B, FirstBase}, {R2, ThirdBase}}).reach({{B, FirstBase}, {R2, HomePlate}});
             },
             "pR:201 R:108 tRUN pER:201 tER RBI:102 AB:102 B1:102",
             {0, 102, 0, 0}},
            {"but not one that the throw lets in",
             on("2"),
             [] {
                 // The timing and the moves are those of the case above. The error on R2 accounts
                 // for his last base, so the run counts but brings no pER, tER or RBI.
                 Play(Swing, {{B, FirstBase}, {R2, ThirdBase}})
                     .error(SlotLF, R2)
                     .reach({{B, FirstBase}, {R2, HomePlate}});
             },
             "pR:201 R:108 tRUN E:7 AB:102 B1:102",
             {0, 102, 0, 0}},
            {"a batter drives himself in only with a home run",
             on("1"),
             [] {
                 // He comes all the way round without overTheFence, so his own run brings him no
                 // RBI. There is one for the runner, against two in the homer below.
                 Play(Swing, {{B, FirstBase}, {R1, ThirdBase}}).reach({{R1, HomePlate}, {B, HomePlate}});
             },
             "pR:201 R:102 tRUN pER:201 tER pR:201 R:107 tRUN pER:201 tER RBI:102 AB:102 B1:102",
             {0, 0, 0, 0}},
            {"out stretching a single",
             on(""),
             [] {
                 // He reaches first before the tag, so he keeps the B1 although he is also the man
                 // put out.
                 Play(Swing, {{B, FirstBase}}).asEarned().fieldedBy(SlotLF).tag(Slot2B, B);
             },
             "PO:4 A:7 AB:102 B1:102",
             {0, 0, 0, 0}},
            {"two-run homer",
             on("1"),
             homer,
             "pR:201 R:102 tRUN pER:201 tER pR:201 R:107 tRUN pER:201 tER RBI:102 RBI:102 AB:102 HR:102",
             {0, 0, 0, 0}},
            {"a foul leaves him at the plate", on("1"), [] { Play(Swing).foul(); }, "", {102, 107, 0, 0}},
            {"a foul that is caught", on(""), [] { Play(Swing).foul().caughtBy(SlotC); }, "PO:2 AB:102", {0, 0, 0, 0}},
            {"infield fly",
             on("12"),
             [] {
                 // The Play has a name so that thePlayResult can be called while the play is still
                 // open. The out goes to fielderNearestBall, which is Slot2B, and the runners hold
                 // their bases.
                 Play play(Swing);
                 thePlayResult.batterOutNearest();
             },
             "PO:4 AB:102",
             {0, 107, 108, 0}},
        });
}

TEST_F(Scorer, ScoresSacrificesAndFieldersChoices)
{
    expectScoring(
        *this,
        {
            {"sacrifice bunt",
             on("1"),
             [] {
                 // The out at first moved R1 to the base he earned, so the batter gets SH in place
                 // of AB. The next case has the same moves on a swing, and that costs him an AB.
                 Play(Bunt, {{R1, SecondBase}}).asEarned().fieldedBy(SlotP).force(Slot1B, B);
             },
             "PO:3 A:1 SH:102",
             {0, 0, 107, 0}},
            {"the same on a swing",
             on("1"),
             [] {
                 Play(Swing, {{R1, SecondBase}}).asEarned().force(Slot1B, B);
             },
             "PO:3 AB:102",
             {0, 0, 107, 0}},
            {"a bunt that moves nobody", on("2"), [] { Play(Bunt).force(Slot1B, B); }, "PO:3 AB:102", {0, 0, 108, 0}},
            {"a bunt on which all are safe",
             on("1"),
             [] {
                 // The batter has no entry in `earned`, so a flawless defence would have had him.
                 // He gets SH rather than a hit, and nobody is charged with an error.
                 Play(Bunt, {{R1, SecondBase}}).reach({{B, FirstBase}, {R1, SecondBase}});
             },
             "SH:102",
             {0, 102, 107, 0}},
            {"a bunt that forces the runner",
             on("1"),
             [] {
                 // The timing gives the batter first, but the force on the man ahead takes the hit
                 // away. The bunt has moved nobody along, so it is an AB and not an SH.
                 Play(Bunt, {{B, FirstBase}}).fieldedBy(SlotP).force(SlotSS, R1).asEarned();
             },
             "PO:6 A:1 AB:102",
             {0, 102, 0, 0}},
            {"a fielder's choice drives in a run",
             on("13"),
             [] {
                 Play(Swing, {{B, FirstBase}, {R3, HomePlate}}).force(Slot2B, R1).asEarned();
             },
             "PO:4 pR:201 R:109 tRUN pER:201 tER RBI:102 AB:102",
             {0, 102, 0, 0}},
            {"a force at second while the man from third scores drives him in",
             on("123"),
             [] {
                 // R3 has no entry in `earned`, yet his run is earned and batted in, because
                 // neither an error nor a double play spoils it.
                 Play(Swing, {{B, FirstBase}, {R1, SecondBase}, {R2, ThirdBase}})
                     .fieldedBy(SlotSS)
                     .force(Slot2B, R1)
                     .reach({{B, FirstBase}, {R2, ThirdBase}, {R3, HomePlate}});
             },
             "PO:4 A:6 pR:201 R:109 tRUN pER:201 tER RBI:102 AB:102",
             {0, 102, 0, 108}},
            {"and so does a ground out",
             on("3"),
             [] {
                 Play(Swing).fieldedBy(SlotSS).force(Slot1B, B).reach({{R3, HomePlate}});
             },
             "PO:3 A:6 pR:201 R:109 tRUN pER:201 tER RBI:102 AB:102",
             {0, 0, 0, 0}},
            {"sacrifice fly",
             on("3"),
             [] {
                 // The runner is moved after the catch. It is only the first out, so his run
                 // counts and the batter gets SF without an AB.
                 Play(Swing, {{R3, HomePlate}}).caughtBy(SlotCF).asEarned();
             },
             "PO:8 pR:201 R:109 tRUN pER:201 tER RBI:102 SF:102",
             {0, 0, 0, 0}},
            {"the same fly dropped",
             on("3"),
             [] {
                 // With isDroppedFly set, the ball is scored as though it had been caught: SF, RBI
                 // and the earned run all stay. The error explains only why the batter is on
                 // first.
                 Play(Swing, {{R3, HomePlate}}).error(SlotCF, B, true).reach({{B, FirstBase}, {R3, HomePlate}});
             },
             "pR:201 R:109 tRUN pER:201 tER RBI:102 E:8 SF:102",
             {0, 102, 0, 0}},
            {"but with two out it is no sacrifice, and bats in nobody",
             on("3", 2),
             [] {
                 // The catch would have been the third out, so the run could not have scored
                 // without the error. It loses pER, tER and RBI, and the SF becomes an AB.
                 Play(Swing, {{R3, HomePlate}}).error(SlotCF, B, true).reach({{B, FirstBase}, {R3, HomePlate}});
             },
             "pR:201 R:109 tRUN E:8 AB:102",
             {0, 102, 0, 0}},
            {"nor does a grounder muffed at first with two out",
             on("3", 2),
             [] {
                 // The thrower keeps his A:6 although the throw was muffed. The out at first would
                 // have ended the inning, so the run is unearned.
                 Play(Swing, {{R3, HomePlate}})
                     .fieldedBy(SlotSS)
                     .error(Slot1B, B)
                     .reach({{B, FirstBase}, {R3, HomePlate}});
             },
             "A:6 pR:201 R:109 tRUN E:3 AB:102",
             {0, 102, 0, 0}},
            {"though with one out it does",
             on("3", 1),
             [] {
                 // The same play with one man out: the out at first would have been the second,
                 // and the run would have scored all the same.
                 Play(Swing, {{R3, HomePlate}})
                     .fieldedBy(SlotSS)
                     .error(Slot1B, B)
                     .reach({{B, FirstBase}, {R3, HomePlate}});
             },
             "A:6 pR:201 R:109 tRUN pER:201 tER RBI:102 E:3 AB:102",
             {0, 102, 0, 0}},
        });
}

TEST_F(Scorer, ChargesAnErrorOnlyWhenItCostsABase)
{
    // A bobble made good by an out gives no E, but it does break the chain of touches: the second
    // case expects PO:3 without an A:6.
    expectScoring(*this, {
                             {"reached on an error", on(""), reachOnError, "E:6 AB:102", {0, 102, 0, 0}},
                             {"a bobble, and out anyway",
                              on(""),
                              [] { Play(Swing).fieldedBy(SlotSS).error(SlotSS, B).force(Slot1B, B); },
                              "PO:3 AB:102",
                              {0, 0, 0, 0}},
                             {"a dropped throw keeps the thrower's assist",
                              on(""),
                              [] {
                                  Play play(Swing, {{B, FirstBase}});
                                  // The timing gives him first, which would look like a hit. The
                                  // credit is limited after the constructor has worked it out and
                                  // before the dropped throw is told, and the result is an AB with
                                  // no B1.
                                  thePlayResult.limitCredit(B, FirstBase);
                                  play.fieldedBy(Slot3B).error(Slot1B, B).asEarned();
                              },
                              "A:5 E:3 AB:102",
                              {0, 102, 0, 0}},
                             {"a harmless muff",
                              on(""),
                              [] {
                                  Play(Swing, {{B, FirstBase}}).error(SlotLF, {}).asEarned();
                              },
                              "AB:102 B1:102",
                              {0, 102, 0, 0}},
                             {"a double, and third on the muff",
                              on(""),
                              [] {
                                  Play(Swing, {{B, SecondBase}}).error(SlotLF, {}).reach({{B, ThirdBase}});
                              },
                              "E:7 AB:102 B2:102",
                              {0, 0, 0, 102}},
                             {"a wild throw lets in an unearned run",
                              on("2"),
                              [] {
                                  Play play(Swing, {{B, FirstBase}, {R2, ThirdBase}});
                                  // Noting names the fielder and the runner, and chargePossible
                                  // then makes the charge. Both come before R2 is moved home, and
                                  // his run is unearned.
                                  theErrorCharge.notePossible(SlotRF, R2);
                                  theErrorCharge.chargePossible();
                                  play.reach({{B, FirstBase}, {R2, HomePlate}});
                              },
                              "pR:201 R:108 tRUN E:9 AB:102 B1:102",
                              {0, 102, 0, 0}},
                         });

    // This follows the table because startGame leaves the options as they are, so whatever comes
    // later in this test runs without errors. The play that gave E:6 above now gives B1.
    options &= ~FieldingErrors;
    expectScoring(*this, {{"with errors off", on(""), reachOnError, "AB:102 B1:102", {0, 102, 0, 0}}});
}

TEST_F(Scorer, ScoresDoubleAndTriplePlays)
{
    expectScoring(
        *this, {
                   {"6-4-3, with no credit for the run",
                    on("13"),
                    [] {
                        // The two outs do not end the inning, so the run counts and is earned, but
                        // a double play on the ground brings no RBI.
                        Play(Swing, {{R3, HomePlate}}).fieldedBy(SlotSS).force(Slot2B, R1).force(Slot1B, B).asEarned();
                    },
                    "PO:4 A:6 PO:3 A:4 pR:201 R:109 tRUN pER:201 tER tDP DP:3 DP:4 DP:6 GDP:102 AB:102",
                    {0, 0, 0, 0}},
                   {"one that ends the inning wipes out the run",
                    on("13", 1),
                    [] {
                        // The run is home before either out. The second of them is the third of
                        // the inning and falls on the batter short of first, so the run and its
                        // events are withdrawn.
                        Play(Swing, {{R3, HomePlate}}).asEarned().force(Slot2B, R1).force(Slot1B, B);
                    },
                    "PO:4 PO:3 A:4 tDP DP:3 DP:4 GDP:102 AB:102",
                    {0, 0, 0, 0}},
                   {"doubled off on a line drive",
                    on("1"),
                    [] { Play(Swing).caughtBy(SlotSS).force(Slot1B, R1); },
                    "PO:6 PO:3 A:6 tDP DP:3 DP:6 AB:102",
                    {0, 0, 0, 0}},
                   {"strike him out, throw him out",
                    on("1"),
                    [] { Play(Strikeout).tag(SlotSS, R1); },
                    "K:102 AB:102 PO:2 PO:6 A:2 CS:107 tDP DP:6 DP:2",
                    {0, 0, 0, 0}},
                   {"an error between the outs",
                    on("1"),
                    [] {
                        // The error cuts the play in two: the putout by SlotSS brings no assist
                        // for Slot2B, and the two outs do not add up to a tDP.
                        Play(Swing).force(Slot2B, R1).error(Slot2B, B).reach({{B, FirstBase}}).tag(SlotSS, B);
                    },
                    "PO:4 PO:6 E:4 AB:102",
                    {0, 0, 0, 0}},
                   {"triple play",
                    on("12"),
                    [] { Play(Swing).force(Slot3B, R2).force(Slot2B, R1).force(Slot1B, B); },
                    "PO:5 PO:4 A:5 PO:3 A:4 tTP AB:102",
                    {0, 0, 0, 0}},
               });
}

TEST_F(Scorer, ScoresWhatHappensWithoutABallInPlay)
{
    expectScoring(*this,
                  {
                      {"a walk forces in a run",
                       on("123"),
                       [] {
                           Play(Walk).reach({{B, FirstBase}, {R1, SecondBase}, {R2, ThirdBase}, {R3, HomePlate}});
                       },
                       "BB:102 pR:201 R:109 tRUN pER:201 tER RBI:102",
                       {0, 102, 107, 108}},
                      {"a steal on ball four",
                       on("2"),
                       [] {
                           // With first empty R2 is not forced, so ball four does not entitle him
                           // to third and the base counts as stolen.
                           Play(IntentionalWalk).reach({{B, FirstBase}, {R2, ThirdBase}});
                       },
                       "BB:102 BBI:102 SB:108",
                       {0, 102, 0, 108}},
                      {"hit batsman",
                       on(""),
                       [] {
                           Play(HitByPitchLow).reach({{B, FirstBase}});
                       },
                       "HBP:102",
                       {0, 102, 0, 0}},
                      {"stolen base",
                       on("1"),
                       [] {
                           Play(Steal).reach({{R1, SecondBase}});
                       },
                       "SB:107",
                       {102, 0, 107, 0}},
                      {"a muffed throw that he had beaten: a stolen base, and no error",
                       on("1"),
                       [] {
                           Play(Steal).error(Slot2B, {}).reach({{R1, SecondBase}});
                       },
                       "SB:107",
                       {102, 0, 107, 0}},
                      {"a stolen base, and third on the muffed throw",
                       on("1"),
                       [] {
                           Play(Steal).error(Slot2B, {}).reach({{R1, ThirdBase}});
                       },
                       "E:4 SB:107",
                       {102, 0, 0, 107}},
                      {"safe only on the muffed throw: no stolen base",
                       on("1"),
                       [] {
                           // Naming R1 says that a good throw would have had him. It makes the E:4
                           // stand and takes away the SB that he gets when nobody is named.
                           Play(Steal).error(Slot2B, R1).reach({{R1, SecondBase}});
                       },
                       "E:4",
                       {102, 0, 107, 0}},
                      {"second on a muffed throw over: an error, and no stolen base",
                       on("1"),
                       [] {
                           // Unlike a Steal, a Pickoff gives the runner no base of his own. Second
                           // is therefore gained by the muff, although the error names nobody.
                           Play(Pickoff).error(Slot1B, {}).reach({{R1, SecondBase}});
                       },
                       "E:3",
                       {102, 0, 107, 0}},
                      {"a runner steals one base a pitch, however far the throws let him go",
                       on("12"),
                       [] {
                           // R1 takes two bases but gets one SB:107. The run of R2 is earned,
                           // without an RBI for the man at the plate.
                           Play(DoubleSteal).reach({{R1, ThirdBase}, {R2, HomePlate}});
                       },
                       "pR:201 R:108 tRUN pER:201 tER SB:107 SB:108",
                       {102, 0, 0, 107}},
                      {"caught stealing for the third out, and the batter leads off next time",
                       on("1", 2),
                       [] { Play(Steal).fieldedBy(SlotC).tag(Slot2B, R1); },
                       "PO:4 A:2 CS:107",
                       {102, 0, 0, 0}},
                      {"picked off",
                       on("1"),
                       [] { Play(Pickoff).fieldedBy(SlotP).tag(Slot1B, R1); },
                       "PO:3 A:1 PO:107",
                       {102, 0, 0, 0}},
                      {"a wild pitch drives in nothing, but the run is earned",
                       on("3"),
                       [] {
                           Play(WildPitch).reach({{R3, HomePlate}});
                       },
                       "pR:201 R:109 tRUN pER:201 tER pWP:201",
                       {102, 0, 0, 0}},
                      {"passed ball",
                       on("1"),
                       [] {
                           Play(PassedBall).reach({{R1, SecondBase}});
                       },
                       "PB:2",
                       {102, 0, 107, 0}},
                      {"nobody moves", on("1"), [] { Play play(WildPitch); }, "", {102, 107, 0, 0}},
                      {"a foul bunt with two strikes",
                       on(""),
                       [] {
                           // Both strikes must be on the board before the play is scored, so that
                           // the foul bunt makes the third and gives K and PO:2.
                           theScoreboard.addStrike();
                           theScoreboard.addStrike();
                           Play(Bunt).foul();
                       },
                       "K:102 AB:102 PO:2",
                       {0, 0, 0, 0}},
                      {"a strikeout that a pinch hitter finishes",
                       on(""),
                       [] {
                           // Set before the play is scored, so that the K and the AB go to 103
                           // while it is the man now at the plate whose turn ends.
                           theSituation.strikeoutBatter = 103;
                           // The name is needed: a bare `Play(Strikeout);` would be read as the
                           // declaration of a variable called Strikeout.
                           Play play(Strikeout);
                       },
                       "K:103 AB:103(unmirrored) PO:2",
                       {0, 0, 0, 0}},
                  });
}

TEST_F(Scorer, ARunCountsBeforeAThirdOutByTagButNotAfterIt)
{
    goTo(on("123", 2));
    // The order of the chain is the point here. R3 is home before the tag on R1 makes the third
    // out, and R2 comes home after it, so one run counts. The later tag on the batter adds no
    // putout.
    Play(Swing, {{B, FirstBase}, {R1, SecondBase}, {R2, HomePlate}, {R3, HomePlate}})
        .reach({{B, FirstBase}, {R1, SecondBase}, {R2, ThirdBase}, {R3, HomePlate}})
        .tag(Slot3B, R1)
        .reach({{R2, HomePlate}})
        .tag(Slot1B, B);
    EXPECT_EQ(takeEvents(), "PO:5 pR:201 R:109 tRUN pER:201 tER RBI:102 AB:102 B1:102");
    EXPECT_EQ(theScoreboard.outs(), 3);
    // These are R2, whose run came too late, and the batter, whose tag came too late.
    EXPECT_EQ(theScoreboard.line(Visitors).leftOnBase, 2);
    EXPECT_EQ(nextUp(), (std::vector{0, 0, 0, 0}));
}

TEST_F(Scorer, AManWhoseRunTheThirdOutCancelsIsLeftOnBase)
{
    goTo(on("13", 2));
    // The run is told before the out, but the third out is a force on the batter, so the run is
    // cancelled.
    Play(Swing, {{B, FirstBase}, {R1, SecondBase}, {R3, HomePlate}})
        .reach({{R3, HomePlate}, {R1, SecondBase}})
        .force(SlotSS, B);
    EXPECT_EQ(takeEvents(), "PO:6 AB:102");
    EXPECT_EQ(theScoreboard.runs(Visitors), 0);
    // R1 on second and R3, who gets no run for having crossed the plate.
    EXPECT_EQ(theScoreboard.line(Visitors).leftOnBase, 2);
}

TEST_F(Scorer, ABatterWhoseTurnIsOverIsLeftOnBaseByTheThirdOut)
{
    // He has walked, and the man from third is put out at the plate on ball four, when the batter has reached first
    // or is still on his way there. Only a batter still at the plate when the third out is made leads off the next
    // inning.
    for (const bool hasReachedFirst : {true, false}) {
        goTo(on("3", 2));
        // The loop moves the game with goTo and does not start a new one, so this total carries
        // over from the first pass and the check has to be made against it.
        const int leftBefore = theScoreboard.line(Visitors).leftOnBase;
        // NoBase leaves the batter where he started, so in the second pass he is still short of
        // first when R3 is tagged.
        Play(Walk).reach({{B, hasReachedFirst ? FirstBase : NoBase}}).fieldedBy(SlotC).tag(SlotC, R3);
        EXPECT_EQ(theScoreboard.outs(), 3) << hasReachedFirst;
        EXPECT_EQ(theScoreboard.line(Visitors).leftOnBase, leftBefore + 1) << hasReachedFirst;
        EXPECT_EQ(nextUp(), (std::vector{0, 0, 0, 0})) << hasReachedFirst;
    }
}

TEST_F(Scorer, ABatterWhoRunsOnAThirdStrikeThatGotAwayHasHadHisTurn)
{
    // He reaches first on it, and is charged with the strikeout all the same.
    goTo(on(""));
    {
        // Named, so that the third strike can be declared before he is moved. The inner block ends
        // first and scores the play, which has to happen before takeEvents is called.
        Play play(PassedBall);
        thePlayResult.uncaughtThirdStrike();
        play.reach({{B, FirstBase}});
    }
    // There is no PO:2, because the catcher did not hold the strike and nobody was put out.
    EXPECT_EQ(takeEvents(), "K:102 AB:102 PB:2");
    EXPECT_EQ(nextUp(), (std::vector{0, 102, 0, 0}));

    // Short of first when the third out is made on the man ahead, he is left on base, and the next man leads off.
    startGame();
    goTo(on("2", 2));
    {
        Play play(WildPitch);
        thePlayResult.uncaughtThirdStrike();
        play.fieldedBy(SlotC).tag(Slot3B, R2);
    }
    EXPECT_EQ(theScoreboard.outs(), 3);
    EXPECT_EQ(theScoreboard.line(Visitors).leftOnBase, 1);
    EXPECT_EQ(nextUp(), (std::vector{0, 0, 0, 0}));
}

TEST_F(Scorer, AWalkOffEndsTheGameAndFillsInTheLines)
{
    // The home side is one behind with men on second and third, so the first run ties the game and
    // the second wins it.
    goTo({.inning = 9, .batting = HomeTeam, .outs = 2, .homeLead = -1, .runners = "23"});
    Play(Swing, {{B, SecondBase}, {R2, HomePlate}, {R3, HomePlate}}).asEarned();
    // Called by hand before isFinal is read. The walk-off test below asks for isWalkOff straight
    // after the play instead.
    theScoreboard.update();

    EXPECT_TRUE(theScoreboard.isFinal());
    // The index counts innings from 0, so 8 is the ninth.
    EXPECT_EQ(theScoreboard.line(HomeTeam).inningRuns[8], 2);
    EXPECT_EQ(theScoreboard.hits(HomeTeam), 1);
    // The batter himself, standing on second when the winning run is in.
    EXPECT_EQ(theScoreboard.line(HomeTeam).leftOnBase, 1);
    const BattingLine& hero = home.entryById(202).game.batting;
    EXPECT_EQ((std::array{hero.atBats, hero.hits, hero.doubles, hero.runsBattedIn}), (std::array{1, 1, 1, 2}));
    const PitchingLine& goat = visitors.pitcher().game.pitching;
    EXPECT_EQ((std::array{goat.atBats, goat.hits, goat.runs, goat.earnedRuns}), (std::array{1, 1, 2, 2}));
    EXPECT_EQ(updates, "RBI for H2.\r\nRBI for H2.\r\nDouble for H2.\r\n");
}

TEST_F(Scorer, TheRunnersAboardWhenTheGameEndsAreLeftOnBase)
{
    const struct {
        const char* name;
        void (*play)();
        int leftOnBase;
    } cases[] = {
        {"a single with the bases loaded",
         [] {
             // The run of R3 is enough to win. The other two runners and the batter, now on first,
             // make the three left on base.
             Play(Swing, {{B, FirstBase}, {R3, HomePlate}})
                 .reach({{B, FirstBase}, {R1, SecondBase}, {R2, ThirdBase}, {R3, HomePlate}});
         },
         3},
        {"a wild pitch, with the batter still at the plate",
         [] {
             // R1 and R2 are counted. The batter is not, as his turn is unfinished.
             Play(WildPitch).reach({{R3, HomePlate}});
         },
         2},
    };
    for (const auto& [name, play, leftOnBase] : cases) {
        SCOPED_TRACE(name);
        startGame();
        goTo({.inning = 11, .batting = HomeTeam, .outs = 1, .homeLead = 0, .runners = "123"});
        play();
        EXPECT_TRUE(theScoreboard.isWalkOff());
        EXPECT_EQ(theScoreboard.line(HomeTeam).leftOnBase, leftOnBase);
    }
}

TEST_F(Scorer, DecidesWhichRunsOfAnInningAreEarned)
{
    const struct {
        const char* name;
        // These innings begin where startGame leaves them, and later plays use the bases left by
        // earlier ones. A change to one play therefore alters those after it.
        void (*inning)();
        int runs;
        int earned;
    } cases[] = {
        {"a man who reached on an error",
         [] {
             reachOnError();
             homer();
         },
         2, 1},
        {"and one who took his place on a force",
         [] {
             // The force removes the man who reached on the error, but the batter who replaces him
             // takes over his unearned status. Only the run of the home run hitter is earned.
             reachOnError();
             Play(Swing).force(Slot2B, R1).reach({{B, FirstBase}});
             homer();
         },
         2, 1},
        {"but not one who took the place of a hit",
         [] {
             single();
             Play(Swing).force(Slot2B, R1).reach({{B, FirstBase}});
             homer();
         },
         2, 2},
        {"and one who took his place on a force though the throw to first was late",
         [] {
             // Beating the throw to first does not help him: he is there in exchange for the man
             // who was forced.
             reachOnError();
             Play(Swing, {{B, FirstBase}}).force(Slot2B, R1).asEarned();
             homer();
         },
         2, 1},
        {"nor one who took the place of a man whose bobble was made up for by the force",
         [] {
             // The error is charged on R1, who is then put out anyway, so it has no effect and the
             // batter replaces a man who had a clean hit.
             single();
             Play(Swing, {{B, FirstBase}}).error(SlotSS, R1).force(Slot2B, R1).asEarned();
             homer();
         },
         2, 2},
        {"a man safe on a fielder's choice is not helped by it",
         [] {
             single();
             Play(Swing).force(Slot2B, R1).reach({{B, FirstBase}});
             Play(Swing, {{R1, SecondBase}}).reach({{B, FirstBase}, {R1, SecondBase}});
             homer();
         },
         3, 3},
        {"nor one who takes an extra base on a hit",
         [] {
             single();
             Play(Swing, {{B, FirstBase}, {R1, SecondBase}}).reach({{B, FirstBase}, {R1, ThirdBase}});
             Play(Swing, {{R3, HomePlate}}).caughtBy(SlotLF).asEarned();
         },
         1, 1},
        {"a lead runner forced out passes his taint back",
         [] {
             // The man who reached on the error is on second when he is forced at third. Three men
             // still score, and one of those behind him takes over his unearned status, so two
             // runs are earned.
             reachOnError();
             Play(Walk).reach({{B, FirstBase}, {R1, SecondBase}});
             Play(Swing, {{B, FirstBase}, {R1, SecondBase}}).force(Slot3B, R2).asEarned();
             homer();
         },
         3, 2},
        {"a base on a passed ball leaves the run open",
         [] {
             // Without the passed ball he would have been on second, and the fly would not have
             // scored him, so his run is not earned as things stand.
             Play(Swing, {{B, SecondBase}}).asEarned();
             Play(PassedBall).reach({{R2, ThirdBase}});
             Play(Swing, {{R3, HomePlate}}).caughtBy(SlotLF).asEarned();
         },
         1, 0},
        {"until a hit would have brought him in",
         [] {
             // The first three plays are those of the case above. The later single changes the
             // verdict on a run already in, so a run stays undecided after it has scored.
             Play(Swing, {{B, SecondBase}}).asEarned();
             Play(PassedBall).reach({{R2, ThirdBase}});
             Play(Swing, {{R3, HomePlate}}).caughtBy(SlotLF).asEarned();
             single();
         },
         1, 1},
        {"or a walk would have forced him on",
         [] {
             // The passed ball moves him to second early, but the walk would have forced him there
             // anyway. From then on his place is his by right, and the ground out and the fly
             // bring in an earned run.
             single();
             Play(PassedBall).reach({{R1, SecondBase}});
             Play(Walk).reach({{B, FirstBase}});
             Play(Swing, {{R1, SecondBase}, {R2, ThirdBase}}).force(Slot1B, B).asEarned();
             Play(Swing, {{R3, HomePlate}}).caughtBy(SlotLF).asEarned();
         },
         1, 1},
        {"a base stolen or taken on a wild pitch is earned",
         [] {
             single();
             Play(Steal).reach({{R1, SecondBase}});
             Play(WildPitch).reach({{R2, ThirdBase}});
             Play(Swing, {{R3, HomePlate}}).caughtBy(SlotLF).asEarned();
         },
         1, 1},
        {"and so is the base that the throw gave a man who stole",
         [] {
             // No error is charged on the throw, so the second base counts towards an earned run,
             // even though a steal is credited for one base only.
             single();
             Play(Steal).reach({{R1, ThirdBase}});
             Play(Swing, {{R3, HomePlate}}).caughtBy(SlotLF).asEarned();
         },
         1, 1},
    };
    for (const auto& [name, inning, runs, earned] : cases) {
        SCOPED_TRACE(name);
        startGame();
        inning();
        EXPECT_EQ(theScoreboard.runs(Visitors), runs);
        // Read from the pitcher's own line. The next group counts events instead, since there the
        // side and its pitchers can differ.
        EXPECT_EQ(home.pitcher().game.pitching.earnedRuns, earned);
    }
}

// Counts a word only where a space or the end of the text follows, so "pER:20" does not match
// within "pER:201". The check for the end comes first and keeps the index within the text.
int countOf(std::string_view events, std::string_view word)
{
    int count = 0;
    for (std::size_t at = events.find(word); at != std::string_view::npos; at = events.find(word, at + 1))
        count += at + word.size() == events.size() || events[at + word.size()] == ' ';
    return count;
}

TEST_F(Scorer, OnceTheOutsAndTheErrorsReachThreeNoRunIsEarned)
{
    const int starter = idOf(HomeTeam, Ace);
    const int reliever = idOf(HomeTeam, CloserMan);
    const struct {
        const char* name;
        void (*inning)();
        int teamEarned;
        // Keyed by pitcher id, with 0 stated where a man must be charged with no earned run.
        std::map<int, int> pitchersEarned;
    } cases[] = {
        {"two outs, and then a home run",
         [] {
             groundOut();
             groundOut();
             homer();
         },
         1,
         {{starter, 1}}},
        {"an error with two out",
         [] {
             groundOut();
             groundOut();
             reachOnError();
             homer();
         },
         0,
         {{starter, 0}}},
        {"a bobble with two out that nobody was known to gain by until the batter reached",
         [] {
             // The error names nobody when it is charged. It counts as the third chance once the
             // batter, who earned nothing, reaches first on it.
             groundOut();
             groundOut();
             Play(Swing).fieldedBy(Slot2B).error(Slot2B, {}).reach({{B, FirstBase}});
             homer();
         },
         0,
         {{starter, 0}}},
        {"a force muffed with two out takes the run of its play",
         [] {
             // The lambda has no `this`, so it finds the fixture through the game host. The muffed
             // force would have been the third out, which makes the run of R3 unearned although he
             // had earned home by the timing.
             static_cast<Books&>(gameHost()).goTo(on("13", 2));
             Play(Swing, {{R3, HomePlate}})
                 .error(SlotSS, R1)
                 .reach({{B, FirstBase}, {R1, SecondBase}, {R3, HomePlate}});
         },
         0,
         {{starter, 0}}},
        {"an error with one out, and then a force",
         [] {
             // One out, one error and the force add up to three, so the home run is unearned even
             // though the inning goes on with two out.
             groundOut();
             reachOnError();
             Play(Swing).force(Slot2B, R1).reach({{B, FirstBase}});
             homer();
         },
         0,
         {{starter, 0}}},
        {"but a run that beats the out that makes them three is earned",
         [] {
             groundOut();
             reachOnError();
             Play(Swing, {{B, FirstBase}, {R1, SecondBase}}).asEarned();
             // Both runs come in while the outs and errors stand at two, and the tag on the batter
             // then makes three. The run of the man who had singled is earned, and that of the man
             // who reached on the error is not.
             Play(Swing, {{B, SecondBase}, {R1, HomePlate}, {R2, HomePlate}})
                 .reach({{R1, HomePlate}, {R2, HomePlate}, {B, ThirdBase}})
                 .tag(Slot3B, B);
         },
         1,
         {{starter, 1}}},
        {"three errors",
         [] {
             // No out is made in this inning, so three errors are enough to make the home run
             // unearned.
             for (int errors = 0; errors < 3; ++errors)
                 Play(Swing).error(SlotSS, B).reach({{B, HomePlate}});
             homer();
         },
         0,
         {{starter, 0}}},
        {"a bobble that an out made up for was no error",
         [] {
             // If this bobble were counted, the outs and errors would reach three before the home
             // run. As it is, they stand at two and the home run is earned.
             Play(Swing).error(SlotSS, B).force(Slot1B, B);
             reachOnError();
             homer();
         },
         1,
         {{starter, 1}}},
        {"a reliever has no benefit of the errors before him",
         [] {
             groundOut();
             groundOut();
             reachOnError();
             // The newcomer comes first and the man he replaces second. The count of three still
             // holds for the side, but it starts afresh for the reliever, so his home run gives
             // him a pER and no tER.
             theRosters[HomeTeam].makeSubstitution(idOf(HomeTeam, CloserMan), idOf(HomeTeam, Ace));
             homer();
         },
         0,
         {{starter, 0}, {reliever, 1}}},
    };
    for (const auto& [name, inning, teamEarned, pitchersEarned] : cases) {
        SCOPED_TRACE(name);
        startGame();
        inning();
        // Taken once and kept, because taking the events also empties them and both counts below
        // need the same text.
        const std::string events = takeEvents();
        EXPECT_EQ(countOf(events, "tER"), teamEarned);
        for (const auto& [pitcher, earned] : pitchersEarned)
            EXPECT_EQ(countOf(events, fmt::format("pER:{}", pitcher)), earned) << pitcher;
    }
}

TEST_F(Scorer, InheritedRunnersAndTheirPinchRunnersAreChargedToThePitcherWhoPutThemOn)
{
    // This leaves 103 on first and 102 on second, both put on by 201.
    single();
    Play(Walk).reach({{B, FirstBase}, {R1, SecondBase}});
    takeEvents();
    home.makeSubstitution(idOf(HomeTeam, CloserMan), idOf(HomeTeam, Ace));
    visitors.makeSubstitution(idOf(Visitors, BenchLegs), 102);
    EXPECT_EQ(takeEvents(), "RP:217/-1/1/2 PR:112/0/2/2");
    // The change of pitcher does not report the inherited runners. They are reported after the
    // next pitch, one pIR for each man.
    home.afterPitch();
    EXPECT_EQ(takeEvents(), "pIR:217 pIR:217");

    homer();
    // Runs are listed from the batter upwards. 112 has taken over the place of 102 together with
    // the charge to 201, and each inherited run also gives the reliever a pIRS.
    EXPECT_EQ(takeEvents(), "pR:217 R:104 tRUN pER:217 tER "
                            "pR:201 R:103 tRUN pIRS:217 pER:201 tER "
                            "pR:201 R:112 tRUN pIRS:217 pER:201 tER RBI:104 RBI:104 RBI:104 AB:104 HR:104");
}

TEST_F(Scorer, ABatterSafeOnAForceOfAnInheritedRunnerIsChargedToThePitcherWhoLeftHim)
{
    single();
    home.makeSubstitution(idOf(HomeTeam, CloserMan), idOf(HomeTeam, Ace));
    // The man put out belonged to 201, so the batter who takes his place is charged to 201 as
    // well, although he batted against 217.
    Play(Swing).force(Slot2B, R1).reach({{B, FirstBase}});
    takeEvents();
    homer();
    EXPECT_EQ(takeEvents(), "pR:217 R:104 tRUN pER:217 tER "
                            "pR:201 R:103 tRUN pIRS:217 pER:201 tER RBI:104 RBI:104 AB:104 HR:104");

    // A runner of his own put out leaves the batter his.
    startGame();
    home.makeSubstitution(idOf(HomeTeam, CloserMan), idOf(HomeTeam, Ace));
    single();
    Play(Swing).force(Slot2B, R1).reach({{B, FirstBase}});
    takeEvents();
    homer();
    // The text runs on through RBI to show that no pIRS comes between the run and the end of its
    // charges.
    EXPECT_THAT(takeEvents(), HasSubstr("pR:217 R:103 tRUN pER:217 tER RBI"));
}

TEST_F(Scorer, TheNewFielderOfADoubleSwitchInheritsNoRunner)
{
    // Changed before startGame, so that the new game begins under this setting.
    options &= ~DhRule;
    startGame();
    single();
    takeEvents();
    const int reliever = idOf(HomeTeam, CloserMan);
    const int fielder = idOf(HomeTeam, BenchGlove);
    // The reliever enters in place of the left fielder, the fielder in place of the pitcher, and
    // then the two trade places. In between, the fielder stands as the pitcher with a man on base,
    // and he must not be given that runner.
    home.makeSubstitution(reliever, idOf(HomeTeam, LeftFielder));
    home.makeSubstitution(fielder, idOf(HomeTeam, Ace));
    home.makeSubstitution(reliever, fielder);
    EXPECT_EQ(home.pitcher().id(), reliever);
    home.afterPitch();
    // A second pitch shows that the inherited runner is counted once and not after every pitch.
    home.afterPitch();
    const std::string events = takeEvents();
    EXPECT_EQ(countOf(events, "pIR:217"), 1) << events;
    EXPECT_EQ(countOf(events, "pIR:213"), 0) << events;

    homer();
    EXPECT_THAT(takeEvents(), HasSubstr("pR:201 R:102 tRUN pIRS:217 pER:201"));
}

TEST_F(Scorer, ASideMayBatRoundWithRunsStillOpen)
{
    for (int turn = 0; turn < 20; ++turn) {
        // The error names nobody and no out is made, so the inning goes on while runs pile up.
        // Twenty turns, and one more when turn is 9, make 21 batters, which is more than twice
        // through a nine-man order.
        Play(Swing).error(SlotSS, {}).reach({{B, HomePlate}});
        if (turn == 9)
            Play(Swing).error(SlotSS, B).reach({{B, HomePlate}});
    }
    EXPECT_EQ(theScoreboard.runs(Visitors), 21);
}

} // namespace
} // namespace ballpark
