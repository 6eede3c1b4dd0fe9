#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/Precipitation.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/support/Stadium.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "simgames/season/Books.h"
#include "support/Home.h"
#include "support/Sheet.h"

#include <gmock/gmock.h>

using namespace ballpark;
using league::ControlCode;
using league::Controller;
using platform::Key;
using platform::PadState;
using support::Script;

namespace {

/// Somebody with a pad, who sees what is on the screen and does the plain thing.
class PadPlayer {
public:
    PadPlayer(int pad, Side side) : pad_(pad), side_(side) { set({}); }

    /// Once a tick.
    void act()
    {
        ++tick_;
        const bool isBatting = theScoreboard.battingTeam() == side_;
        if (theBpi.isOn())
            isBatting ? bat() : tapIf(theDefence.prompt() != Defence::Prompt::None);
        else if (theArcade.isOn() && !isBatting)
            field();
        else
            set({});
    }

    int swings = 0;
    int chases = 0;

private:
    void set(Vec2 stick, std::uint32_t buttons = 0)
    {
        const int readings[] = {PadState::Low, PadState::Center, PadState::High};
        platform::headless::setPad(pad_, PadState{readings[stick.x + 1], readings[stick.y + 1], buttons});
    }

    void tapIf(bool wanted) { set({}, wanted && tick_ % 8 < 4 ? PadState::South : 0); }

    void bat()
    {
        constexpr int TicksToSwing = 10;
        const Offence::Prompt prompt = theOffence.prompt();
        if (prompt != Offence::Prompt::StartSwing) {
            tapIf(prompt != Offence::Prompt::None && prompt != Offence::Prompt::BaseRunner);
            return;
        }
        const bool isTime = theDefence.flight().isInZone() && theDefence.flight().ticksToPlate() == TicksToSwing;
        swings += isTime;
        set({}, isTime ? PadState::South : 0);
    }

    void runTo(const Fielder& fielder, Vec2 place)
    {
        constexpr Vec2 Sticks[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};
        const int turn = fielder.point().headingTo(place) - theLens.angles().heading;
        set(Sticks[static_cast<std::uint16_t>(turn + FullTurn / 16) / (FullTurn / 8)]);
    }

    void field()
    {
        const Fielder* fielder = theFieldTeam.selectedFielder();
        if (fielder && theFieldTeam.isSelectedHolding()) {
            // The plain throw is to the pitcher, who has to bring the ball in himself if he has chased it far.
            if (fielder->isPitcher() && fielder->isDeep())
                runTo(*fielder, MoundPoint);
            else
                set({}, tick_ % 12 < 6 ? PadState::East : 0);
        } else if (fielder && fielder->point().distanceTo(theBall.playPoint()) > UnitsPerFoot) {
            runTo(*fielder, theBall.playPoint());
            ++chases;
        } else {
            set({});
        }
    }

    int pad_;
    Side side_;
    int tick_ = 0;
};

class Playing : public support::Stadium {
protected:
    Playing()
    {
        platform::headless::setPad(0, PadState{});
        platform::headless::setPad(1, PadState{});
    }

    /// Lets the people play, and answers the game's reports, until the condition holds.
    static void playUntil(Script& player, std::initializer_list<PadPlayer*> people, const std::function<bool()>& isDone)
    {
        while (!isDone()) {
            if (Script::findWindow(" Update").child(1016))
                player.press(Key::Enter);
            for (PadPlayer* person : people)
                person->act();
            player.runFor(MsPerTick);
        }
    }

    /// He pitches the plain pitch at the lowest level, answering the game's reports, until the batter swings; then the
    /// ball goes where `hit` sends it.
    static void pitchUntilTheBatterHits(Script& player, const std::function<void()>& hit)
    {
        bool isHit = false;
        for (int tick = 0; !theArcade.isOn() || !isHit; ++tick) {
            ASSERT_FALSE(theGame.isOver());
            if (Script::findWindow(" Update").child(1016))
                player.press(Key::Enter);
            if (theBpi.isOn() && theDefence.prompt() != Defence::Prompt::None && tick % 8 == 0)
                player.press(Key::Enter);
            if (theBpi.isOn() && theSituation.exitCode == BpiExitCode::Swing && !isHit) {
                hit();
                isHit = true;
            }
            player.runFor(MsPerTick);
        }
    }
};

} // namespace

TEST_F(Playing, TwoPeopleWithPadsPlayAGameAtTheHighestLevel)
{
    shrinkView();
    platform::headless::setTimeLimit(4 * 60 * 60 * 1000);
    giveTo(Visitors, Controller::joystick(0).code, ControlCode::Advanced);
    giveTo(HomeTeam, Controller::joystick(1).code, ControlCode::Advanced);
    for (const Side side : BothSides) {
        game.block(side).control.managing = ControlCode::Basic;
        game.block(side).control.running = ControlCode::Basic;
    }
    play([](Script& player) {
        PadPlayer visitor(0, Visitors);
        PadPlayer host(1, HomeTeam);
        playUntil(player, {&visitor, &host}, [] { return theGame.isOver(); });
        EXPECT_GT(std::min(visitor.swings, host.swings), 20);
        EXPECT_GT(std::min(visitor.chases, host.chases), 100);
        EXPECT_GT(theScoreboard.hits(Visitors) + theScoreboard.hits(HomeTeam), 5);
        player.waitForEnd();
    });
    EXPECT_THAT(simgames::audit(simgames::splitResults(support::readFile("game.out")).at(0)), testing::IsEmpty());
}

TEST_F(Playing, APersonsSwingMenuSetsHowTheBatterSwings)
{
    giveTo(Visitors, Controller::joystick(0).code, ControlCode::Advanced);
    game.block(Visitors).control.running = ControlCode::Computer;
    play([](Script& player) {
        const auto setPad = [](Vec2 stick, std::uint32_t buttons) { holdPad(0, stick, buttons); };
        const auto tick = [&] {
            if (Script::findWindow(" Update").child(1016))
                player.press(Key::Enter);
            player.runFor(MsPerTick);
        };
        // The stick's direction with the first button, as the standard map has them.
        const struct {
            Vec2 stick;
            SwingMode mode;
        } cases[] = {{{0, -1}, SwingMode::Power},
                     {{-1, 0}, SwingMode::Contact},
                     {{0, 1}, SwingMode::Bunt},
                     {{0, 0}, SwingMode::Normal}};
        for (const auto& [stick, mode] : cases) {
            // Every other menu of his takes its first choice.
            for (int ticks = 0;; ++ticks) {
                const bool isHisTurn = theBpi.isOn() && theScoreboard.battingTeam() == Visitors;
                if (isHisTurn && theOffence.prompt() == Offence::Prompt::Swing)
                    break;
                const bool isAsked = isHisTurn && theOffence.prompt() != Offence::Prompt::None;
                setPad({}, isAsked && ticks % 8 < 4 ? PadState::South : 0);
                tick();
                ASSERT_FALSE(theGame.isOver());
            }
            setPad({}, 0);
            tick();
            setPad(stick, 0);
            tick();
            setPad(stick, PadState::South);
            tick();
            setPad({}, 0);
            tick();
            EXPECT_EQ(theOffence.batter().swing().mode, mode) << stick.x << "," << stick.y;
        }
        exitStadium(player);
    });
}

/// Enter three times, four tenths of a second apart: the pitch, its place, and the throw, which the pitcher makes once
/// he has come set.
TEST_F(Playing, APitchersKeysAreAllTakenHoweverQuicklyTheyCome)
{
    giveTo(HomeTeam, Controller::KeyboardRight, ControlCode::Standard);
    play([](Script& player) {
        for (int pitch = 0; pitch < 3; ++pitch) {
            player.waitUntil(
                [] {
                    const bool isAsked = theBpi.isOn() && theDefence.prompt() == Defence::Prompt::Pitch;
                    return isAsked && Script::findWindow("JS_Menu");
                },
                "the pitch menu", AllDay);
            for (int key = 0; key < 3; ++key) {
                player.press(Key::Enter);
                player.runFor(400);
            }
            player.waitUntil([] { return theDefence.pitchUnderway(); }, "the pitch", 10'000);
        }
        exitStadium(player);
    });
}

TEST_F(Playing, AThrowAskedForWhileTheFielderGathersTheBallIsMadeWhenHeCan)
{
    giveTo(HomeTeam, Controller::joystick(0).code, ControlCode::Standard);
    play([](Script& player) {
        // He pitches the plain pitch, until one of his infielders takes a batted ball and is still gathering it.
        const Fielder* gatherer = nullptr;
        for (int tick = 0; !gatherer; ++tick) {
            ASSERT_FALSE(theGame.isOver());
            if (Script::findWindow(" Update").child(1016))
                player.press(Key::Enter);
            const bool isAsked = theBpi.isOn() && theDefence.prompt() != Defence::Prompt::None;
            holdPad(0, {}, isAsked && tick % 8 < 4 ? PadState::South : 0);
            player.runFor(MsPerTick);
            const Fielder* holder = theArcade.isOn() && theBall.isBattedBall() ? theBall.holder() : nullptr;
            if (holder && holder->isInfielder() && holder->slot() != Slot1B && holder->isSelected() &&
                !holder->isReadyOrRunning() && !theScoreboard.isSideOut())
                gatherer = holder;
        }

        // A quick press, let go before he has the ball in his throwing hand.
        const Base base = gatherer->slot() == Slot3B ? SecondBase : ThirdBase;
        holdPad(0, base == ThirdBase ? Vec2{-1, 0} : Vec2{0, -1}, PadState::South);
        player.runFor(TicksPerFrame * MsPerTick);
        ASSERT_FALSE(gatherer->isReadyOrRunning()) << "the press is to come while he gathers the ball";
        holdPad(0, {});
        player.waitUntil([] { return theBall.isLoose(); }, "the throw", 3000);
        EXPECT_EQ(theThrow.current().receiver, &Throw::receiverFor(base));
        exitStadium(player);
    });
}

TEST_F(Playing, RainFallsDelaysTheGameAndStops)
{
    game.data().weather = {.windSpeed = 10,
                           .sky = league::Sky::RainPossible,
                           .temperature = 60,
                           .rainKind = 7,
                           .rainStart = 0,
                           .rainLength = 5,
                           .delayCount = 1,
                           .delayTimes = {3},
                           .delayMinutes = {35}};
    play([](Script& player) {
        player.waitUntil([] { return thePrecipitation.dropCount() == 1650 && theBpi.isOn(); }, "a downpour", AllDay);
        player.screenshot(support::previewPath("game/rain"));
        player.waitUntil([] { return thePrecipitation.dropCount() == 0; }, "the end of the rain", AllDay);
        EXPECT_GE(theScoreboard.outsPlayed(), 5);
        exitStadium(player);
    });
    EXPECT_THAT(support::readText("game.txt"), testing::ContainsRegex("[Rr]ain.*35"));
}

TEST_F(Playing, RainThickensBetweenThePitchesAndKeepsItsLevelThroughABallInPlay)
{
    game.data().weather = {
        .sky = league::Sky::RainPossible, .temperature = 60, .rainKind = 3, .rainStart = 0, .rainLength = 255};
    const auto level = [] {
        engine::MemBuf snapshot;
        std::int32_t density = 0;
        std::int16_t level = 0;
        snapshot.allocate(6);
        thePrecipitation.writeSnapshot(snapshot);
        snapshot.rewind();
        snapshot.get(density, level);
        return level;
    };
    // Looked at whenever the game waits, between the pitches and during the plays.
    struct Count {
        int looks = 0;
        int rises = 0;
    } pitching, inPlay;
    play([&](Script& player) {
        int plays = 0;
        bool wasInPlay = false;
        int last = level();
        player.waitUntil(
            [&] {
                const bool isInPlay = theArcade.isOn();
                const int now = level();
                if (isInPlay == wasInPlay) {
                    Count& count = isInPlay ? inPlay : pitching;
                    ++count.looks;
                    count.rises += now > last;
                }
                plays += wasInPlay && !isInPlay;
                wasInPlay = isInPlay;
                last = now;
                return plays == 3;
            },
            "three balls in play", AllDay);
        exitStadium(player);
    });
    EXPECT_GT(pitching.rises, 0);
    EXPECT_GT(inPlay.looks, 0);
    EXPECT_EQ(inPlay.rises, 0);
}

/// Leaves previews/rain.png: each kind of rain at its full intensity, a row each from a sprinkle down, in the broadcast
/// view and in live play.
TEST_F(Playing, RainIsSeenAtEachIntensityInBothViews)
{
    constexpr int Kinds = 7;
    constexpr int Downpour = 6;
    game.data().weather = {.windDirection = league::WindDirection::LeftToRight,
                           .windSpeed = 8,
                           .sky = league::Sky::RainPossible,
                           .temperature = 58,
                           .rainKind = Downpour,
                           .rainStart = 0,
                           .rainLength = 255};
    std::vector<platform::Image> pictures(2 * Kinds);
    play([&](Script& player) {
        const platform::Window view = player.waitForWindow("outs");
        player.waitUntil([] { return thePrecipitation.dropCount() == 1600; }, "a downpour", AllDay);
        // As a replay frame would have it, so that the drops fall on from where they are.
        const auto pour = [&](int kind, bool inLivePlay) {
            player.waitUntil([&] { return inLivePlay ? theArcade.isOn() : theBpi.isOn(); }, "the view", AllDay);
            engine::MemBuf snapshot;
            ASSERT_TRUE(snapshot.allocate(6) && snapshot.put(std::int32_t{400 + 200 * kind}, std::int16_t{1600}));
            snapshot.rewind();
            ASSERT_TRUE(thePrecipitation.readSnapshot(snapshot));
            player.runFor(100);
            EXPECT_EQ(thePrecipitation.dropCount(), 400 + 200 * kind);
            pictures[2 * kind + inLivePlay] =
                platform::headless::screenshot().cropped(platform::Rect::at(view.toScreen({}), view.clientSize()));
        };
        for (int kind = 0; kind < Kinds; ++kind) {
            pour(kind, false);
            pour(kind, true);
        }
        exitStadium(player);
    });
    EXPECT_TRUE(support::tiled(pictures, 2).savePng(support::previewPath("rain")));
}

/// No menu shows while the ball is in play, and the man who gets the ball holds it deep until the person throws: the
/// caption says which keys throw, and goes back to the score once he has.
TEST_F(Playing, APersonWhoseManHoldsTheBallIsToldWhichKeysThrow)
{
    giveTo(HomeTeam, Controller::KeyboardRight, ControlCode::Standard);
    game.block(HomeTeam).control.pitching = ControlCode::Basic;
    play([](Script& player) {
        // He pitches the plain pitch, and the batter's first swing sends a fly deep into left, which he lets drop.
        pitchUntilTheBatterHits(player, [] {
            theSituation.ball = {.position = {0, feet(1), feet(3)},
                                 .direction = {angleFromDegrees(32), 0, angleFromDegrees(22)},
                                 .speed = 98 * 44 / 10,
                                 .spin = {1200, 0, 0}};
        });
        const auto caption = [] { return std::string(theMainWindow.window().text()); };
        player.waitUntil([] { return theFieldTeam.fielder(SlotLF).hasBall(); }, "the left fielder's pick-up", 60000);
        player.runFor(2000);
        EXPECT_EQ(caption(), "Throw: Right+Enter 1st, Up+Enter 2nd, Left+Enter 3rd, Down+Enter home; / cut-off man");
        ASSERT_TRUE(theFieldTeam.fielder(SlotLF).hasBall()) << "he waits for the throw";

        player.press(Key::Slash);
        player.waitUntil([] { return !theFieldTeam.fielder(SlotLF).hasBall(); }, "the throw", 3000);
        player.runFor(MsPerTick * 2);
        EXPECT_THAT(caption(), testing::Not(testing::StartsWith("Throw:")));
        EXPECT_THAT(caption(), testing::HasSubstr("on base"));
        exitStadium(player);
    });
}

/// Enter goes down for the pitch while no menu is open, and comes up once the fielders' menu has taken the keys: the
/// game must not think it held for ever, or the play, which waits while a person holds a button, would never end.
TEST_F(Playing, APlayEndsOnceThePersonLetsGoOfAKeyThatHePressedBeforeIt)
{
    giveTo(HomeTeam, Controller::KeyboardRight, ControlCode::Standard);
    game.block(HomeTeam).control.pitching = ControlCode::Basic;
    play([](Script& player) {
        theRealism.setSmartThrow(HomeTeam, true);
        // He pitches the plain pitch, and the batter's first swing sends a slow grounder back to the mound, with men on
        // first and third.
        pitchUntilTheBatterHits(player, [&] {
            theSituation.ball = {.position = {0, feet(1), feet(3)},
                                 .direction = {angleFromDegrees(-2), 0, angleFromDegrees(2)},
                                 .speed = 30 * 44 / 10};
            for (const Base base : {FirstBase, ThirdBase}) {
                const RunnerSlot slot = runnerSlotOn(base);
                theSituation.ids.runners[slot] = wrap16(battingRoster().batter(8 - base).id());
                theSituation.runnerPositions[slot] = {
                    BasePoint(base) + Vec2::polar(feet(8), Runner::headingToBase(nextBase(base))), 0};
            }
            player.keyDown(Key::Enter);
        });
        player.waitUntil([] { return theFieldTeam.isSelectedHolding(); }, "the pitcher's pick-up", 10000);
        player.keyUp(Key::Enter);
        ASSERT_TRUE(theFieldTeam.fielder(SlotP).hasBall());
        ASSERT_FALSE(theFieldTeam.fielder(SlotP).isDeep());

        player.waitUntil([] { return !theArcade.isOn(); }, "the end of the play", 20000);
        exitStadium(player);
    });
}
