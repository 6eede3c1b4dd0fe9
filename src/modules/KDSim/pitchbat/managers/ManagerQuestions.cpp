/*
 * Turns the rosters' suggestions into changes of players. Each public propose method leaves at
 * once unless takesAdvice allows it; a candidate from the side's roster is then worded as a
 * question for ask, and a yes sends the change through Game::sendSubstitution. ask keeps answers
 * by their place in the order of questions, so a pitch that is played again must raise the same
 * questions in the same order after rewind. demandForcedSubstitution stands apart: it shows
 * messages and changes nobody.
 */
#include "modules/KDSim/pitchbat/managers/ManagerQuestions.h"

#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdateMessage.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

#include <fmt/core.h>

namespace ballpark {
namespace {

/// Up the middle first, where a glove matters most.
constexpr Position DefensiveOrder[] = {PosC, PosSS, Pos2B, PosCF, Pos3B, PosRF, PosLF, Pos1B};
// Unlike the order above, this takes in the pitcher and the designated hitter, who can be hurt
// too.
constexpr Position PlayingPositions[] = {PosP, PosC, Pos1B, Pos2B, Pos3B, PosSS, PosLF, PosCF, PosRF, PosDH};
constexpr int CannotGoOn = 100;
// Sent as the man going in, it empties a bullpen slot.
constexpr int Nobody = -1;

ControlLevel managingLevel(Side side)
{
    return theRealism.controlLevel(side, Role::Managing);
}

// A side on Advanced gets no proposals. For the other levels isAccepted says yes by itself or, on
// Standard, asks.
bool takesAdvice(Side side)
{
    return managingLevel(side) != ControlLevel::Advanced && !theGameSet.isBattingPractice();
}

GameUpdateMessage::Button showMessage(Side side, unsigned buttons, std::string_view text)
{
    return GameUpdateMessage::show(side, PlayerInput(theRealism.humanControl(side)), buttons, text);
}

/// The other machine sends a remote side's changes.
bool isAccepted(Side side, std::string_view text)
{
    if (managingLevel(side) != ControlLevel::Standard)
        return true;
    // The no for a remote side keeps this machine from making a change that the other one sends.
    // Any result but Cancel is a yes.
    return !theGame.isRemoteTeam(side) &&
           showMessage(side, GameUpdateMessage::Accept | GameUpdateMessage::Cancel, text) != GameUpdateMessage::Cancel;
}

void substitute(Side side, const RosterEntry& in, const RosterEntry& out)
{
    Game::sendSubstitution(side, in.id(), out.id());
}

/// "Smith(SS)".
std::string withPosition(const RosterEntry& entry)
{
    return fmt::format("{}({})", entry.lastName(), entry.status.positionName());
}

// Follows the vacancy along the chain. For shortstop, with the second baseman and then a bench man
// as movers, the second baseman moves to short, the bench man comes in at second and the old
// shortstop leaves. Without the bench man, the old shortstop takes second himself. It reads each
// man's present position, so it must run before the changes are sent.
std::string describe(const DefensiveMove& move, Position position)
{
    std::string text = "Defensive Substitution\r\n";
    std::string_view vacant = positionName(position);
    for (const RosterEntry* mover : move.movers) {
        if (!mover->isPresent())
            break;
        if (!mover->status.isPlaying()) {
            return text + fmt::format("  {} in at {}.\r\n  {} is coming out.\r\n", mover->lastName(), vacant,
                                      withPosition(*move.out));
        }
        text += fmt::format("  {} moves to {}.\r\n", withPosition(*mover), vacant);
        vacant = mover->status.positionName();
    }
    return text + fmt::format("  {} moves to {}.\r\n", withPosition(*move.out), vacant);
}

const RosterEntry& findPinchHitter(const TeamRoster& roster)
{
    // The first mode with a candidate wins, so a man to hit for the pitcher comes before one for a
    // hit or for runs.
    for (const PinchHitMode mode : {PinchHitMode::ForPitcher, PinchHitMode::ForHit, PinchHitMode::ForRuns}) {
        if (mode == PinchHitMode::ForPitcher && !roster.pitcherIsUp())
            continue;
        if (const RosterEntry& hitter = roster.checkPinchHit(mode); hitter.isPresent())
            return hitter;
    }
    return RosterEntry::empty();
}

} // namespace

bool ManagerQuestions::ask(Side side, std::string_view text)
{
    // Only a simulated game runs past the end, and it never looks back.
    if (place_ == Capacity)
        return theBpi.isNormalPlay() && isAccepted(side, text);
    // On a replay the stored answer is used and nobody is asked. The place moves on for a no as
    // well, or later answers would go to the wrong questions.
    if (theBpi.isNormalPlay())
        answers_[place_] = isAccepted(side, text);
    return answers_[place_++];
}

void ManagerQuestions::proposeDefensiveSubs(Side side)
{
    if (!takesAdvice(side))
        return;
    for (const Position position : DefensiveOrder) {
        const std::optional<DefensiveMove> move = theRosters[side].checkDefensiveSub(position, false);
        if (!move || !ask(side, describe(*move, position)))
            continue;
        // The man who is going changes places with each mover in turn, until one from the bench replaces him.
        for (const RosterEntry* mover : move->movers) {
            if (mover->isPresent())
                substitute(side, *mover, *move->out);
        }
    }
}

void ManagerQuestions::proposePitchingChanges(Side side)
{
    if (!takesAdvice(side))
        return;
    TeamRoster& roster = theRosters[side];

    const RosterEntry& cold = roster.checkRelief(false);
    // The test for a reliever comes first because each call of ask can use up a place, even when
    // the answer is no.
    if (cold.isPresent() && ask(side, fmt::format("Warm-up Reliever\r\n  {} should warm up.", cold.lastName())))
        Game::sendSubstitution(side, cold.id(), ToBullpenSlot0);

    proposeRelief(side);

    for (int slot = 0; slot < TeamRoster::BullpenSlots; ++slot) {
        const RosterEntry& warm = roster.takeReadyNotice(slot);
        if (warm.isPresent() && ask(side, fmt::format("Bullpen advice\r\n  {} should sit down.", warm.lastName())))
            Game::sendSubstitution(side, Nobody, slot == 0 ? ToBullpenSlot0 : ToBullpenSlot1);
    }
}

void ManagerQuestions::proposeRelief(Side side)
{
    const TeamRoster& roster = theRosters[side];
    const RosterEntry& reliever = roster.readyReliever();
    if (!reliever.isPresent())
        return;
    const RosterEntry& pitcher = roster.pitcher();
    const std::string relief = fmt::format("  {} relieving {}.", reliever.lastName(), pitcher.lastName());

    // In a tight game a double switch is for the glove, and in one that is slipping away for the bat.
    std::optional<Replacement> fielders;
    // A side that is level or ahead gets the plain change unless the game is close and late. When
    // it is both close and trailing, the glove decides.
    if (isCloseAndLate() || theScoreboard.lead(side) < 0)
        fielders = roster.checkDoubleSwitch(!isCloseAndLate(), reliever);

    if (!fielders) {
        if (ask(side, "Relief Pitcher\r\n" + relief))
            substitute(side, reliever, pitcher);
    } else if (ask(side, fmt::format("Double Switch\r\n{}\r\n  {} going in for {}.", relief, fielders->in->lastName(),
                                     fielders->out->lastName()))) {
        // The reliever takes the fielder's place, the new fielder takes the pitcher's, and then
        // the two trade positions. The reliever ends up pitching from the old fielder's batting
        // spot, and the new fielder bats in the pitcher's.
        substitute(side, reliever, *fielders->out);
        substitute(side, *fielders->in, pitcher);
        substitute(side, reliever, *fielders->in);
    }
}

void ManagerQuestions::proposePinchPlayers(Side side)
{
    if (!takesAdvice(side))
        return;
    // Read before the pinch hitter is sent in, since that change can alter who is up.
    const bool pitcherWasUp = theRosters[side].pitcherIsUp();
    const bool wasHitFor = proposePinchHitter(side);

    // The argument is true only when somebody hit for the pitcher, whose place on the mound then
    // needs filling.
    const RosterEntry& reliever = theRosters[side].checkRelief(pitcherWasUp && wasHitFor);
    if (reliever.isPresent() && ask(side, fmt::format("Warm-up Reliever\r\n  Warming up {}.", reliever.lastName())))
        Game::sendSubstitution(side, reliever.id(), ToBullpenSlot0);

    for (const Base base : {ThirdBase, SecondBase, FirstBase})
        proposePinchRunner(side, base);
}

bool ManagerQuestions::proposePinchHitter(Side side)
{
    const RosterEntry& batter = theRosters[side].batter();
    const RosterEntry& hitter = findPinchHitter(theRosters[side]);
    if (!hitter.isPresent() ||
        !ask(side, fmt::format("Pinch Hit\r\n  {} in for {}.", hitter.lastName(), withPosition(batter))))
        return false;
    substitute(side, hitter, batter);
    return true;
}

void ManagerQuestions::proposePinchRunner(Side side, Base base)
{
    constexpr std::string_view BaseNames[] = {"first", "second", "third"};
    const RosterEntry& runner = theRosters[side].entryInSlot(runnerSlotOn(base));
    if (!runner.isPresent())
        return;
    const RosterEntry& faster = theRosters[side].checkPinchRun(runnerSlotOn(base));
    if (faster.isPresent() && ask(side, fmt::format("Pinch Run\r\n  {} in for {} at {}.", faster.lastName(),
                                                    withPosition(runner), BaseNames[base])))
        substitute(side, faster, runner);
}

bool ManagerQuestions::proposeInjuryReplacements(Side side)
{
    if (!takesAdvice(side))
        return false;
    bool hasReplaced = false;
    for (const Position position : PlayingPositions) {
        const std::optional<Replacement> change = theRosters[side].findInjuryReplacement(position);
        if (!change)
            continue;
        const RosterEntry& injured = *change->out;
        if (ask(side, fmt::format("Injured Player\r\n  {} is injured (Severity = {}%).\r\n  {} in at {}.\r\n",
                                  withPosition(injured), injured.status.injurySeverity, change->in->lastName(),
                                  injured.status.positionName()))) {
            // The question is worded before this, while the injured man still has his position.
            substitute(side, *change->in, injured);
            hasReplaced = true;
        }
    }
    return hasReplaced;
}

bool demandForcedSubstitution(Side side)
{
    const TeamRoster& roster = theRosters[side];
    // This takes in Advanced, which takesAdvice leaves out: a person who gets no proposals must
    // still be told.
    if (managingLevel(side) < ControlLevel::Standard || !roster.needsForcedSub())
        return false;
    for (const Position position : PlayingPositions) {
        const RosterEntry& entry = roster.atPosition(position);
        // A severity of 99 gets no message. The result rests on needsForcedSub and not on whether
        // anybody is named here.
        if (entry.status.injurySeverity == CannotGoOn) {
            showMessage(side, GameUpdateMessage::Ok,
                        fmt::format("{} {} is out of the game.\r\nYou must substitute for him.", entry.player.firstName,
                                    entry.lastName()));
        }
    }
    return true;
}

} // namespace ballpark
