/*
 * Turns one pitch into a Swing. The batter's guess and first look are drawn when a Judgement is
 * built; judge() then decides on the swing, takes a second look if he goes, weighs the cost of
 * adapting, and shapes the bat's angles and speed from the result. Each step reads what earlier
 * ones left in swing_ and units_, so their order is part of the logic.
 */
#include "modules/KDSim/pitchbat/batting/Judgement.h"

#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/batting/PitchReading.h"

namespace ballpark {
namespace {

enum class Approach { FirstPitch, EvenOrBehind, TwoStrikes, Ahead };

// Two strikes are tested first, so a full count of 3-2 is TwoStrikes and not Ahead. 1-0 is Ahead,
// while 0-1 and 1-1 are EvenOrBehind.
Approach approachAt(Count count)
{
    if (count.hasTwoStrikes())
        return Approach::TwoStrikes;
    if (count.balls > count.strikes)
        return Approach::Ahead;
    return count.strikes == 0 ? Approach::FirstPitch : Approach::EvenOrBehind;
}

/// Of a family of four keys. There is none for a batter who is taking.
int tunedFor(SwingMode mode, Tune powerKey)
{
    // The mode is used as an offset from the power key, so the keys of a family must follow the
    // order of SwingMode.
    return mode == SwingMode::Undecided ? 0 : tuned(powerKey, static_cast<int>(mode));
}

// A square, edges included: with 1 cell, a pitch one off both across and up still matches.
bool isWithin(Vec2 a, Vec2 b, int cells)
{
    return AbsInt(a.x - b.x) <= cells && AbsInt(a.y - b.y) <= cells;
}

/// What it takes out of a batter to change a swing that he has begun.
struct AdjustmentCost {
    int location = 0;
    int timing = 0;

    int total() const { return location + timing; }
};

class Judgement {
public:
    // The members are initialised in the order of their declaration, and the guess and the reading
    // both take the generator. Reordering the fields would change the sequence of draws, and
    // firstLook_ needs reading_ to exist.
    Judgement(const PitchFaced& pitch, Random& random)
        : pitch_(pitch), hitter_(pitch.hitter), random_(random), guess_(guessPitch(pitch, random)),
          reading_(pitch, random), firstLook_(reading_.seen())
    {
    }

    Swing judge()
    {
        const bool personChoseMode = pitch_.level != ControlLevel::Computer;
        // A person's mode is known beforehand and scales the units. The computer's is not decided
        // yet, so its units stay unscaled.
        units_ = adjustmentUnits(personChoseMode ? pitch_.chosenMode : SwingMode::Undecided);
        if (pitch_.level <= ControlLevel::Basic)
            decideSwing();
        // Comes after decideSwing(), so a person's mode replaces the one picked there, even one
        // that came from a sign.
        if (personChoseMode)
            swing_.mode = pitch_.chosenMode;

        // firstLook_ is a copy and keeps the earlier view, which costOfSecondLook() compares with
        // the new one. A batter who lets the pitch go stays with his first look.
        if (swing_.willSwing)
            reading_.lookAgain();
        swing_.location = reading_.seen().location;
        swing_.timingError = reading_.seen().timingError;
        if (swing_.willSwing && mayThinkTwice()) {
            const AdjustmentCost cost = costOfSecondLook();
            decideCheck(cost);
            adjustSwing(cost);
        }
        shapeSwing();
        return swing_;
    }

private:
    SpotValue spotValue() const
    {
        return LocationValueAtAim(firstLook_.type, firstLook_.location, pitch_.pitcher.player.throws, hitter_.side);
    }

    /// The chance, in percent, that he lays off.
    int discipline() const
    {
        const Vec2 location = firstLook_.location;
        // Built on the pitch as he first saw it, so a misread type or place sways him as if it
        // were true. The sum is not clamped: below 0 he is always tempted, and at 99 or more
        // never.
        const int rating =
            tuned(Tune::disciplineRatingBase) + PercentOf(hitter_.contact, tuned(Tune::disciplineRatingCHPct)) +
            PercentOf(hitter_.experience, tuned(Tune::disciplineRatingExpPct)) +
            tuned(Tune::disciplineRating00CountAdjust, pitch_.count.index()) +
            tunedIf(pitch_.pitcher.status.pitchCount == 0, Tune::disciplineRatingNoPitchesAdjust) +
            tunedIf(pitch_.scoringPosition, Tune::disciplineRatingScoringPosAdjust) +
            tunedIf(pitch_.flyWouldScore, Tune::disciplineRatingOnThird01OutsAdjust) +
            tunedIf(spotValue() == GoodSpot, Tune::disciplineRatingPlusZoneAdjust) +
            tunedIf(spotValue() == PoorSpot, Tune::disciplineRatingMinusZoneAdjust) +
            tunedIf(isWithin(location, guess_.location, ZoneEdge), Tune::disciplineRatingLocNextToLookAdjust) +
            tunedIf(firstLook_.type == Fastball && isWithin(location, {}, 1), Tune::disciplineRatingFBDownMiddleAdjust);
        return PercentOf(rating, tuned(Tune::disciplineRatingPct));
    }

    bool isTempted() { return discipline() < random_.below(100); }

    void swingIf(bool swings, SwingMode mode)
    {
        swing_.willSwing = swings;
        swing_.mode = mode;
    }

    void decideSwing()
    {
        // Signs come before pitchToCenter, and that before his own judgement. A take, or a pitch
        // that looks a sure ball, leaves swing_ as it was.
        if (pitch_.sign == BattingSign::Bunt)
            swingIf(true, SwingMode::Bunt);
        else if (pitch_.sign == BattingSign::HitAndRun)
            swingIf(true, SwingMode::Contact);
        else if (pitch_.sign == BattingSign::Take)
            return;
        else if (pitch_.pitchToCenter)
            swingIf(true, SwingMode::Power);
        else if (AimClass(firstLook_.location) != Closeness::SureBall)
            decideByCount();
    }

    void decideByCount()
    {
        const bool guessedLocation = isWithin(firstLook_.location, guess_.location, 1);
        const bool guessedBoth = guessedLocation && firstLook_.type == guess_.type;
        const bool hangs = pitch_.delivery.isHanging;
        const bool isFat = spotValue() == PoorSpot;

        switch (approachAt(pitch_.count)) {
        case Approach::FirstPitch: {
            // The very pitch that he was looking for tempts him twice.
            bool swings = isTempted();
            // With a discipline of 70 he goes about 30 times in 100, but about 51 when he guessed
            // both type and place. The second draw is made whether he guessed or not.
            if (!swings)
                swings = isTempted() && guessedBoth;
            swingIf(swings, guessedBoth ? SwingMode::Power : SwingMode::Normal);
            break;
        }
        case Approach::EvenOrBehind:
            // The draw comes last and is skipped when a guess or a bad pitch has already settled
            // the matter.
            swingIf(guessedBoth || hangs || (isFat && guessedLocation) || isTempted(), SwingMode::Normal);
            break;
        case Approach::TwoStrikes:
            // He protects the plate: whatever looks like a strike, close ones included, is swung
            // at without a draw, and only pitches beyond that test his discipline.
            swingIf(AimClass(firstLook_.location) <= Closeness::CloseStrike || isTempted(),
                    guessedBoth || hangs || isFat ? SwingMode::Normal : SwingMode::Contact);
            break;
        case Approach::Ahead:
            // Ahead in the count he can afford to wait. A pitch that he did not guess, and that
            // neither hangs nor sits in a poor spot for the pitcher, is let go without a draw.
            if (guessedBoth)
                swingIf(true, SwingMode::Power);
            else if (hangs || isFat)
                swingIf(isTempted(), SwingMode::Normal);
            break;
        }
    }

    /// How much he can still change once he has started. A pitch faster than he is geared for leaves him less.
    int adjustmentUnits(SwingMode mode) const
    {
        int units = PercentOf(hitter_.contact, tuned(Tune::adjustUnitsCHPct));
        if (mode == SwingMode::Power)
            units = PercentOf(units, tuned(Tune::adjustUnitsPowerPct));
        else if (mode == SwingMode::Contact)
            units = PercentOf(units, tuned(Tune::adjustUnitsContactPct));
        // Geared for 90, he loses 5 units against a pitch of 95. A slower pitch adds none, and the
        // result never falls below 0.
        return MaxInt(units + MinInt(hitter_.trend - pitch_.delivery.mph, 0), 0);
    }

    bool seesStrike() const { return AimClass(swing_.location) <= Closeness::CloseStrike; }

    // With two strikes he cannot risk holding up on a strike, so he keeps the swing as it is.
    // seesStrike() reads swing_.location, which judge() must have set by now.
    bool mayThinkTwice() const { return !pitch_.pitchToCenter && !(pitch_.count.hasTwoStrikes() && seesStrike()); }

    AdjustmentCost costOfSecondLook() const
    {
        const int across = AbsInt(swing_.location.x - firstLook_.location.x);
        const int up = AbsInt(swing_.location.y - firstLook_.location.y);
        // Steps shared by both directions are charged once, as diagonals: 3 across and 1 up cost
        // one diagonal and two horizontal steps.
        const int diagonal = MinInt(across, up);

        const bool isGearedHigh = hitter_.trend >= guess_.mph;
        const int change = swing_.timingError - firstLook_.timingError;
        const Tune speedUp = isGearedHigh ? Tune::adjustUnitsSpeedUpHighGeared : Tune::adjustUnitsSpeedUpLowGeared;
        const Tune slowDown = isGearedHigh ? Tune::adjustUnitsSlowDownHighGeared : Tune::adjustUnitsSlowDownLowGeared;

        return {.location = diagonal * tuned(Tune::adjustUnitsDiag) +
                            (across - diagonal) * tuned(Tune::adjustUnitsHoriz) +
                            (up - diagonal) * tuned(Tune::adjustUnitsVert),
                .timing = AbsInt(change) * tuned(change > 0 ? speedUp : slowDown)};
    }

    /// He tries to hold up on a ball, or on a pitch that he cannot get to. A veteran knows better what he can do.
    void decideCheck(AdjustmentCost cost)
    {
        constexpr int Veteran = 20;
        const int doubt = ClampInt(Veteran - hitter_.experience, 0, Veteran);
        // Inexperience blurs his idea of his own units. With 8 years doubt is 12, so the budget
        // lies from 6 below units_ to 6 above, though not under 0; from 20 years on it is exact.
        const int budget = MaxInt(random_.below(doubt + 1) + units_ - doubt / 2, 0);
        // The excess is itself the chance in percent: a cost 10 over the budget makes him give up
        // one time in ten.
        const bool cannotAdjust = cost.total() > budget && random_.below(100) < cost.total() - budget;
        if (seesStrike() && !cannotAdjust)
            return;

        const int chance = PercentOf(hitter_.contact, tunedFor(swing_.mode, Tune::checkChanceCHPctPower)) +
                           tunedFor(swing_.mode, Tune::checkChanceBasePower);
        swing_.check = random_.below(100) < chance ? CheckSwing::Held : CheckSwing::Failed;
        // Trying to hold up uses all he has, whether it works or not, so adjustSwing() has nothing
        // left to spend.
        units_ = 0;
    }

    /// Short of the whole cost, he shares what he has between place and timing, and mends a part of each.
    void adjustSwing(AdjustmentCost cost)
    {
        if (units_ >= cost.total())
            return;
        // With 6 units against costs of 4 for place and 8 for timing, a draw of 3 sets 3 aside for
        // place and leaves 3 for timing. Units that timing cannot use go back to place.
        const int forTiming = MinInt(units_ - MinInt(random_.below(units_ + 1), cost.location), cost.timing);
        const int forLocation = units_ - forTiming;
        // Also guards the division: the share is never negative, so a cost above it cannot be
        // zero. The timing test below does the same.
        if (forLocation < cost.location)
            swing_.location += (pitch_.delivery.aim - swing_.location) * forLocation / cost.location;
        if (forTiming < cost.timing)
            swing_.timingError -= forTiming * swing_.timingError / cost.timing;
    }

    void shapeSwing()
    {
        // Mirrored for a left-handed batter, so that positive is away from him on either side.
        // Offsets from -1 to 1 count as the middle.
        const int away = hitter_.batsLeft() ? -swing_.location.x : swing_.location.x;
        const int up = swing_.location.y;
        swing_.height = up > 1 ? SwingHeight::High : up < -1 ? SwingHeight::Low : SwingHeight::Middle;
        swing_.reach = away > 1 ? SwingReach::Outside : away < -1 ? SwingReach::Inside : SwingReach::Middle;
        // drawTilt() reads the height and reach set just above, so they must come first.
        swing_.angles = {drawTilt(), 0, heading()};
        // A bunt has no bat speed, nor has a checked swing, even one that he failed to hold.
        swing_.speed = swing_.isBunt() || swing_.check != CheckSwing::None ? 0 : batSpeed();
    }

    /// A fly-ball hitter uppercuts.
    int drawTilt()
    {
        const int tenths = random_.below(tuned(Tune::swingAngleTenthDegreesRange)) +
                           tuned(Tune::swingAngleTenthDegreesBase) +
                           PercentOf(50 - hitter_.groundFly, tuned(Tune::swingAngleTenthDegreesGFPct)) +
                           tunedIf(swing_.mode == SwingMode::Power, Tune::swingAngleTenthDegreesPowerAdjust) +
                           tunedIf(swing_.mode == SwingMode::Contact, Tune::swingAngleTenthDegreesContactAdjust) +
                           tunedIf(swing_.height == SwingHeight::High, Tune::swingAngleTenthDegreesHighAdjust) +
                           tunedIf(swing_.height == SwingHeight::Low, Tune::swingAngleTenthDegreesLowAdjust) +
                           tunedIf(swing_.reach == SwingReach::Outside, Tune::swingAngleTenthDegreesOutsideAdjust);
        // Converts whole degrees and the odd tenths apart to keep the fraction: 47 becomes 4
        // degrees plus a tenth of 7. Both parts keep the sign, so negative tilts work too.
        return angleFromDegrees(tenths / 10) + angleFromDegrees(tenths % 10) / 10;
    }

    /// The harder he swings, the more he pulls.
    int heading() const
    {
        // Indexed by SwingMode, so the entries must keep its order.
        constexpr int PullByMode[] = {15, 0, -10, 0, 0};
        const int pull = hitter_.pull + PullByMode[static_cast<int>(swing_.mode)];
        // A pull of 50 after the mode's share gives 0 degrees, and 75 gives (150 - 100) / 5 = 10.
        // The sign is flipped for a left-handed batter, who pulls to the other side.
        const int angle = angleFromDegrees((2 * pull - 100) / 5);
        return hitter_.batsLeft() ? -angle : angle;
    }

    /// In miles an hour. However the tuning adds up, the bat goes forward, and at most twice as fast as ours ever
    /// do: a swing that went backward would foul off every pitch for ever.
    int batSpeed() const
    {
        constexpr int FastestSwing = 150;
        // Negative for a pitch faster than average, which picks the slowdown percentage and takes
        // speed off; a slower pitch adds some through the other key.
        const int slower = tuned(Tune::averagePitchSpeed) - pitch_.delivery.mph;
        const int speed =
            tuned(Tune::swingSpeedBase) + PercentOf(hitter_.power, tuned(Tune::swingSpeedPHPct)) +
            tunedFor(swing_.mode, Tune::swingSpeedPowerAdjust) +
            PercentOf(slower, tuned(slower < 0 ? Tune::fastPitchBatSlowdownPct : Tune::slowPitchBatSpeedupPct));
        return ClampInt(speed, 0, FastestSwing);
    }

    const PitchFaced& pitch_;
    const Hitter& hitter_;
    Random& random_;
    const PitchGuess guess_;
    PitchReading reading_;
    const PitchSeen firstLook_;
    // What he can still spend on changing the swing; set first in judge() and emptied by
    // decideCheck().
    int units_ = 0;
    Swing swing_;
};

} // namespace

Swing judgePitch(const PitchFaced& pitch, Random& random)
{
    return Judgement(pitch, random).judge();
}

} // namespace ballpark
