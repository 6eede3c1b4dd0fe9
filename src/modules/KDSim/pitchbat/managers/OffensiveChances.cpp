/*
 * Works out, in percent, how likely the batting side is to steal, hit and run, sacrifice or
 * squeeze. Each chance is 0 when the situation rules the call out, and otherwise a sum of tuned
 * adjusts that asChance holds within 0..100. The helpers choose the adjusts by rating, score or
 * count. The fielding side's chances call three of these, so a change in the sums also shifts its
 * charges, pickoffs and pitchouts.
 */
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/managers/Outlook.h"

namespace ballpark {
namespace {

int asChance(int sum)
{
    return ClampInt(sum, 0, 100);
}

/// A family of rising thresholds, which the adjusts follow: one for at or below each, and one for above the last.
int ladder(int rating, Tune firstThreshold, Tune firstAdjust)
{
    // The adjusts must come straight after their thresholds in Tune, because the distance between
    // the two firsts is the number of thresholds. With thresholds of, say, 20 and 40, a rating of
    // 40 stops at rung 1, and 41 goes on to rung 2, the last adjust.
    const int thresholds = static_cast<int>(firstAdjust) - static_cast<int>(firstThreshold);
    int rung = 0;
    while (rung < thresholds && rating > tuned(firstThreshold, rung))
        ++rung;
    return tuned(firstAdjust, rung);
}

bool isAtMost(const Hitter& hitter, Tune contact, Tune power)
{
    return hitter.contact <= tuned(contact) && hitter.power <= tuned(power);
}

int stealOfSecondAdjust(const Outlook& game)
{
    const int contact = game.batter.contact;
    // A right-hander on the mound has his back to first, and he faces third, so each steal has its
    // own adjust for him.
    const int hand = tunedIf(game.pitcherHand == Hand::Right, Tune::stealChancePitcherBackAdjust);
    if (game.hasTwoOut()) {
        return hand +
               tunedIf(contact >= tuned(Tune::stealChanceOnFirst2OutHighCHThresh),
                       Tune::stealChanceOnFirst2OutHighCHAdjust) +
               tunedIf(contact <= tuned(Tune::stealChanceOnFirst2OutLowCHThresh),
                       Tune::stealChanceOnFirst2OutLowCHAdjust);
    }
    return hand +
           tunedIf(contact >= tuned(Tune::stealChanceOnFirst01OutHighCHThresh),
                   Tune::stealChanceOnFirst01OutHighCHAdjust) +
           tunedIf(contact <= tuned(Tune::stealChanceOnFirst01OutLowCHThresh),
                   Tune::stealChanceOnFirst01OutLowCHAdjust);
}

int stealOfThirdAdjust(const Outlook& game)
{
    return tunedIf(game.pitcherHand == Hand::Right, Tune::stealChancePitcherFaceAdjust) +
           tuned(Tune::stealChanceOnSecond0OutAdjust, MinInt(game.outs, 2)) +
           tunedIf(game.batter.contact >= tuned(Tune::stealChanceOnSecondHighCHThresh),
                   Tune::stealChanceOnSecondHighCHAdjust);
}

int hitAndRunScoreAdjust(int lead)
{
    // Level or one behind adds nothing, and no lead meets two of these tests.
    return tunedIf(lead <= -3, Tune::hnrChance3MoreBehindAdjust) + tunedIf(lead == -2, Tune::hnrChance2BehindAdjust) +
           tunedIf(lead == 1, Tune::hnrChance1AheadAdjust) + tunedIf(lead >= 2, Tune::hnrChance2MoreAheadAdjust);
}

int hitAndRunCountAdjust(Count count)
{
    // The order settles the overlaps: 3-2 counts as three balls and 2-2 as two strikes, which
    // leaves 0-0 and 1-1 as the even counts. 1-0, 2-0 and 2-1 get nothing.
    if (count.hasThreeBalls())
        return tuned(Tune::hnrChance3BallsAdjust);
    if (count.hasTwoStrikes())
        return tuned(Tune::hnrChance2StrikesAdjust);
    if (count.balls == count.strikes)
        return tuned(Tune::hnrChanceEvenCountAdjust);
    return tunedIf(count == Count{0, 1}, Tune::hnrChance01CountAdjust);
}

int lateSacrificeAdjust(const Outlook& game)
{
    // The man on deck must reach both thresholds; one high rating is not enough.
    const bool threatOnDeck = game.onDeck.contact >= tuned(Tune::sacChanceCL1OutODHighCHThresh) &&
                              game.onDeck.power >= tuned(Tune::sacChanceCL1OutODHighPHThresh);
    return tuned(Tune::sacChanceCLAdjust) +
           tunedIf(isAtMost(game.batter, Tune::sacChanceCLLowCHThresh, Tune::sacChanceCLLowPHThresh),
                   Tune::sacChanceCLLowCHPHAdjust) +
           tunedIf(game.outs == 0 && game.isOn(SecondBase), Tune::sacChanceCL0OutOn12Adjust) +
           tunedIf(game.outs == 1 && threatOnDeck, Tune::sacChanceCL1OutODHighAdjust);
}

/// When it pays to move the man on first along at some risk.
bool wantsRunnerMoved(const Outlook& game)
{
    // A man on second makes no difference here. lateSacrificeAdjust relies on the man on first,
    // and tests second alone to find both bases taken.
    return game.isOn(FirstBase) && !game.isOn(ThirdBase) && !game.hasTwoOut();
}

} // namespace

int stealChance(const Outlook& game, Base from)
{
    // Past this there is a man on the base, so the speed read below is a real runner's.
    if (!game.isStealingAllowed || !game.hasOpenBaseAhead(from))
        return 0;
    return asChance(tuned(Tune::stealChance00Count, game.count.index()) +
                    ladder(game.runner(from).speed, Tune::stealChanceVerySlowThresh, Tune::stealChanceVerySlowAdjust) +
                    ladder(game.pitcherHold, Tune::stealChanceVeryLowHoldThresh, Tune::stealChanceVeryLowHoldAdjust) +
                    tunedIf(!game.pitcherInStretch, Tune::stealChancePitcherWindupAdjust) +
                    tunedIf(game.pitcherIsWild, Tune::stealChancePitcherWildAdjust) +
                    (from == FirstBase ? stealOfSecondAdjust(game) : stealOfThirdAdjust(game)) +
                    tunedIf(game.lead <= tuned(Tune::stealChanceWayBehindThresh), Tune::stealChanceWayBehindAdjust));
}

int hitAndRunChance(const Outlook& game)
{
    if (!wantsRunnerMoved(game) || game.batter.batsLeft())
        return 0;
    return asChance(tuned(Tune::hnrChanceBase) + hitAndRunScoreAdjust(game.lead) +
                    tunedIf(game.isOn(SecondBase), Tune::hnrChanceOn12Adjust) +
                    ladder(game.runner(FirstBase).speed, Tune::hnrChanceSlowSPThresh, Tune::hnrChanceSlowSPAdjust) +
                    ladder(game.batter.contact, Tune::hnrChanceLowCHThresh, Tune::hnrChanceLowCHAdjust) +
                    ladder(game.batter.power, Tune::hnrChanceLowPHThresh, Tune::hnrChanceLowPHAdjust) +
                    tunedIf(game.pitcherIsWild, Tune::hnrChancePitcherWildAdjust) + hitAndRunCountAdjust(game.count));
}

int sacrificeChance(const Outlook& game)
{
    // With two strikes a foul bunt is a strikeout. The limits on contact and power hold for a
    // pitcher at bat as well.
    if (!wantsRunnerMoved(game) || game.count.hasTwoStrikes() ||
        !isAtMost(game.batter, Tune::sacChanceMaxCH, Tune::sacChanceMaxPH))
        return 0;
    const bool isHelpless = isAtMost(game.batter, Tune::sacChancePitcherLowCHThresh, Tune::sacChancePitcherLowPHThresh);
    return asChance(tuned(Tune::sacChanceBase) + tunedIf(game.pitcherIsUp, Tune::sacChancePitcherAdjust) +
                    tunedIf(game.outs == 1, Tune::sacChance1OutAdjust) +
                    (game.isCloseAndLate ? lateSacrificeAdjust(game) : 0) +
                    tunedIf(game.pitcherIsUp && isHelpless, Tune::sacChancePitcherLowCHPHAdjust));
}

int squeezeChance(const Outlook& game)
{
    if (!game.isOn(ThirdBase) || game.outs != 1 || !game.isCloseAndLate ||
        !isAtMost(game.batter, Tune::squeezeChanceMaxCH, Tune::squeezeChanceMaxPH))
        return 0;
    // This is read from the count, so fouls with two strikes do not show. 0-1 is a low count, 2-0
    // and 1-1 are the middle ones, and 0-2 or a sum of three and up leaves only the runner's
    // speed.
    const int pitches = game.count.balls + game.count.strikes;
    return asChance(tunedIf(pitches <= 1, Tune::squeezeChanceLowCountAdjust) +
                    tunedIf(pitches == 2 && !game.count.hasTwoStrikes(), Tune::squeezeChanceMedCountAdjust) +
                    tunedIf(game.runner(ThirdBase).speed >= tuned(Tune::squeezeChanceThirdFastSPThresh),
                            Tune::squeezeChanceThirdFastAdjust));
}

} // namespace ballpark
