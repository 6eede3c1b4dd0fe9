/*
 * Works out what a batter expects before a pitch and what he makes of it once it is thrown. A
 * guess draws the type first, then a location and a speed that suit that type. A reading tests his
 * rating against random draws for type, location and timing, in that order, because the margin by
 * which he misses the type also spoils the other two. A second look redoes the parts he got wrong,
 * along with those that depend on them.
 */
#include "modules/KDSim/pitchbat/batting/PitchReading.h"

#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/WeightedDraw.h"

#include <algorithm>

namespace ballpark {
namespace {

using TypeWeights = std::array<int, PitchKindCount>;
using LocationWeights = std::array<int, LocationCount>;

/// What the scouting report says that he will throw at this count.
TypeWeights scoutedWeights(const PitchFaced& pitch)
{
    // A pitch starts from the pitcher's skill at it and loses 25 if he has not thrown it yet, and
    // 25 if he has missed with it: a skill of 80 with one such doubt leaves 55. Types outside the
    // repertoire stay at 0 unless a bonus below falls on them.
    constexpr int Doubt = 25;
    constexpr int PrimaryBonus = 50;
    const PlayerStatus& status = pitch.pitcher.status;

    TypeWeights weights{};
    for (const PitchType type : pitch.repertoire.pitches()) {
        weights[type] = pitch.pitcher.skills.ofPitchKind(type);
        if (status.thrownOfKind[type] == 0)
            weights[type] -= Doubt;
        if (status.missedOfKind[type] > 0)
            weights[type] -= Doubt;
    }
    const int count = pitch.count.index();
    // The count's index is an offset from the key for the first count, so the tuning entries have
    // to stay in the order of the counts. One type can collect both bonuses if it is primary and
    // best at once.
    weights[pitch.repertoire.primaryPitch] += PrimaryBonus + tuned(Tune::lookPrimaryType00CountAdjust, count);
    weights[pitch.repertoire.bestPitch()] += tuned(Tune::lookBestType00CountAdjust, count);
    return weights;
}

/// He goes by the report and by what he has seen today, in equal parts.
PitchType lookForPitch(const PitchFaced& pitch, Random& random)
{
    const TypeWeights scouted = scoutedWeights(pitch);
    TypeWeights thrown{};
    for (const PitchType type : pitch.repertoire.pitches())
        thrown[type] = pitch.pitcher.status.thrownOfKind[type];
    const int scoutedTotal = totalOf(scouted);
    const int thrownTotal = totalOf(thrown);

    // If the report has no weight to offer, today's pitches stand alone; if nothing has been
    // thrown yet, the report does.
    TypeWeights weights = scoutedTotal != 0 ? scouted : thrown;
    if (scoutedTotal != 0 && thrownTotal != 0) {
        // Cross-multiplying gives both sources the same say whatever their totals. A type with 60
        // of 200 in the report and 10 of 40 thrown gets 30 + 25 = 55.
        for (int type = 0; type < PitchKindCount; ++type)
            weights[type] =
                MulDivSat(scouted[type] * thrownTotal + thrown[type] * scoutedTotal, 100, scoutedTotal * thrownTotal);
    }
    if (totalOf(weights) == 0)
        return pitch.repertoire.primaryPitch;
    return static_cast<PitchType>(drawWeighted(weights, random).value_or(Fastball));
}

/// Nobody looks inside for a pitch that breaks away from him, or up for one that sinks.
LocationWeights likelyLocations(PitchType type, Hand pitcher, Hand batter)
{
    const bool breaksAway = pitcher == batter ? type == Curveball || type == Slider : type == Screwball;
    const bool sinks = type == Changeup || type == Sinker;
    // Inside is the side of the plate nearer the batter, -1 across for a right-hander. When a
    // right-hander throws him a slider, the cells at -1 get no weight and the rest stay equally
    // likely.
    const int inside = batter == Hand::Left ? 1 : -1;

    LocationWeights weights{};
    for (int location = 0; location < LocationCount; ++location) {
        const Vec2 offset = ZoneCellOffset(location);
        weights[location] = (breaksAway && offset.x == inside) || (sinks && offset.y > 0) ? 0 : 1;
    }
    return weights;
}

Vec2 lookForLocation(const PitchFaced& pitch, PitchType type, Random& random)
{
    // A pitch to the center overrides even a person's choice of location, which in turn overrides
    // the draw.
    if (pitch.pitchToCenter)
        return {};
    if (pitch.level == ControlLevel::Advanced)
        return pitch.chosenLocation;

    // Where the pitcher has put this type so far decides, and the general expectation steps in
    // only when there is no such record.
    LocationWeights weights = pitch.pitcher.status.thrownToZone[type];
    if (totalOf(weights) == 0)
        weights = likelyLocations(type, pitch.pitcher.player.throws, pitch.hitter.side);
    return ZoneCellOffset(drawWeighted(weights, random).value_or(CentreLocation));
}

int identificationRating(const PitchFaced& pitch)
{
    const int eye = PercentOf(pitch.hitter.contact, tuned(Tune::idRatingCHPct)) +
                    PercentOf(pitch.hitter.experience, tuned(Tune::idRatingExpPct));
    const int deception =
        PercentOf(pitchRating(pitch.pitcher.skills, pitch.delivery.type), tuned(Tune::idRatingPitchRatPct));
    // The eye and the pitch's deception weigh equally: 70 against 50 gives (70 + 100 - 50) / 2 =
    // 60, to which the tuned base is added.
    return (eye + 100 - deception) / 2 + tuned(Tune::idRatingBase);
}

/// The first key of the dice for that good a sense of timing: their count, which their faces and base follow.
Tune timingDice(int timing)
{
    constexpr struct {
        Tune below;
        Tune dice;
    } Bands[] = {{Tune::timingVeryBadThresh, Tune::timingVeryBadCount},
                 {Tune::timingBadThresh, Tune::timingBadCount},
                 {Tune::timingMedThresh, Tune::timingMedCount},
                 {Tune::timingGoodThresh, Tune::timingGoodCount}};
    // The first threshold above the value wins, so they must rise from band to band. A value equal
    // to a threshold belongs to the next band.
    for (const auto& [below, dice] : Bands) {
        if (timing < tuned(below))
            return dice;
    }
    return Tune::timingVeryGoodCount;
}

} // namespace

PitchGuess guessPitch(const PitchFaced& pitch, Random& random)
{
    PitchGuess guess;
    // The type comes first because the location and speed are those of the guessed pitch, not of
    // the one delivered.
    guess.type = lookForPitch(pitch, random);
    guess.location = lookForLocation(pitch, guess.type, random);
    guess.mph = PitchSpeedFor(guess.type, pitch.pitcher.skills.at(Skill::ArmStrength));
    return guess;
}

PitchReading::PitchReading(const PitchFaced& pitch, Random& random)
    : pitch_(pitch), random_(random), rating_(identificationRating(pitch))
{
    // The type must be read first, as it sets the margin that the location and the timing both
    // use.
    identifyType();
    identifyLocation();
    drawTiming();
}

void PitchReading::lookAgain()
{
    // A missed type also puts the location in doubt, since the wrong break went into it. Timing is
    // redrawn if either was redone or if it was off, so even perfect timing can be lost when the
    // location was missed.
    const bool missedType = typeMargin_ >= 0;
    const bool missedLocation = missedType || !isLocationIdentified_;
    if (missedType)
        identifyType();
    if (missedLocation)
        identifyLocation();
    if (missedLocation || seen_.timingError != 0)
        drawTiming();
}

void PitchReading::identifyType()
{
    // A negative margin means that he knows the pitch. If the weighted rating is 60, a draw of 45
    // gives -15 and he has it, while 75 gives 15 and he is fooled by that much.
    typeMargin_ = random_.below(100) - PercentOf(rating_, tuned(Tune::idRatingTypeWeight));
    if (typeMargin_ < 0) {
        seen_.type = pitch_.delivery.type;
        return;
    }
    const Repertoire& repertoire = pitch_.repertoire;
    // He then settles on one of the pitcher's own pitches, the better ones more readily. The
    // margin still counts as a miss even if this draw hits on the delivered type.
    std::array<int, Repertoire::MaxSize> ratings{};
    std::ranges::transform(repertoire.pitches(), ratings.begin(),
                           [&](PitchType type) { return pitchRating(pitch_.pitcher.skills, type); });
    const std::optional<int> slot = drawWeighted(ratings, random_);
    seen_.type = slot ? repertoire.slots[*slot] : repertoire.primaryPitch;
}

void PitchReading::identifyLocation()
{
    if (pitch_.pitchToCenter) {
        // There is nothing to misjudge here, so lookAgain will not count the location as missed
        // unless the type was.
        isLocationIdentified_ = true;
        seen_.location = {};
        return;
    }
    const int margin = random_.below(100) - PercentOf(rating_, tuned(Tune::idRatingLocWeight));
    isLocationIdentified_ = margin < 0;

    // Fooled by the type, he allows for the wrong break.
    Vec2 location = pitch_.delivery.aim;
    if (typeMargin_ >= 0) {
        const RosterEntry& pitcher = pitch_.pitcher;
        // The real break is taken out and that of the supposed type put in, so he expects the ball
        // where that other pitch would have gone.
        location += breakOf(seen_.type, pitcher.skills.at(Skill::Movement), pitcher.player.throws) -
                    pitch_.delivery.breakOffset;
    }

    // Integer division makes this grow in steps: a margin of 37 adds 6 to both sides of the box,
    // and one below 10 adds nothing.
    const int growth = MaxInt(margin, 0) / 10 * 2;
    const Vec2 box = ControlBoxOf(seen_.type) + Vec2(growth, growth);
    // A box 10 wide gives offsets from 5 down to -4. The sign below turns the longer side towards
    // the middle of the plate.
    const int inward = box.x / 2 - random_.below(box.x);
    const int up = box.y / 2 - random_.below(box.y);
    seen_.location = location + Vec2(location.x < 0 ? inward : -inward, up);
}

void PitchReading::drawTiming()
{
    // Being fooled by the type costs timing point for point: 60 with a margin of 15 leaves 45.
    // Knowing the type earns nothing extra.
    const Tune dice = timingDice(PercentOf(rating_, tuned(Tune::idRatingTimingWeight)) - MaxInt(typeMargin_, 0));
    // The three tuning entries from that key on are the count, the faces and the base, and have to
    // stay next to one another.
    seen_.timingError = Random::dice(tuned(dice), tuned(dice, 1), tuned(dice, 2));
}

} // namespace ballpark
