/*
 * Runs the nine fielders as one team through a play. startPlay clears what the last play left, and
 * tick then settles who chases the ball and what the actions are before it updates each man, so
 * that all of them act on this tick's decisions. The fielders must have been created before either
 * is called. Frames and players are saved and loaded in slot order, with no marks between them, so
 * each load must mirror its save.
 */
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"

#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/Catcher.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/state/GameSet.h"

#include <algorithm>

namespace ballpark {

FieldTeam theFieldTeam;

FieldTeam::FieldTeam() : pitcherRecovery_(theLiveTicks) {}
FieldTeam::~FieldTeam() = default;

void FieldTeam::createFielders()
{
    logicTable_.load();
    // The catcher's slot must hold a Catcher, because catcher() casts to one without a check.
    for (const FielderSlot slot : AllFielders)
        fielders_[slot] = slot == SlotC ? std::make_unique<Catcher>() : std::make_unique<Fielder>(slot);
}

void FieldTeam::loadTuning()
{
    for (const FielderSlot slot : AllFielders) {
        const Position position = positionOf(slot);
        tuning_[slot] = {
            .catchChanceAdjust = PlayBalance::value(Tune::catchChancePitcherAdjust, position),
            .goodThrowChance = PlayBalance::value(Tune::goodThrowChancePitcher, position),
            .delayBase = PlayBalance::value(Tune::delayBasePitcher, position),
            .delaySkillPercent = PlayBalance::value(Tune::delayFAPctPitcher, position),
        };
    }
}

Catcher& FieldTeam::catcher() const
{
    return static_cast<Catcher&>(fielder(SlotC));
}

Fielder* FieldTeam::fielderWithLogic(LogicCode logic) const
{
    // If several men share the code, the one in the lowest slot is found.
    const auto found = std::ranges::find(fielders_, logic, &Fielder::logic);
    return found == fielders_.end() ? nullptr : found->get();
}

Fielder* FieldTeam::fielderWithAction(ActionCode action) const
{
    const auto found = std::ranges::find(fielders_, action, &Fielder::action);
    return found == fielders_.end() ? nullptr : found->get();
}

Fielder& FieldTeam::nearestFielder(Vec2 point, const Fielder* excluded) const
{
    return **std::ranges::min_element(fielders_, {}, [&](const auto& fielder) {
        // The excluded man counts as the furthest away, so anyone nearer than that beats him. With
        // null nobody is left out.
        return fielder.get() == excluded ? INT32_MAX : fielder->distanceTo(point);
    });
}

bool FieldTeam::isCatchableFly() const
{
    return couldBeCaught() && theBall.isLive() && !theBall.hasLanded() && !theBall.hasLeftField();
}

void FieldTeam::startPlay()
{
    constexpr int FollowThroughTicks = 60;
    play_ = {};
    pitcherRecovery_.start(FollowThroughTicks);
    ticksToRechoice_ = -1;
    theThrow.resetForPlay();
    setDevices();
    clearSelection();
    for (const auto& fielder : fielders_)
        fielder->setUp();
}

void FieldTeam::tick()
{
    if (!isOn())
        return;
    // Minus one means that no new choice of chaser is due. A count of 2 goes to 1, then to 0,
    // where the choice is made, then to -1, where it rests. A ball that is held or played cancels
    // it.
    if (theBall.isHeld() || theBall.wasPlayed())
        ticksToRechoice_ = -1;
    else if (ticksToRechoice_ >= 0)
        --ticksToRechoice_;
    updateChaser(ticksToRechoice_ == 0);

    if (theScoreboard.isSideOut())
        allToDugout();
    else if (theBall.isLoose() && theBall.flight().isAtExitStep())
        settleActions();

    // The flag makes this happen once a play, as the timer stays expired.
    if (play_.isPitcherRecovering && pitcherRecovery_.expired()) {
        play_.isPitcherRecovering = false;
        pitcher().setSpeedPercent(Fielder::FieldingSpeedPercent);
    }
    for (const auto& fielder : fielders_)
        fielder->update();
}

void FieldTeam::settleActions()
{
    const bool isAllDone = isPlayOver() || thePlayResult.batterHitByPitch() || theBall.hasLeftField();
    const bool isQuiet = !theRunnerTeam.anyAdvancing();
    // When all is done everybody gets ready. Otherwise each man goes back to his logic, except
    // that one who is already ready stays so while no runner is advancing.
    for (const auto& fielder : fielders_)
        fielder->setAction(isAllDone || (isQuiet && fielder->action() == GET_READY) ? GET_READY : DO_LOGIC);
}

bool FieldTeam::isPlayOver() const
{
    const Fielder* holder = theBall.holder();
    // A holder deep in the field keeps the play alive, unless the side is out.
    if (theRunnerTeam.anyOtherRunning() || (holder && holder->isDeep() && !theScoreboard.isSideOut()))
        return false;
    if (!theGameSet.isSimMode() && theRunnerTeam.anyBasesToGo())
        return false;
    if (theBall.hasLeftField() || theBall.isFoul())
        return true;
    // The play also waits while the selected man is deep or the user is still pressing something.
    if (const Fielder* selected = selectedFielder()) {
        if (selected->isDeep() || input().directionBits() != 0 || input().button16() || input().button32())
            return false;
    }
    // A loose ball that is no longer live, such as a throw that got away, keeps the play going for
    // as long as somebody is fielding it.
    return theBall.isHeld() || (theBall.hasLanded() && (theBall.isLive() || !fielderWithAction(FIELD_BALL)));
}

void FieldTeam::pullInsideWalls()
{
    const auto inward = [](int coordinate) { return coordinate > 0 ? -feet(5) : feet(5); };
    for (const auto& fielder : fielders_) {
        if (!fielder || !fielder->isVisible())
            continue;
        Vec2 place = fielder->point();
        // Each pass moves him five feet along both axes towards the origin. A coordinate near zero
        // swings to and fro within five feet of it, so the ten-foot limit is what ends the loop if
        // no place passes the wall test.
        while (place.approxLength() > feet(10) && !theStadiumModel.insideWalls(place))
            place += {inward(place.x), inward(place.y)};
        fielder->anim().setGroundPosition(place);
        // His pursuit was worked out from the place he has just been moved from.
        if (fielder->action() == FIELD_BALL)
            fielder->resetPursuit();
    }
}

void FieldTeam::pushDrawables(ActorList& actors) const
{
    for (const auto& fielder : fielders_)
        fielder->pushOnto(actors);
}

bool FieldTeam::saveFrame(MemBuf& stream) const
{
    // The first failure stops the writing, and the stream is then left with part of a frame.
    return stream.put(storedSlot(selected_)) &&
           std::ranges::all_of(fielders_, [&](const auto& fielder) { return fielder->saveFrame(stream); });
}

bool FieldTeam::loadFrame(MemBuf& stream)
{
    std::int32_t stored = 0;
    if (!stream.get(stored))
        return false;
    selected_ = slotFromStored(stored);
    return std::ranges::all_of(fielders_, [&](const auto& fielder) { return fielder->loadFrame(stream); });
}

bool FieldTeam::savePlayers(MemBuf& stream) const
{
    return std::ranges::all_of(fielders_, [&](const auto& fielder) { return fielder->save(stream); });
}

bool FieldTeam::loadPlayers(MemBuf& stream)
{
    // The side is not read from the stream here, so the scoreboard must already show the right
    // fielding team.
    const Side side = theScoreboard.fieldingTeam();
    return std::ranges::all_of(fielders_, [&](const auto& fielder) { return fielder->load(stream, side); });
}

} // namespace ballpark
