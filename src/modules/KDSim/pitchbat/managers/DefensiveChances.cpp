/*
 * Works out, in percent, how likely the fielding side is to charge a corner, throw to a base,
 * pitch out or pitch around the batter. Each chance is 0 when the runners, score or inning rule
 * the call out, and otherwise a sum of tuned terms. Three of them build on the batting side's own
 * chances, so a change there carries over here. Only pitchAroundChance holds its sum within
 * 0..100.
 */
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/managers/Outlook.h"

namespace ballpark {
namespace {

// Twenty points make a level, and the top one takes in 100: 79 is level 3, while 80 and 100 are
// level 4.
int RatingLevel(int rating)
{
    return ClampInt(rating / 20, 0, 4);
}

/// A family of six adjusts, from a batter who is two levels better than the man on deck to one who is two worse.
int comparedWithOnDeck(int batter, int onDeck, Tune muchBetter)
{
    // Equal levels share two of the six places, split by the raw ratings: 65 against 61 reads
    // place 2, and 61 against 65, or a tie, reads place 3.
    const int levels = ClampInt(RatingLevel(batter) - RatingLevel(onDeck), -2, 2);
    return tuned(muchBetter, 2 - levels + (batter > onDeck ? 0 : 1));
}

/// The runner who might go is the tying or the leading run.
bool wouldStealMatter(const Outlook& game, int runnersAhead)
{
    // With nobody ahead of him, he ties the game when his side is down one and leads when it is
    // level.
    const int deficit = -game.lead;
    return deficit == runnersAhead || deficit == runnersAhead + 1;
}

} // namespace

int chargeChance(const Outlook& game, Base corner, int fielding)
{
    const bool isClose = game.lead <= 1 && game.lead >= -2;
    const bool buntWouldHelp =
        (game.hasOpenBaseAhead(FirstBase) || game.hasOpenBaseAhead(SecondBase)) && !game.hasTwoOut();
    if (!buntWouldHelp || !(isClose || game.pitcherIsUp))
        return 0;

    // Both ratings count from 50 but in opposite directions: a 70 puts in -20 for the pitcher and
    // 20 for the corner man.
    const int chance = PercentOf(50 - game.pitcherFielding, tuned(Tune::chargeChancePitcherFAPct)) +
                       PercentOf(fielding - 50, tuned(Tune::chargeChanceFAPct)) + sacrificeChance(game) +
                       tuned(Tune::chargeChanceSacChanceAdjust);
    if (corner == FirstBase)
        return chance + tuned(Tune::chargeChanceBaseFirst);
    return chance + tuned(Tune::chargeChanceBaseThird) +
           tunedIf(game.isOn(FirstBase) && game.isOn(SecondBase), Tune::chargeChanceThirdOnFirstSecond) +
           tunedIf(game.isOn(ThirdBase), Tune::chargeChanceThirdOnThird);
}

int pickoffChance(const Outlook& game, int pitchesToBatter)
{
    constexpr int PitchesThatCount = 4;
    // The target is second with men on first and second, but first with men on first and third.
    const Base base = game.hasOpenBaseAhead(SecondBase) ? SecondBase : FirstBase;
    if (!game.hasOpenBaseAhead(base))
        return 0;
    return tuned(Tune::pickoffChanceBase) + stealChance(game, base) + tuned(Tune::pickoffChanceStealChanceAdjust) +
           game.runner(base).leadState * tuned(Tune::pickoffChanceLeadMult) +
           (PitchesThatCount - MinInt(pitchesToBatter, PitchesThatCount)) * tuned(Tune::pickoffChancePitchesMult);
}

int pitchOutChance(const Outlook& game)
{
    if (!game.isCloseAndLate)
        return 0;
    const int ofSecond = stealChance(game, FirstBase);
    const int ofThird = stealChance(game, SecondBase);
    const int steal = MaxInt(ofSecond, ofThird);
    const int hitAndRun = hitAndRunChance(game);
    if (steal < tuned(Tune::pitchOutChanceStealThresh) && hitAndRun < tuned(Tune::pitchOutChanceHitRunThresh))
        return 0;

    int runnersAhead = 0;
    // A man on third scores ahead of the one who steals. With first and third taken, the deficit
    // must then be 1 or 2.
    if (hitAndRun < steal)
        runnersAhead = game.isOn(ThirdBase) + (ofThird < ofSecond && game.isOn(SecondBase));
    if (!wouldStealMatter(game, runnersAhead))
        return 0;

    return tuned(Tune::pitchOutChanceBase) +
           tuned(Tune::pitchOutChanceBall0Adjust, MinInt(game.count.balls, BallsForWalk - 1)) +
           tunedIf(game.inning == 8, Tune::pitchOutChanceInn8Adjust) +
           tunedIf(game.inning >= 9, Tune::pitchOutChanceInn9Adjust) +
           tunedIf(!game.homeBats, Tune::pitchOutChanceHomeAdjust);
}

int pitchAroundChance(const Outlook& game)
{
    const bool hasBaseToFill = !game.isOn(FirstBase) && game.runnersOn() > 0;
    // Down by the runners plus two, the man on deck is the tying run: one man on allows a lead
    // from -3 to 2.
    const bool isWithinReach = game.lead >= -game.runnersOn() - 2 && game.lead <= 2;
    if (game.inning <= tuned(Tune::pitchAroundChanceNoInn) || !hasBaseToFill || !isWithinReach || game.pitcherIsUp)
        return 0;

    const int chance =
        tuned(Tune::pitchAroundChanceBase) +
        tunedIf(game.inning == 7 || game.inning == 8, Tune::pitchAroundChanceInn7Adjust) +
        tunedIf(game.inning >= 9, Tune::pitchAroundChanceInn9Adjust) +
        comparedWithOnDeck(game.batter.power, game.onDeck.power, Tune::pitchAroundChancePH2BatAdjust) +
        comparedWithOnDeck(game.batter.contact, game.onDeck.contact, Tune::pitchAroundChanceCH2BatAdjust) +
        tunedIf(game.batter.groundFly <= tuned(Tune::pitchAroundChanceLowGFThresh),
                Tune::pitchAroundChanceLowGFAdjust) +
        tuned(Tune::pitchAroundChanceOut0, MinInt(game.outs, 2)) +
        tunedIf(game.isOn(SecondBase) && game.isOn(ThirdBase), Tune::pitchAroundChanceOn23);
    return ClampInt(chance, 0, 100);
}

} // namespace ballpark
