/// Changing who is in the game, and telling the situation, the books and the spectators of it.

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/RosterLogs.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/Situation.h"

#include <fmt/format.h>

#include <algorithm>

namespace ballpark {

using league::SubstitutionKind;

/// A substitution, as things stood before it was made.
struct TeamRoster::Change {
    // Indexes into the roster, not player ids.
    int in = None;
    int out = None;
    // Places in the batting order; None for a man who does not bat.
    int inSlot = None;
    int outSlot = None;
    /// Where they played: in the field, as PosDH, or NoPosition.
    Position inPlace = NoPosition;
    Position outPlace = NoPosition;
    SubstitutionKind kind = SubstitutionKind::Defensive;
    /// Both were in the game already.
    bool isExchange = false;
    /// A remote opponent sets his lineup in the park, and those whom he leaves out may still play.
    bool isBeforeGame = false;

    bool isPinch() const { return kind == SubstitutionKind::PinchHitter || kind == SubstitutionKind::PinchRunner; }
};

namespace {

bool isBeforeFirstPitch()
{
    return theScoreboard.outsPlayed() == 0 && theScoreboard.balls() == 0 && theScoreboard.strikes() == 0;
}

bool isOnBase(int playerId)
{
    // Slots before FromFirstSlot are skipped, so a man found only there is not on base.
    const std::span onBases = std::span(theSituation.ids.runners).subspan(FromFirstSlot);
    return std::ranges::find(onBases, playerId) != onBases.end();
}

} // namespace

// Checks the move, records how things stood, changes the lineup and then reports. The order
// matters: Change must be taken while the old places and slots can still be looked up, the earned
// runs must be told while positions_ still names the old pitcher, and the fielders' ids and the
// report need the new places. A refused move changes nothing, nor does a player put in for
// himself.
void TeamRoster::makeSubstitution(int idIn, int idOut)
{
    const int in = indexOf(idIn);
    const int out = indexOf(idOut);
    if (!isValidSubstitution(in, out) || in == out)
        return;

    const Change change = describeChange(in, out);
    // After an injury or the rain, a reliever may take all the time that he needs.
    const bool warmsUpAtLeisure =
        change.outPlace == PosP &&
        (entries_[out].status.flags.test(PlayerStatus::InjuredOnPitch) || noPitchSinceRainDelay_);

    leaveBullpenSlot(in);
    tellEarnedRuns(change);
    entries_[out].status.flags.clear(PlayerStatus::AwaitsPosition);
    // Only a pinch player from outside the game waits for a place; in an exchange both have
    // theirs.
    entries_[in].status.flags.setTo(PlayerStatus::AwaitsPosition, change.isPinch() && !change.isExchange);
    if (change.isExchange)
        exchangePlayers(change);
    else
        bringIn(change);
    if (warmsUpAtLeisure || change.isBeforeGame)
        makeWarm(in);
    entries_[in].status.flags.clear(PlayerStatus::NewlyWarm);

    refreshFielderIds();
    reportSubstitution(change);
}

// Presence is checked first, since later checks use the indexes directly. A man from outside the
// game needs to pass no more than these; if both are playing, isValidExchange decides.
bool TeamRoster::isValidSubstitution(int in, int out) const
{
    if (!entry(in).isPresent())
        return AssertionFailed("Substitute going in is not a valid player.");
    if (!entry(out).isPresent())
        return AssertionFailed("Player being substituted for is not a valid player.");
    if (!canEnter(ids_[in]))
        return AssertionFailed("Substitute going in is not eligible to play.");
    if (!entries_[out].status.isPlaying())
        return gameHost().isBattingPractice() ? false : AssertionFailed("Player being substituted for is not playing.");
    if (fieldPositionOf(positions_[PosDH]) != NoPosition)
        return AssertionFailed("DH has a defensive position.");
    return !entries_[in].status.isPlaying() || isValidExchange(in, out);
}

// With a DH the pitcher is the one man in the game without a batting slot, and without a DH nobody
// may lack one. Only the pitcher can take the DH's place.
bool TeamRoster::isValidExchange(int in, int out) const
{
    const int pitcher = positions_[PosP];
    if (out == positions_[PosDH])
        return in == pitcher || AssertionFailed("Current player cannot sub for DH.");
    if (battingSlotOf(out) == None && out != pitcher)
        return AssertionFailed("Player with no batting slot is not pitcher.");
    if (battingSlotOf(in) == None && in != pitcher)
        return AssertionFailed("Player with no batting order is not pitcher.");
    if ((battingSlotOf(in) == None || battingSlotOf(out) == None) && positions_[PosDH] == None)
        return AssertionFailed("Pitcher is not in batting order and there is no DH.");
    return true;
}

TeamRoster::Change TeamRoster::describeChange(int in, int out) const
{
    Change change{in, out, battingSlotOf(in), battingSlotOf(out), placeOf(in), placeOf(out)};
    change.isExchange = entries_[in].status.isPlaying();
    change.isBeforeGame = gameHost().isRemotePlay() && isBeforeFirstPitch();

    // True when the man coming in gains a turn at bat: a newcomer for a batter, or a pitcher who
    // takes over from the DH. A pitcher who trades places with a fielder is not counted.
    const bool takesHisTurn =
        change.inSlot == None && change.outSlot != None && (!change.isExchange || change.outPlace == PosDH);
    // The pinch test comes before the mound test, so a pitcher who bats and is replaced while his
    // side is at bat gives way to a pinch player, not a reliever.
    if (takesHisTurn && side_ == theScoreboard.battingTeam() && !change.isBeforeGame)
        change.kind = isOnBase(ids_[out]) ? SubstitutionKind::PinchRunner : SubstitutionKind::PinchHitter;
    else if (change.outPlace == PosP)
        change.kind = SubstitutionKind::ReliefPitcher;
    return change;
}

// In each call the man who gives up his place comes before the one who takes it. If the pitcher is
// `in` and the second baseman `out`, the pitcher is named as leaving and the second baseman as
// arriving. An exchange for the DH is left out because removeDH tells of it itself.
void TeamRoster::tellEarnedRuns(const Change& change) const
{
    const int in = ids_[change.in];
    const int out = ids_[change.out];
    if (!change.isExchange) {
        theEarnedRuns.onSubstitution(side_, out, in);
    } else if (side_ == theScoreboard.fieldingTeam() && change.outPlace != PosDH) {
        // It matters only if one of the two leaves the mound, and that may be either.
        if (change.inPlace == PosP)
            theEarnedRuns.onSubstitution(side_, in, out);
        else if (change.inPlace == PosDH && change.outPlace != PosP)
            theEarnedRuns.onSubstitution(side_, idAt(positions_[PosP]), out);
        else
            theEarnedRuns.onSubstitution(side_, out, in);
    }
}

// Sorts the exchange by who pitches and who bats. isValidExchange has made sure that a man without
// a slot is the pitcher, and that there is then a DH.
void TeamRoster::exchangePlayers(const Change& change)
{
    // Kept now, because dhToMound empties that place.
    const int designatedHitter = positions_[PosDH];
    // `in` is the pitcher here, and takes over the DH's turn at bat.
    if (change.outPlace == PosDH) {
        removeDH();
    } else if (change.outPlace == PosP && change.inPlace == PosDH) {
        dhToMound();
    } else if (change.outSlot == None) {
        // A fielder cannot pitch while the DH bats for him, so the DH takes the field and the pitcher leaves.
        dhToMound();
        // By now the DH stands on the mound. If a third baseman is `in`, this swap puts him there
        // and the DH at third.
        swapPositions(change.in, change.inSlot, designatedHitter, battingSlotOf(designatedHitter));
    } else {
        // A DH reaches the field by way of the mound, which puts the old pitcher out; the swap
        // then gives him the place of `out`, who pitches. A pitcher without a slot takes the DH's
        // before he moves into the field.
        if (change.inPlace == PosDH)
            dhToMound();
        else if (change.inSlot == None)
            removeDH();
        swapPositions(change.in, change.inSlot, change.out, change.outSlot);
    }
}

void TeamRoster::swapPositions(int first, int firstSlot, int second, int secondSlot)
{
    // Both must have a place in the field, as it serves as an index. Afterwards fieldPositionOf
    // gives the new places, so status and log have to follow the swap.
    std::swap(positions_[fieldPositionOf(first)], positions_[fieldPositionOf(second)]);
    for (const auto& [index, slot] : {std::pair(first, firstSlot), std::pair(second, secondSlot)}) {
        entries_[index].status.position = fieldPositionOf(index);
        logTakingPosition(index, slot, fieldPositionOf(index), theSituation.runnersOn());
    }
}

void TeamRoster::bringIn(const Change& change)
{
    // The newcomer inherits every place and slot of the man he replaces, and his base if he is a
    // runner.
    replaceInRunnerSlots(change.in, change.out);
    std::ranges::replace(positions_, change.out, change.in);
    std::ranges::replace(battingOrder_, change.out, change.in);

    RosterEntry& man = entries_[change.in];
    man.status.role = GameRole::Playing;
    countReserve(man, -1);
    if (change.isPinch()) {
        // The status says PosPH or PosPR, while positions_ already holds the place he inherits;
        // assignPinchPlayers brings the two together later.
        man.status.position = change.kind == SubstitutionKind::PinchHitter ? PosPH : PosPR;
        logSubstitution(change.in, change.kind, change.outSlot, fieldPositionOf(change.in), theSituation.runnersOn());
    } else {
        man.status.position = change.outPlace;
        logTakingPosition(change.in, change.outSlot, fieldPositionOf(change.in), theSituation.runnersOn());
    }
    takeOut(change.out, change.isBeforeGame);
}

// Once removed he is no longer eligible. Before the game he goes back to the reserves instead,
// with his warm-up to do again, and his condition is updated after that reset.
void TeamRoster::takeOut(int index, bool isBeforeGame)
{
    RosterEntry& man = entries_[index];
    man.status.position = man.player.primaryPosition;
    man.status.role = GameRole::Removed;
    if (isBeforeGame) {
        man.status.role = man.reserveRole();
        man.status.warmupDone = 0;
        updateCondition(index);
        countReserve(man, 1);
    }
}

void TeamRoster::replaceInRunnerSlots(int in, int out) const
{
    if (side_ == theScoreboard.battingTeam())
        std::ranges::replace(theSituation.ids.runners, ids_[out], static_cast<std::int16_t>(ids_[in]));
}

/// A place that the situation leaves empty, as batting practice does most of them, stays so.
void TeamRoster::refreshFielderIds() const
{
    if (side_ != theScoreboard.fieldingTeam())
        return;
    for (const FielderSlot fielder : AllFielders) {
        std::int16_t& id = theSituation.ids.fielders[fielder];
        if (id != 0)
            id = static_cast<std::int16_t>(idAt(positions_[positionOf(fielder)]));
    }
}

// Ends the DH's game and gives his slot, and his base if he is on one, to the pitcher. If the DH
// has no slot or there is no pitcher, the place is emptied and nothing else happens.
void TeamRoster::removeDH()
{
    const int hitter = positions_[PosDH];
    const int pitcher = positions_[PosP];
    const int slot = battingSlotOf(hitter);
    positions_[PosDH] = None;
    if (slot == None || pitcher == None)
        return;

    // Asked before replaceInRunnerSlots, which puts the pitcher's id over the one looked for.
    const bool wasOnBase = side_ == theScoreboard.battingTeam() && isOnBase(ids_[hitter]);
    battingOrder_[slot] = pitcher;
    replaceInRunnerSlots(pitcher, hitter);
    logSubstitution(pitcher, wasOnBase ? SubstitutionKind::PinchRunner : SubstitutionKind::PinchHitter, slot, PosDH,
                    theSituation.runnersOn());
    theEarnedRuns.onSubstitution(side_, ids_[hitter], ids_[pitcher]);
    entries_[hitter].status.role = GameRole::Removed;
}

// The DH keeps his slot and becomes the pitcher, the old pitcher leaves the game for good, and the
// side no longer has a DH. If either is lacking, nothing changes.
void TeamRoster::dhToMound()
{
    const int hitter = positions_[PosDH];
    const int pitcher = positions_[PosP];
    if (hitter == None || pitcher == None)
        return;

    positions_[PosP] = hitter;
    positions_[PosDH] = None;
    refreshFielderIds();
    logTakingPosition(hitter, battingSlotOf(hitter), PosP, theSituation.runnersOn());
    theEarnedRuns.onSubstitution(side_, ids_[pitcher], ids_[hitter]);
    entries_[hitter].status.position = PosP;
    takeOut(pitcher, false);
}

// Gives each pinch player the place that he inherited in positions_. One who inherits the DH's is
// not logged, as he takes no place in the field.
void TeamRoster::assignPinchPlayers()
{
    for (int place = PosP; place <= PosDH; ++place) {
        const int index = positions_[place];
        const int slot = battingSlotOf(index);
        if (slot == None || !entries_[index].status.isPinchPlayer())
            continue;
        PlayerStatus& status = entries_[index].status;
        status.position = static_cast<Position>(place);
        status.flags.clear(PlayerStatus::AwaitsPosition);
        if (place != PosDH)
            logTakingPosition(index, slot, status.position, 0);
    }
}

void TeamRoster::logTakingPosition(int index, int battingSlot, Position position, int runnersOn) const
{
    const SubstitutionKind kind = position == PosP ? SubstitutionKind::ReliefPitcher : SubstitutionKind::Defensive;
    logSubstitution(index, kind, battingSlot, position, runnersOn);
}

void TeamRoster::logSubstitution(int index, SubstitutionKind kind, int battingSlot, Position position,
                                 int runnersOn) const
{
    league::SubstitutionEvent event;
    event.team = static_cast<std::uint16_t>(side_);
    event.player = static_cast<std::uint16_t>(ids_[index]);
    event.kind = kind;
    event.battingSlot = static_cast<std::int16_t>(battingSlot);
    // Stored from 1, with 0 for no place: the pitcher is 1 and the DH 10.
    event.position = static_cast<std::uint16_t>(position == NoPosition ? 0 : position + 1);
    event.runnersOn = static_cast<std::uint16_t>(runnersOn);
    theEventLog.add(event);
}

std::string TeamRoster::reportLines(const Change& change) const
{
    const RosterEntry& in = entries_[change.in];
    const RosterEntry& out = entries_[change.out];
    // Each format picks what it needs from the six names. `Was` dates from before the change and
    // `Is` from after it, so the lineup must have been changed already.
    const auto line = [&](std::string_view format) {
        return fmt::format(fmt::runtime(format), fmt::arg("in", in.lastName()), fmt::arg("out", out.lastName()),
                           fmt::arg("inWas", positionName(change.inPlace)),
                           fmt::arg("outWas", positionName(change.outPlace)),
                           fmt::arg("inIs", in.status.positionName()), fmt::arg("outIs", out.status.positionName()));
    };
    // An exchange that ends the DH's game costs the side one of the two.
    const auto ifOutStays = [&](std::string_view format) { return out.status.isPlaying() ? line(format) : ""; };

    if (change.isBeforeGame)
        return line("  {in} starting at {inIs}.\r\n") + ifOutStays("  {out} starting at {outIs}.\r\n");
    if (change.kind == SubstitutionKind::PinchHitter)
        return line("  {in} pinch hitting for {out}({inIs}).\r\n");
    if (change.kind == SubstitutionKind::PinchRunner)
        return line("  {in} pinch running for {out}({inIs}).\r\n");
    if (change.kind == SubstitutionKind::ReliefPitcher && !change.isExchange)
        return line("  {in} relieving {out}.\r\n");
    if (change.kind == SubstitutionKind::ReliefPitcher)
        return line("  {in}({inWas}) relieving {out}.\r\n") + ifOutStays("  {out} moves to {outIs}.\r\n");
    // Here `out` has left the game. Below this both are still playing, and if `in` was the pitcher
    // it is `out` who relieves him, so the names trade places.
    if (!out.status.isPlaying())
        return line("  {in} in for {out}({inIs}).\r\n");
    if (change.inPlace == PosP)
        return line("  {out}({outWas}) relieving {in}.\r\n  {in}(P) moves to {inIs}.\r\n");
    return line("  {in}({inWas}) moves to {inIs}.\r\n  {out}({outWas}) moves to {outIs}.\r\n");
}

void TeamRoster::reportSubstitution(const Change& change) const
{
    // Built once for both the spectators and the log; only the spectators get the heading, above
    // and below it.
    const std::string report = fmt::format("{} substitution:\r\n{}", gameHost().teamName(side_), reportLines(change));
    gameHost().post(UpdateCategory::Substitutions,
                    fmt::format("{0}{1}{0}", "* * * S U B S T I T U T I O N * * *\r\n", report));
    logSubsEntry(report + "\r\n");
}

} // namespace ballpark
