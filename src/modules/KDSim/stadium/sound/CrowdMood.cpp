/*
 * Decides how the crowd answers each event of the game: with a swell, a cry, a cue for the
 * organist, or nothing. react() rates the excitement from the state of the game and from what the
 * crowd remembers, has respond() pick the reaction, and then may let the organist play. hits_ and
 * pressure_ are that memory: batted balls raise the one and outs the other, new pitches wear both
 * down, and a new half inning clears them. The order of events therefore matters, since an answer
 * depends on what came before.
 */
#include "modules/KDSim/stadium/sound/CrowdMood.h"

#include <algorithm>
#include <iterator>

namespace ballpark {
namespace {

using enum CrowdEvent;
using Cry = CrowdResponse::Cry;
using Swell = CrowdResponse::Swell;

/// In place of a rise: all the way up, from wherever the crowd is.
constexpr int Roar = 1000;

/// Its levels are rises above the event crowd's.
struct Reaction {
    // Left empty in the table where an event draws a cry alone.
    std::optional<Swell> swell;
    std::optional<Cry> cry;
};

constexpr Swell rise(int by, double seconds = 0.5)
{
    return {by, seconds};
}
constexpr Cry cheer(int above)
{
    return {Outburst::Cheer, above};
}
constexpr Cry sigh(int above)
{
    return {Outburst::Sigh, above};
}
constexpr Cry boo(int above)
{
    return {Outburst::Boo, above};
}

constexpr int HomeRunHits = 8;

/// The events that always draw the same from a crowd.
constexpr struct Habit {
    CrowdEvent event;
    Reaction homeBatting;
    Reaction visitorsBatting;
    bool endsCue = false;
    // Hits and pressure are added to the crowd's memory whichever side bats. What they are worth
    // to the excitement depends on the side, through Stakes.
    int hits = 0;
    int pressure = 0;
} Habits[] = {
    {CalledStrike, {rise(-10)}, {rise(20)}},
    {Ball, {rise(15)}, {rise(-10)}},
    {SwingingStrike, {rise(-15)}, {rise(25)}},
    {BallFour, {{}, cheer(15)}, {{}, sigh(35)}, true},
    {StrikeThree, {{}, sigh(40)}, {rise(35), cheer(25)}, true, 0, 8},
    {HitBatter, {rise(25), boo(50)}, {{}, sigh(30)}, true},
    {WildPitch, {rise(15)}, {{}, sigh(25)}, true},
    {Grounder, {rise(20)}, {rise(5)}, true, 2},
    {LineDrive, {rise(30)}, {rise(10)}, true, 3},
    {FlyInThePark, {rise(30)}, {rise(15, 1.5)}, true, 4},
    {FlyLeavingThePark, {rise(Roar, 1.5)}, {rise(35, 2)}, true, 5},
    {HomeRun, {rise(Roar), cheer(Roar)}, {rise(15), boo(Roar)}, false, HomeRunHits},
    {LeapOrDive, {{}, cheer(15)}, {{}, cheer(30)}},
    {MissedGrounder, {{}, cheer(20)}, {{}, sigh(25)}},
    {MissedFly, {{}, cheer(35)}, {{}, sigh(35)}},
    {RunnerCaught, {{}, sigh(30)}, {{}, cheer(25)}, true},
    {RunnerGoing, {rise(30)}, {rise(25, 3)}, true},
    {OutAtBase, {{}, sigh(25)}, {rise(25), cheer(15)}},
    {OutAtHome, {{}, sigh(45)}, {{}, cheer(25)}},
    {DoublePlay, {{}, sigh(40)}, {{}, cheer(25)}},
    {RunnerSafe, {{}, cheer(25)}, {{}, sigh(30)}},
    {RunScores, {rise(35), cheer(Roar)}, {{}, boo(35)}},
};

// Turns rises into levels. At level 40 a rise of 20 gives 60, while Roar gives FullVoice from any
// level. The reaction is a copy, so the table it came from stays as it is.
CrowdResponse responseOf(Reaction reaction, int level)
{
    const auto raise = [level](int& by) { by = by == Roar ? CrowdMood::FullVoice : level + by; };
    if (reaction.swell)
        raise(reaction.swell->level);
    if (reaction.cry)
        raise(reaction.cry->level);
    return {reaction.swell, reaction.cry};
}

/// What each circumstance adds to the excitement.
struct Stakes {
    int rally;
    int twoOuts;
    int fullCount;
    int twoStrikes;
    int threeBalls;
    int basesLoaded;
    int runnerOnThird;
    int perHit;
    int perPressure;
};
// Most weights change sign with the side at bat: two outs take 5 off for the home side and add 5
// against the visitors. Only a rally and a full count excite the crowd either way.
constexpr Stakes HomeBattingStakes = {15, -5, 20, -10, 10, 10, 5, 4, -2};
constexpr Stakes VisitorsBattingStakes = {8, 5, 20, 10, -10, -10, -5, -2, 2};

constexpr double SettlingSeconds = 3;
/// With more hits than these in mind, the crowd had its hopes, or its fears, up.
constexpr int HighHopes = 4;
// Starting from none, a Grounder's 2 hits pass neither mark, a LineDrive's 3 and a FlyInThePark's
// 4 pass this one, and a FlyLeavingThePark's 5 pass both.
constexpr int SomeHopes = 2;

} // namespace

void CrowdMood::settle(std::uint32_t seed)
{
    eventLevel_ = NeutralLevel;
    // The same seed repeats the same run of draws.
    random_.seed(seed);
}

CrowdResponse CrowdMood::react(const CrowdView& view, CrowdEvent event, int level)
{
    // QuietBegins already falls within the quiet, and so draws no response itself.
    if (event == QuietBegins || event == QuietEnds)
        isQuiet_ = event == QuietBegins;
    if (event == NewHalfInning)
        hits_ = pressure_ = 0;
    // Rated before respond() changes the memory, so a new hit or rally counts only from the next
    // event on.
    excitement_ = excitementAt(view);

    const bool homeBats = view.batting == HomeTeam;
    // In the quiet respond() isn't called at all, so hits_ and pressure_ neither grow nor fade
    // with the events.
    CrowdResponse response = isQuiet_ ? CrowdResponse{} : respond(homeBats, event, level);
    const bool isHomeMoment = homeBats && (event == MissedGrounder || event == MissedFly || event == StarBatter);
    // A new pitch can prompt the organist even in the quiet. Fielding blunders and a star's
    // entrance do so only outside it, and only with the home side at bat.
    if (event == NewPitch || (isHomeMoment && !isQuiet_))
        promptOrganist(homeBats, event, response);
    return response;
}

int CrowdMood::excitementAt(const CrowdView& view) const
{
    constexpr int CloseAndLate = 12;
    constexpr int LatestInning = 10;
    const Stakes& stakes = view.batting == HomeTeam ? HomeBattingStakes : VisitorsBattingStakes;
    // A full count has its own weight, which replaces those for two strikes and three balls and
    // isn't added to them.
    const int count = view.strikes == 2 ? (view.balls == 3 ? stakes.fullCount : stakes.twoStrikes)
                                        : (view.balls == 3 ? stakes.threeBalls : 0);

    // Each condition counts as 0 or 1. In the 7th inning with two outs, two strikes, one ball and
    // 2 hits in mind, and nothing else, the home side at bat gives 7 - 10 - 5 + 8 = 0, and the
    // visitors 7 + 10 + 5 - 4 = 18.
    return view.isCloseAndLate * CloseAndLate + std::min(view.inning, LatestInning) + cooldown_ + count +
           isRally_ * stakes.rally + (view.outs == 2) * stakes.twoOuts + view.areBasesLoaded * stakes.basesLoaded +
           view.hasRunnerOnThird * stakes.runnerOnThird + hits_ * stakes.perHit + pressure_ * stakes.perPressure;
}

CrowdResponse CrowdMood::respond(bool homeBats, CrowdEvent event, int level)
{
    switch (event) {
    case NewBatter: return greetBatter(homeBats);
    case NewPitch: return awaitPitch();
    case FoulInThePark:
    case FoulOutOfThePark: return watchFoul(homeBats, event == FoulInThePark, level);
    case Catch:
    case GreatCatch: return watchCatch(homeBats, event == GreatCatch, level);
    // Lasts until the next NewBatter clears it, so a star must be announced after the NewBatter of
    // his own turn.
    case StarBatter: isRally_ = true; return {};
    default: break;
    }

    const Habit* habit = std::ranges::find(Habits, event, &Habit::event);
    // An event without a habit draws nothing and leaves the memory as it was.
    if (habit == std::end(Habits))
        return {};
    Reaction reaction = homeBats ? habit->homeBatting : habit->visitorsBatting;
    // During a rally a swinging strike also draws a cry, of varying strength, on top of its usual
    // swell.
    if (event == SwingingStrike && isRally_) {
        const int extra = random_.below(10);
        reaction.cry = homeBats ? sigh(20 + extra) : cheer(10 + extra);
    }
    // The home run has had its own.
    if (event == RunScores && hits_ == HomeRunHits)
        reaction.cry.reset();

    // An out at a base turns the hopes into pressure: after a Grounder's 2 hits it adds 2. Other
    // events add the fixed amount in the table.
    pressure_ += event == OutAtBase ? hits_ : habit->pressure;
    hits_ += habit->hits;
    CrowdResponse response = responseOf(reaction, level);
    response.endsCue = habit->endsCue;
    return response;
}

CrowdResponse CrowdMood::greetBatter(bool homeBats)
{
    constexpr int HomeBias = 5;
    constexpr int CooldownPerBatter = 5;
    eventLevel_ = NeutralLevel + (homeBats ? HomeBias : -HomeBias);
    isRally_ = false;
    // The organist's rest shrinks only here, by 5 for each batter: one of 15 lasts for three
    // batters and one of 10 for two.
    if (cooldown_ > 0)
        cooldown_ -= CooldownPerBatter;
    return {.swell = Swell{restingLevel(), SettlingSeconds}, .endsCue = true};
}

CrowdResponse CrowdMood::awaitPitch()
{
    // Both memories fade by one with each pitch and stop at 0.
    hits_ = std::max(hits_ - 1, 0);
    pressure_ = std::max(pressure_ - 1, 0);
    return {.swell = Swell{restingLevel(), SettlingSeconds}};
}

CrowdResponse CrowdMood::watchFoul(bool homeBats, bool staysInPark, int level)
{
    // A rise of 0 brings the swell to the given level itself.
    Reaction reaction = {rise(0, 1)};
    if (hits_ > HighHopes && !homeBats)
        reaction.cry = cheer(staysInPark ? 20 : 15);
    else if (hits_ > HighHopes && staysInPark)
        reaction.cry = sigh(40);
    // Halved only after the cry has been chosen from the full number. Odd numbers round down, so 5
    // leaves 2.
    hits_ /= 2;

    CrowdResponse response = responseOf(reaction, level);
    response.endsCue = true;
    return response;
}

CrowdResponse CrowdMood::watchCatch(bool homeBats, bool isGreat, int level)
{
    constexpr int GreatCatchPressure = 5;
    const int extra = isGreat ? 10 : 0;
    Reaction reaction;
    if (homeBats)
        reaction.swell = rise(0);
    if (hits_ > HighHopes)
        reaction.cry = homeBats ? sigh(35 + extra) : cheer(25 + extra);
    else if (hits_ > SomeHopes)
        reaction.cry = homeBats ? sigh(30 + extra) : cheer(15 + extra);

    // The hits must be added before they are cleared. After a FlyInThePark's 4, a great catch adds
    // 4 + 5 = 9 pressure, and its cry is a sigh at 40 above the level for the home side, or a
    // cheer at 25 above it against the visitors.
    pressure_ += hits_ + (isGreat ? GreatCatchPressure : 0);
    hits_ = 0;
    return responseOf(reaction, level);
}

void CrowdMood::promptOrganist(bool homeBats, CrowdEvent event, CrowdResponse& response)
{
    struct Prompt {
        int draw; ///< He plays when a draw below this falls short of the excitement and his eagerness.
        int eagerness;
        int lift;
        int cooldown;
    };
    constexpr Prompt BetweenPitches = {300, 10, 25, 15};
    constexpr Prompt Blunder = {100, 5, 35, 10};
    constexpr Prompt Entrance = {100, 30, 35, 10};

    const Prompt& prompt = event == NewPitch ? BetweenPitches : event == StarBatter ? Entrance : Blunder;
    // At an excitement of 20 he plays between pitches on draws below 30 out of 300, and for a star
    // on draws below 50 out of 100. While he rests no number is drawn.
    if (cooldown_ > 0 || random_.below(prompt.draw) >= excitement_ + prompt.eagerness)
        return;

    if (event == NewPitch)
        response.cue = cueBetweenPitches(homeBats);
    else if (event == StarBatter)
        response.cue = random_.bit() == 0 ? OrganCue::Wildness : OrganCue::HeyHo;
    else
        response.cue = OrganCue::Taunt;
    // Replaces the swell that respond() chose. It and the rest that follows apply even when
    // cueBetweenPitches() came back without a cue.
    response.swell = Swell{restingLevel() + prompt.lift, 1};
    cooldown_ = prompt.cooldown;
}

/// The rousing ones are kept for the home side.
std::optional<OrganCue> CrowdMood::cueBetweenPitches(bool homeBats)
{
    // The draw relies on the order of OrganCue: from Calliope to Waiting for either side, and on
    // to Charge for the home side. Moving a cue changes who may hear it.
    constexpr int First = static_cast<int>(OrganCue::Calliope);
    const int last = static_cast<int>(homeBats ? OrganCue::Charge : OrganCue::Waiting);
    const auto cue = static_cast<OrganCue>(random_.range(First, last));
    // Half of the draws of Calliope are dropped, which makes it rarer than the others.
    if (cue == OrganCue::Calliope && random_.bit() == 0)
        return std::nullopt;
    return cue;
}

} // namespace ballpark
