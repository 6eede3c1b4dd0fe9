#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/pitching/PitchPath.h"
#include "modules/KDSim/pitchbat/pitching/StrikeZone.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/support/Stadium.h"
#include "support/Home.h"

#include <optional>

using namespace ballpark;
using league::ControlCode;
using league::Controller;
using platform::Key;
using support::Script;

namespace {

/// An order from a manager's menu, and what the people in the park then do.
struct Order {
    const char* name;
    std::optional<Vec2> stick;  ///< Held while the first button is pressed; none for the button alone.
    std::function<bool()> fits; ///< The situation in which the menu offers it.
    std::function<bool()> seen;
    /// Seen at some moment of the pitch, or at every moment of it.
    bool isMoment = true;
    /// A man may not get the jump that he needs: one of so many pitches has to show a moment. A batter may let a pitch
    /// go by without being told to: every one of so many pitches has to show what lasts.
    int chances = 1;
    /// The pitches that can show it; the others are given again.
    std::function<bool()> counts = [] { return true; };
};

const RunnerActor* on(Base base)
{
    return theOffence.runnerOn(base);
}

bool breaks(Base base)
{
    return on(base) && on(base)->isStealing();
}

/// He is on his way as the play begins.
bool runsWithPitch(Base base)
{
    return !theBpi.isOn() && theSituation.runsWithPitch[FromFirstSlot + static_cast<int>(base)];
}

bool isHit()
{
    return theSituation.exitCode == BpiExitCode::Swing || theSituation.exitCode == BpiExitCode::Bunt;
}

/// Once the ball is hit, he starts the play well in from where he stood for the pitch.
bool charges(FielderSlot slot)
{
    constexpr int Stride = 3 * UnitsPerFoot;
    return isHit() && theSituation.fielderPositions[slot].xy().length() + Stride <
                          theDefence.fielder(slot).position().xy().length();
}

class Orders : public support::Stadium {
protected:
    static void step(Script& player)
    {
        if (Script::findWindow("Dialog"))
            player.press(Key::Enter);
        player.runFor(MsPerTick);
    }

    /// Each side's manager is a person on a half of the keyboard, the visitors' on the left; the computer does all
    /// else.
    void SetUp() override
    {
        Stadium::SetUp();
        for (const Side side : BothSides) {
            giveTo(side, side == Visitors ? Controller::KeyboardLeft : Controller::KeyboardRight,
                   ControlCode::Computer);
            game.block(side).control.managing = ControlCode::Advanced;
        }
        shrinkView();
    }

    /// The keys of the side's half for the stick and its first button.
    static Key keyFor(Side side, Vec2 stick)
    {
        // clang-format off
        constexpr Key Left[3][3] = {{Key::Q, Key::W, Key::E}, {Key::A, Key::Space, Key::D}, {Key::Z, Key::X, Key::C}};
        constexpr Key Right[3][3] = {{Key::Home, Key::Up, Key::PageUp}, {Key::Left, Key::Enter, Key::Right},
                                     {Key::End, Key::Down, Key::PageDown}};
        // clang-format on
        return (side == Visitors ? Left : Right)[stick.y + 1][stick.x + 1];
    }

    static void pressButtons(Script& player)
    {
        for (const Side side : BothSides)
            player.press(keyFor(side, {}));
    }

    /// Gives each order, when the menu of its side is open in a situation that fits it, and checks what the pitch
    /// shows. The other menus are answered with the first button alone.
    static void giveAll(Script& player, const char* menu, bool isOffence, std::span<const Order> orders)
    {
        std::vector<int> left(orders.size());
        std::ranges::transform(orders, left.begin(), &Order::chances);
        std::vector<bool> isShown(orders.size());
        const auto isDone = [&] {
            for (std::size_t index = 0; index < orders.size(); ++index) {
                if (left[index] > 0 && !isShown[index])
                    return false;
            }
            return true;
        };
        for (;;) {
            while (!Script::findWindow("JS_Menu") && !theGame.isOver())
                step(player);
            if (theGame.isOver()) {
                for (std::size_t index = 0; index < orders.size(); ++index)
                    EXPECT_TRUE(isShown[index] || left[index] == 0) << orders[index].name << " never came up";
                break;
            }
            const auto next = std::ranges::find_if(orders, [&](const Order& order) {
                const auto index = &order - orders.data();
                return left[index] > 0 && !isShown[index] && order.fits();
            });
            if (!Script::findWindow(menu) || next == orders.end()) {
                pressButtons(player);
                player.runFor(100);
                if (isDone())
                    break;
                continue;
            }
            const auto index = next - orders.begin();
            const Side side = isOffence ? theScoreboard.battingTeam() : opponentOf(theScoreboard.battingTeam());
            const Key button = keyFor(side, {});
            if (next->stick)
                player.keyDown(keyFor(side, *next->stick));
            player.press(button);
            if (next->stick)
                player.keyUp(keyFor(side, *next->stick));
            player.runFor(100);
            // The manager's menu stays up for more signs until play is started.
            pressButtons(player);
            bool atSomeMoment = false;
            bool atEveryMoment = true;
            bool isPitched = false;
            bool counts = false;
            while (!Script::findWindow("JS_Menu") && !theGame.isOver()) {
                step(player);
                const bool seen = next->seen();
                atSomeMoment |= seen;
                atEveryMoment &= seen || !theBpi.isOn();
                isPitched |= theDefence.pitcher().hasReleased() || !theBpi.isOn();
                counts |= next->counts();
            }
            if (!isPitched || !counts)
                continue;
            --left[index];
            if (next->isMoment)
                isShown[index] = atSomeMoment;
            else if (!atEveryMoment)
                left[index] = 0;
            else
                isShown[index] = left[index] == 0;
            if (left[index] == 0 || isShown[index]) {
                EXPECT_TRUE(isShown[index]) << next->name;
            }
        }
    }
};

/// Pitchers who walk men, so that the bases fill often enough for every order to come up in one game.
void putMenOnBase()
{
    support::writeText("PB.INI", "[PlayBalance]\neffCOPct=40\ncontrolBoxIncreaseEffCOPct=28\n");
}

} // namespace

TEST_F(Orders, TheOffencesSignsSendTheRunnersAndTellTheBatterWhatToDo)
{
    putMenOnBase();
    const auto onFirstOnly = [] { return on(FirstBase) && !on(SecondBase); };
    const auto batterBunts = [] { return theOffence.batter().swing().isBunt(); };
    // The standard map: a direction with the first button.
    const Order orders[] = {
        {"steal second", Vec2{0, -1}, onFirstOnly, [] { return breaks(FirstBase); }, true, 6},
        {"steal third", Vec2{-1, 0}, [] { return on(SecondBase) && !on(ThirdBase); }, [] { return breaks(SecondBase); },
         true, 6},
        {"double steal", Vec2{1, 0}, [] { return on(FirstBase) && on(SecondBase) && !on(ThirdBase); },
         [] { return runsWithPitch(FirstBase) && runsWithPitch(SecondBase); }},
        {"hit and run", Vec2{-1, -1}, onFirstOnly,
         [] {
             // He may still hold up, if the pitch is one that he cannot reach.
             const Swing& swing = theOffence.batter().swing();
             return breaks(FirstBase) && swing.willSwing && swing.mode == SwingMode::Contact;
         }},
        {"squeeze", Vec2{1, -1}, [] { return on(ThirdBase) != nullptr; },
         [=] { return breaks(ThirdBase) && batterBunts(); }},
        {"steal home", Vec2{0, 1}, [] { return on(ThirdBase) != nullptr; }, [] { return breaks(ThirdBase); }, true, 4},
        {"take", Vec2{-1, 1}, [] { return true; }, [] { return !theOffence.batter().isSwinging(); }, false, 5},
        {"sacrifice", Vec2{1, 1}, [] { return theOffence.hasRunners(); }, batterBunts},
    };
    play([&](Script& player) {
        giveAll(player, "Offense Manage", true, orders);
        exitStadium(player);
    });
}

TEST_F(Orders, TheDefencesCallsMoveTheInfieldersAndTheThrows)
{
    const auto always = [] { return true; };
    // The standard map: a direction with the first button.
    const Order orders[] = {
        {"first base charge", Vec2{1, 0}, always, [] { return charges(Slot1B); }, true, 1, isHit},
        {"third base charge", Vec2{-1, 0}, always, [] { return charges(Slot3B); }, true, 1, isHit},
        {"don't hold runner", Vec2{0, -1}, [] { return on(FirstBase) && !on(SecondBase); },
         [] { return !theDefence.fielder(Slot1B).isHolding(); }, false},
        {"pickoff", Vec2{0, 1}, [] { return theOffence.hasRunners(); },
         [] { return theSituation.exitCode == BpiExitCode::Pickoff; }},
        {"pitch out", Vec2{-1, -1}, always,
         [] {
             // Well off the plate, on the far side from the batter.
             constexpr int Wide = 3 * StrikeZoneBox.high.x / 2;
             return theDefence.pitchCaught() &&
                    AbsInt(theDefence.flight().pointAtDepth(PitchPath::TargetDepth).x) > Wide;
         }},
    };
    play([&](Script& player) {
        giveAll(player, "Defense Manage", false, orders);
        exitStadium(player);
    });
}

TEST_F(Orders, TheOtherMenusLeadToTheManagersSendARunnerBackAndThrowOver)
{
    putMenOnBase();
    for (const Side side : BothSides) {
        game.block(side).control.batting = ControlCode::Basic;
        game.block(side).control.pitching = ControlCode::Basic;
        game.block(side).control.fielding = ControlCode::Computer;
    }
    game.block(Visitors).control.running = ControlCode::Advanced;
    play([&](Script& player) {
        const auto give = [&](Side side, Vec2 stick, Key button) {
            player.keyDown(keyFor(side, stick));
            player.press(button);
            player.keyUp(keyFor(side, stick));
        };
        bool isManagerFromSwing = false;
        bool isManagerFromPitch = false;
        bool isReturned = false;
        std::array<bool, HomePlate> isThrownTo{};
        // The stick toward the base, as the catcher sees the diamond.
        constexpr Vec2 TowardBase[] = {{1, 0}, {0, -1}, {-1, 0}};
        const auto unthrownBase = [&] {
            for (const Base base : {ThirdBase, SecondBase, FirstBase}) {
                if (on(base) && !isThrownTo[base])
                    return base;
            }
            return NoBase;
        };
        const auto isDone = [&] {
            // A man on third while the pitcher is set comes up too seldom to wait for.
            return isManagerFromSwing && isManagerFromPitch && isReturned && isThrownTo[FirstBase] &&
                   isThrownTo[SecondBase];
        };
        for (int tick = 0; !isDone() && !theGame.isOver(); ++tick) {
            step(player);
            const Offence::Prompt atBat = theOffence.prompt();
            const Defence::Prompt inField = theDefence.prompt();
            const bool isVisitorsUp = theBpi.isOn() && theScoreboard.battingTeam() == Visitors;
            if (isVisitorsUp && atBat == Offence::Prompt::Swing && !isManagerFromSwing) {
                give(Visitors, {1, 0}, Key::Space);
                player.runFor(100);
                EXPECT_TRUE(Script::findWindow("Offense Manage")) << "from the swing menu";
                isManagerFromSwing = true;
            } else if (isVisitorsUp && inField == Defence::Prompt::Pitch && !isManagerFromPitch) {
                give(HomeTeam, {1, 0}, Key::Enter);
                player.runFor(100);
                EXPECT_TRUE(Script::findWindow("Defense Manage")) << "from the pitch menu";
                isManagerFromPitch = true;
            } else if (const RunnerActor* runner = on(FirstBase);
                       isVisitorsUp && atBat == Offence::Prompt::BaseRunner && runner && !isReturned &&
                       runner->leadState() > 1 && !theDefence.pitcher().hasReleased()) {
                const int lead = runner->leadState();
                give(Visitors, {1, 0}, Key::Digit2);
                int least = lead;
                for (int wait = 0; wait < 20 && theBpi.isOn(); ++wait) {
                    step(player);
                    if (const RunnerActor* back = on(FirstBase))
                        least = std::min(least, back->leadState());
                }
                EXPECT_LT(least, lead) << "the man on first steps back to the bag";
                isReturned = true;
            } else if (const Base base = unthrownBase();
                       isVisitorsUp && inField == Defence::Prompt::StartPitch && base != NoBase) {
                give(HomeTeam, TowardBase[base], Key::Enter);
                for (int wait = 0; wait < 20 && theBpi.isOn(); ++wait)
                    step(player);
                EXPECT_EQ(theSituation.exitCode, BpiExitCode::Pickoff) << "a throw to base " << base;
                EXPECT_EQ(theSituation.pickoffBase, base);
                isThrownTo[base] = true;
            } else if (tick % 8 == 0) {
                // Everything else takes its first choice, but nobody swings: the walks fill the bases.
                const bool isAsked = (atBat != Offence::Prompt::None && atBat != Offence::Prompt::StartSwing &&
                                      atBat != Offence::Prompt::BaseRunner) ||
                                     inField != Defence::Prompt::None || Script::findWindow("Manage");
                if (isAsked)
                    pressButtons(player);
            }
        }
        for (const Base base : {FirstBase, SecondBase})
            EXPECT_TRUE(isThrownTo[base]) << "no throw to base " << base;
        EXPECT_TRUE(isReturned);
        exitStadium(player);
    });
}
