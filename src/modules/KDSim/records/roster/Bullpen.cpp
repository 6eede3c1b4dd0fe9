/// Getting relievers up, and how warm or tired everybody is.

#include "engine/Math/Integer.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/RosterLogs.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/PlayBalance.h"
#include "modules/KDSim/state/Situation.h"

#include <fmt/format.h>

#include <algorithm>

namespace ballpark {
namespace {

/// The minutes of rain that a pitcher's arm can sit out unharmed.
constexpr int HarmlessDelay = 15;

// The heading is argument 0 and is used twice, so the news stands between two equal lines.
void postBullpenNews(std::string_view news)
{
    gameHost().post(UpdateCategory::Substitutions, fmt::format("{0}{1}{0}", "* * * B U L L P E N * * *\r\n", news));
}

std::string_view warmthText(Warmth warmth)
{
    // The texts are picked by the numeric value of the warmth and must keep the order of that
    // enum.
    constexpr std::string_view Texts[] = {"cold", "half warm", "warm", "tired", "exhausted"};
    return Texts[static_cast<int>(warmth)];
}

// The warm-up pitches decide until the need is met, and only then does effectiveness count. With a
// need of 20, 9 pitches are cold, 10 to 19 half warm, and from 20 on the two thresholds choose
// between warm, tired and exhausted. A tired man who has cooled down therefore reads as cold.
Warmth warmthFrom(const PlayerStatus& status, int effectiveness)
{
    if (status.warmupDone < status.warmupNeeded / 2)
        return Warmth::Cold;
    if (status.warmupDone < status.warmupNeeded)
        return Warmth::HalfWarm;
    if (effectiveness > PlayBalance::value(Tune::pitcherTiredThresh))
        return Warmth::Warm;
    return effectiveness > PlayBalance::value(Tune::pitcherExhaustedThresh) ? Warmth::Tired : Warmth::Exhausted;
}

// At least 1, because takePitches divides by it.
int seconds(Tune key)
{
    return MaxInt(PlayBalance::value(key), 1);
}

// One time says when he last started or stopped, from which the grace before cooling runs; the
// other says up to when his pitches are counted.
void restartWarmupClock(PlayerStatus& status)
{
    status.warmupChangedAt = status.warmupCountedTo = theScoreboard.clock();
}

/// The whole pitches that fit into the time not yet counted. The rest of the time is kept for the next.
int takePitches(PlayerStatus& status, int now, Tune secondsPerPitch)
{
    // With 50 seconds uncounted and 20 seconds a pitch, this gives 2 pitches, moves the count on
    // by 40 seconds and leaves 10.
    const int pitches = (now - status.warmupCountedTo) / seconds(secondsPerPitch);
    status.warmupCountedTo += pitches * seconds(secondsPerPitch);
    return pitches;
}

void throwWarmupPitches(PlayerStatus& status, int now, Tune secondsPerPitch)
{
    const int pitches = takePitches(status, now, secondsPerPitch);
    status.warmupDone += pitches;
    // This total is not reduced when he cools down or when warmupDone is clamped.
    status.pitchesWithWarmup += pitches;
}

void coolDown(PlayerStatus& status, int now)
{
    // Nothing is lost during the grace. If he stopped at 1000 and the grace is 300 seconds,
    // cooling is counted from 1300, and the MaxInt below keeps the grace itself from being
    // charged.
    const int coolingFrom = status.warmupChangedAt + seconds(Tune::warmupSecsBeforeCool);
    if (now > coolingFrom) {
        status.warmupCountedTo = MaxInt(status.warmupCountedTo, coolingFrom);
        status.warmupDone -= takePitches(status, now, Tune::warmupSecsPerCoolPitch);
    }
}

} // namespace

// Gives the slot to a player, or just empties it when indexOf yields None. Whoever stood there
// sits down first.
void TeamRoster::setBullpen(int playerId, int slot)
{
    const int index = indexOf(playerId);
    // Calling the same man again must not restart his clock.
    if (index == bullpen_[slot])
        return;
    // Sending him to warm up would make a free man of one who is in the game, or has left it.
    if (index != None && (entries_[index].status.isPlaying() || !canEnter(playerId)))
        return;

    std::string report = fmt::format("{} bullpen report:\r\n", gameHost().teamName(side_));
    if (bullpen_[slot] != None)
        report += sitDown(bullpen_[slot]);
    if (index != None) {
        // He may be warming up in the other slot; leaving it first keeps him from standing in two.
        leaveBullpenSlot(index);
        bullpen_[slot] = index;
        PlayerStatus& status = entries_[index].status;
        status.role = GameRole::WarmingUp;
        // Time he spent sitting must not be counted as warm-up pitches.
        restartWarmupClock(status);
        // One who is still warm from an earlier call is ready at once, or he would stand in the slot unready for
        // good, and nobody else could get up.
        if (status.warmth >= Warmth::Warm)
            status.flags.set(PlayerStatus::NewlyWarm);
        report += fmt::format("  {} warming up.\r\n", entries_[index].lastName());
        logSubsEntry(report + "\r\n");
    }
    postBullpenNews(report);
}

// Leaving the slot also starts the grace before he cools. A notice not yet taken is dropped, as he
// is no longer there to be called in.
std::string TeamRoster::sitDown(int index)
{
    RosterEntry& man = entries_[index];
    leaveBullpenSlot(index);
    man.status.role = man.reserveRole();
    man.status.flags.clear(PlayerStatus::NewlyWarm);
    return fmt::format("  {} sat down.\r\n", man.lastName());
}

void TeamRoster::leaveBullpenSlot(int index)
{
    // A man who is in no slot keeps his clock as it is.
    if (isInBullpenSlot(index)) {
        std::ranges::replace(bullpen_, index, None);
        restartWarmupClock(entries_[index].status);
    }
}

// Brings everybody present up to the scoreboard clock. A second call at the same clock time adds
// no pitches, so it may be called as often as needed.
void TeamRoster::advanceWarmups()
{
    const int now = theScoreboard.clock();
    for (int index = 0; index < Size; ++index) {
        PlayerStatus& status = entries_[index].status;
        if (!entries_[index].isPresent() || status.warmupCountedTo == now)
            continue;
        accountWarmup(index, now);
        // This has to come after accountWarmup, which needs the surplus: with a need of 20, going
        // from 19 to 22 adds 2 to the fatigue before the count is cut back to 20. Cooling can also
        // take it below 0.
        status.warmupDone = ClampInt(status.warmupDone, 0, status.warmupNeeded);
        updateCondition(index);
    }
}

void TeamRoster::accountWarmup(int index, int now)
{
    PlayerStatus& status = entries_[index].status;
    // This is the warmth of the last update, so the whole stretch since then is charged at one
    // pace.
    const bool isWarm = status.warmth >= Warmth::Warm;
    if (status.role == GameRole::WarmingUp) {
        // He hurries only while his own side is in the field with runners on base.
        const bool isUrgent = side_ == theScoreboard.fieldingTeam() && theSituation.runnersOn() > 0;
        const Tune pace = isUrgent ? Tune::warmupSecsPerQuickPitch : Tune::warmupSecsPerWarmPitch;
        throwWarmupPitches(status, now, isWarm ? Tune::warmupSecsPerMaintPitch : pace);
        // What he throws beyond his need, he leaves in the bullpen.
        status.extraFatigue += MaxInt(status.warmupDone - status.warmupNeeded, 0);
    } else if (status.isPlaying()) {
        // The man on the mound neither warms nor cools here. Others in the game warm up at the
        // ordinary pace until they are warm.
        if (index != positions_[PosP] && !isWarm)
            throwWarmupPitches(status, now, Tune::warmupSecsPerWarmPitch);
    } else if (status.isEligible()) {
        coolDown(status, now);
    }
}

void TeamRoster::rainDelay(int minutes)
{
    noPitchSinceRainDelay_ = true;
    if (minutes <= HarmlessDelay)
        return;

    if (PlayerStatus* status = pitcherStatus()) {
        // A delay of 40 minutes costs the pitcher 25 points of extra fatigue.
        status->extraFatigue += minutes - HarmlessDelay;
        updateCondition(positions_[PosP]);
    }
    for (const int index : bullpen_) {
        if (index != None)
            makeWarm(index);
    }
}

// Meets his need at one stroke without adding thrown pitches. He may still come out tired, since
// updateCondition weighs his effectiveness.
void TeamRoster::makeWarm(int index)
{
    entries_[index].status.warmupDone = entries_[index].status.warmupNeeded;
    updateCondition(index);
}

void TeamRoster::updateCondition(int index)
{
    RosterEntry& man = entries_[index];
    const Warmth before = man.status.warmth;
    const Warmth warmth = man.status.warmth = warmthFrom(man.status, effectivenessOf(index));
    // Only crossing the line from below raises the notice, so going from warm to tired does not.
    // The comparison relies on the order of Warmth.
    if (warmth >= Warmth::Warm && before < Warmth::Warm)
        man.status.flags.set(PlayerStatus::NewlyWarm);

    // The news is kept to the current pitcher and the men in the bullpen slots, and to real
    // changes.
    if (warmth != before && man.isPresent() && (index == positions_[PosP] || isInBullpenSlot(index))) {
        postBullpenNews(fmt::format("{} condition update:\r\n  {} is {}.\r\n", gameHost().teamName(side_),
                                    man.lastName(), warmthText(warmth)));
    }
}

// Hands out the man in the slot once when he has become warm. The flag is cleared on the way, so
// the next call returns the empty entry until he is newly warm again.
const RosterEntry& TeamRoster::takeReadyNotice(int slot)
{
    if (!bullpen(slot).status.flags.test(PlayerStatus::NewlyWarm))
        return RosterEntry::empty();
    entries_[bullpen_[slot]].status.flags.clear(PlayerStatus::NewlyWarm);
    return bullpen(slot);
}

} // namespace ballpark
