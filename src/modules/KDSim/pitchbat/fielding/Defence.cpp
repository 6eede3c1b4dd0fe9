/// Defence: its men, its manager's calls, and a person's commands.

#include "modules/KDSim/pitchbat/fielding/Defence.h"

#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Positioning.h"
#include "modules/KDSim/pitchbat/managers/Outlook.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>

namespace ballpark {

Defence theDefence;

namespace {

/// A menu of four: best or fastest first.
constexpr unsigned MenuDirections[] = {AimUp, AimLeft, AimRight, AimDown};

// Item 1 gives AimLeft, while -1 or 4 falls outside the table and gives AimMiddle.
unsigned menuDirection(int item)
{
    return item >= 0 && item < std::ssize(MenuDirections) ? MenuDirections[item] : unsigned{AimMiddle};
}

} // namespace

// The pitcher is kept apart from the other eight, and figures_ joins them again by slot, so that a
// loop over it reaches the whole side. Its pointers lead into this very object: a plain copy of a
// Defence would still point at the men of the first one.
Defence::Defence()
    : others_{FielderActor(Slot1B), FielderActor(Slot2B), FielderActor(Slot3B), FielderActor(SlotSS),
              FielderActor(SlotC),  FielderActor(SlotRF), FielderActor(SlotCF), FielderActor(SlotLF)},
      delay_(thePitchTicks)
{
    figures_[SlotP] = &pitcher_;
    for (FielderActor& fielder : others_)
        figures_[fielder.slot()] = &fielder;
}

void Defence::setup()
{
    playStraightAway();
    spots_.fill(theSituation.fielderPositions);
}

void Defence::resetForPitch()
{
    flight_.reset();
    prompt_ = Prompt::None;
    for (FielderActor* fielder : figures_)
        fielder->reset();
    // The side has to be known before the next two calls, since both the devices and the men are
    // looked up by side_.
    side_ = theScoreboard.fieldingTeam();
    setDevices(theBpi.isNormalPlay() ? theRealism.humanControl(side_) : NoHuman);
    placeFielders();
    questions_.rewind();
}

// Works on side_ as resetForPitch() left it. With both pitcher ids back at 0,
// pitcherChangedSinceVisit() is true again for a man who was visited in the last inning.
void Defence::newHalfInning()
{
    questions_.proposeDefensiveSubs(side_);
    for (FielderActor* fielder : figures_)
        fielder->setPosition(spots_[side_][fielder->slot()]);
    theSituation.fielderPositions = spots_[side_];
    visitedPitcher_ = announcedPitcher_ = 0;
}

void Defence::newBatter()
{
    // This also drops WalkConsidered, so that the manager weighs a walk afresh for the new man.
    clearOptions();
    isNewBatter_ = true;
    pitchesToBatter_ = 0;
    questions_.proposePitchingChanges(side_);
    theRosters[side_].assignPinchPlayers();
}

void Defence::newPitch()
{
    flight_.reset();
    for (FielderActor* fielder : figures_)
        fielder->prepareForPitch();
    questions_.proposeInjuryReplacements(side_);

    state_ = State::BeforePitch;
    hasPitchArrived_ = isThrowAsked_ = false;
    // Only the Asked bits go. An Open bit stays in normal play, and a dialog that has not ended
    // still holds up the pitch.
    requests_.clear(LineupAsked | VisitAsked | PositioningAsked);
    // A single bit left in requests_ makes every isBetween() test false, so outside normal play
    // all of them are dropped.
    if (!theBpi.isNormalPlay())
        requests_.zero();
    else if (level(Role::Pitching) == ControlLevel::Computer && !isComputer())
        requests_.set(ManagerMenu);

    decide();
    // decide() places the men only when it has positioned the defence, and it can return before
    // that, so they are placed here in any case.
    placeFielders();
}

ControlLevel Defence::level(Role role) const
{
    return theRealism.controlLevel(side_, role);
}

bool Defence::allFieldersReady() const
{
    return std::ranges::all_of(figures_, &FielderActor::isReady);
}

// The manager's calls.

void Defence::decide()
{
    if (theGameSet.isBattingPractice()) {
        clearOptions();
        return;
    }
    // A reversed hold lasts for one pitch, even at the advanced level, where the other calls are
    // left as the person set them.
    options_.clear(ReverseHold);
    if (level(Role::Managing) == ControlLevel::Advanced)
        return;

    const bool computerManages = level(Role::Managing) == ControlLevel::Computer;
    const Outlook game = theOffence.outlook();
    // These four are decided anew for each pitch. The walk calls are not among them and stand
    // until the options are cleared for the next batter.
    if (theBpi.isNormalPlay())
        options_.clear(FirstCharges | ThirdCharges | Pickoff | PitchOut);
    if (theBpi.isNormalPlay() || computerManages) {
        positionDefence(game);
        applySpots();
    }

    const auto charges = [&](Base corner, FielderSlot slot) {
        const int chance = chargeChance(game, corner, fielder(slot).fieldingRating());
        return theRandom.below(100) < PercentOf(chance, tuned(Tune::defManChargeChancePct));
    };
    if (charges(FirstBase, Slot1B))
        options_.set(FirstCharges);
    // A charge at third brings the first baseman in as well, whatever his own draw was. A charge
    // at first leaves the third baseman where he is.
    if (charges(ThirdBase, Slot3B))
        options_.set(FirstCharges | ThirdCharges);
    if (computerManages)
        decideForPitcher(game);
}

void Defence::decideForPitcher(const Outlook& game)
{
    if (theRandom.below(100) < pickoffChance(game, pitchesToBatter_))
        options_.set(Pickoff);
    if (theRandom.below(100) < pitchOutChance(game))
        options_.set(PitchOut);
    if (options_.test(WalkConsidered))
        return;

    // Marked before the chance is known, so even a chance of 0 settles the matter for this batter,
    // and later pitches do not draw again.
    options_.set(WalkConsidered);
    if (const int chance = pitchAroundChance(game); chance > 0) {
        // One draw serves both calls. If the chance is 40 and PercentOf() makes 10 of it, draws 0
        // to 9 walk him on purpose, 10 to 39 pitch around him, and 40 or more leave him alone.
        const int draw = theRandom.below(100);
        if (draw < PercentOf(chance, tuned(Tune::defManPitchAroundToIBBPct)))
            options_.set(IntentionalWalk);
        else if (draw < chance)
            options_.set(PitchAround);
    }
}

// In normal play the present calls are remembered and the assignment back changes nothing.
// Otherwise the remembered ones replace whatever decide() has just drawn.
void Defence::adoptOptions()
{
    if (theBpi.isNormalPlay())
        standingOptions_ = options_;
    options_ = standingOptions_;
    applyOptions();
}

void Defence::applyOptions()
{
    // The usual rule is to hold a runner on first when second is empty, and ReverseHold turns the
    // answer round. With a man on first alone, true != true gives no hold; with men on both, false
    // != true gives one.
    const bool usuallyHolds = theSituation.hasRunnerOn(FirstBase) && !theSituation.hasRunnerOn(SecondBase);
    figures_[Slot1B]->setHolding(usuallyHolds != options_.test(ReverseHold));
    // A pitchout and an intentional walk are the same request to the pitcher.
    if (signalsWalk())
        pitcher_.request(Pitcher::PitchOut);
}

// Who stands where.

void Defence::applySpots()
{
    spots_[side_] = theSituation.fielderPositions;
    placeFielders();
}

void Defence::placeFielders()
{
    const bool isPractice = theGameSet.isBattingPractice();
    for (FielderActor* fielder : figures_) {
        const FielderSlot slot = fielder->slot();
        // In batting practice only the pitcher and the catcher are given players and places.
        if (isPractice && slot != SlotP && slot != SlotC)
            continue;
        fielder->attachPlayer(theRosters[side_].atPosition(positionOf(slot)));
        fielder->setPosition(spots_[side_][slot]);
        // Read after attachPlayer(), so that the situation names the man who has just taken the
        // slot.
        theSituation.ids.fielders[slot] = fielder->playerId();
    }
    figures_[Slot1B]->setHolding(theSituation.hasRunnerOn(FirstBase) && theSituation.hasRunnerOn(SecondBase));
}

void Defence::storePositions()
{
    for (const FielderActor* fielder : figures_) {
        const FielderSlot slot = fielder->slot();
        theSituation.fielderPositions[slot] = spots_[side_][slot] = fielder->position();
        theSituation.ids.fielders[slot] = fielder->playerId();
    }
    // Comes after the loop and is handed only the situation, so spots_ keeps the places from
    // before the move, and the side returns to them for the next pitch.
    moveFieldersForPlay(theSituation, {.firstCharges = options_.test(FirstCharges),
                                       .thirdCharges = options_.test(ThirdCharges),
                                       .firstHolds = fielder(Slot1B).isHolding(),
                                       .batterBatsLeft = theOffence.batter().hitter().batsLeft()});
}

bool Defence::save(MemBuf& buffer) const
{
    return buffer.put(*this);
}

bool Defence::load(MemBuf& buffer)
{
    // A pickoff can come between a batter's stepping up and his first pitch, and the game is saved after it.
    isNewBatter_ = currentCount() == Count();
    return buffer.get(*this);
}

void Defence::transfer(Transfer& io)
{
    // isNewBatter_ is not carried, because load() works it out from the count.
    io(pitchesToBatter_, spots_, visitedPitcher_, options_, pitcher_);
}

// A person's commands.

bool Defence::take(Request request)
{
    return takeFlag(requests_, request);
}

void Defence::ask(unsigned requests)
{
    requests_.set(requests);
    prompt_ = Prompt::None;
}

void Defence::setOption(unsigned options)
{
    options_.set(options);
    prompt_ = Prompt::None;
}

void Defence::openManagerMenu()
{
    ask(ManagerMenu);
}

void Defence::closeManagerMenu()
{
    requests_.clear(ManagerMenu);
    prompt_ = Prompt::None;
}

void Defence::requestLineup()
{
    // The Asked bit is taken once by whoever opens the dialog. The Open bit outlives it and holds
    // up the pitch until clearLineupRequest().
    ask(LineupOpen | LineupAsked);
}

void Defence::requestVisitMound()
{
    // The test must come before visitedPitcher_ is updated, or it would never find a change. A
    // second request for the same pitcher asks for 0, which only closes the prompt.
    ask(pitcherChangedSinceVisit() ? VisitOpen | VisitAsked : 0);
    visitedPitcher_ = pitcher_.playerId();
}

void Defence::requestPositioning()
{
    ask(PositioningOpen | PositioningAsked);
}

void Defence::endPositioning()
{
    requests_.clear(PositioningOpen);
    applySpots();
}

bool Defence::pitcherChangedSinceVisit() const
{
    return pitcher_.playerId() != visitedPitcher_;
}

void Defence::pitchCommand(int slot)
{
    prompt_ = Prompt::None;
    // If the pitcher refuses the command, the state stays as it was and no calls are adopted.
    if (pitcher_.pitchCommand(menuDirection(slot))) {
        state_ = State::TypeChosen;
        adoptOptions();
    }
}

// Zones run from 0 to 17, and one table serves both rings. Zone 4 is (4 - 2) % 8 = 2, up and
// right, and being below 10 it is in the zone; zone 12 has the same index but lies outside it. Any
// other number closes the prompt and changes nothing else.
void Defence::locationCommand(int zone)
{
    constexpr int Middle = 0;
    constexpr int WideOfTheBatter = 1;
    constexpr int FirstAround = 2;
    constexpr unsigned Around[] = {AimUp,    AimUp | AimLeft,   AimUp | AimRight, AimLeft,
                                   AimRight, AimDown | AimLeft, AimDown,          AimDown | AimRight};
    constexpr int AroundCount = std::size(Around);

    prompt_ = Prompt::None;
    if (zone < Middle || zone >= FirstAround + 2 * AroundCount)
        return;
    if (zone < FirstAround)
        pitcher_.locationCommand(AimMiddle, zone == Middle);
    else
        pitcher_.locationCommand(Around[(zone - FirstAround) % AroundCount], zone < FirstAround + AroundCount);
    if (zone == WideOfTheBatter)
        options_.set(PitchOut);
    state_ = State::LocationChosen;
}

void Defence::effortCommand(int speed)
{
    prompt_ = Prompt::None;
    if (pitcher_.effortCommand(menuDirection(speed)))
        deliver();
}

void Defence::pickoffCommand(Base base)
{
    prompt_ = Prompt::None;
    if (!theOffence.runnerOn(base))
        return;
    // decideForPitcher() passes this count to pickoffChance(), so after a throw over it is weighed
    // from 0 again.
    pitchesToBatter_ = 0;
    throwOver(base);
}

} // namespace ballpark
