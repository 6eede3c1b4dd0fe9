/*
 * Narrows a pitch down in steps, by weighted draws and by scores. An objective is drawn from the
 * count's tuning weights. The type follows from the objective, and the location and effort follow
 * from both, so callers must keep that order. The types already thrown steer the objective and the
 * scores.
 */
#include "modules/KDSim/pitchbat/pitching/PitchSelection.h"

#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/WeightedDraw.h"

#include <algorithm>

namespace ballpark {
namespace {

constexpr int ObjectiveCount = static_cast<int>(PitchObjective::Plus) + 1;

bool isForAStrike(PitchObjective objective)
{
    return objective == PitchObjective::BestCenter || objective == PitchObjective::FastCenter;
}

} // namespace

// The battery counts for 15 at most and the batter takes off up to 10, so the result runs from -10
// to 15. Experience of 8 and 9 against power 80 gives 15 - 6 = 9.
int objectiveShift(int pitcherExperience, int catcherExperience, int batterPower)
{
    const int battery = MinInt(ClampInt(pitcherExperience, 0, 10) + ClampInt(catcherExperience, 0, 10), 15);
    return battery - ClampInt((batterPower - 50) / 5, 0, 10);
}

PitchObjective PitchSelection::chooseObjective(Count count, int shift, PitchObjective previous)
{
    std::array<int, ObjectiveCount> weights{};
    for (int index = 0; index < ObjectiveCount; ++index)
        weights[index] = tuned(Tune::pitchObj00CountEstablishWeight, count.index() * ObjectiveCount + index);

    const int total = totalOf(weights);
    // The shift moves the drawn point along the weights. With a total of 100 and a shift of 9, a
    // draw of 95 becomes 104, past the last weight, and the previous objective stands.
    const std::optional<int> drawn = weightAt(weights, random_.below(total) + PercentOf(total, shift));
    const PitchObjective objective = drawn ? static_cast<PitchObjective>(*drawn) : previous;

    // With all his types shown, Establish has nothing left to do, whether it was drawn or carried
    // over.
    const bool hasShownAll = std::ranges::all_of(repertoire_.pitches(), [&](auto type) { return isEstablished(type); });
    return objective == PitchObjective::Establish && hasShownAll ? PitchObjective::Outside : objective;
}

int PitchSelection::scoreOf(PitchType type) const
{
    int score = pitcher_.base.ofPitchKind(type);
    if (!isEstablished(type))
        score += tuned(Tune::nonEstablishedPitchTypeAdjust);
    if (type == repertoire_.primaryPitch)
        score += tuned(Tune::primaryPitchTypeAdjust);
    return score;
}

PitchType PitchSelection::highestScoring(bool onlyUnseen) const
{
    // A pitch must score above 0 to displace this one, and on a tie the earlier slot stays.
    PitchType best = repertoire_.bestPitch();
    int bestScore = 0;
    for (const PitchType type : repertoire_.pitches()) {
        if (!(onlyUnseen && isEstablished(type)) && scoreOf(type) > bestScore) {
            best = type;
            bestScore = scoreOf(type);
        }
    }
    return best;
}

PitchType PitchSelection::choosePitchType(PitchObjective objective)
{
    switch (objective) {
    case PitchObjective::Establish: return highestScoring(true);
    case PitchObjective::Best:
    case PitchObjective::BestCenter: return highestScoring(false);
    case PitchObjective::FastCenter: return repertoire_.has(Fastball) ? Fastball : repertoire_.bestPitch();
    case PitchObjective::Outside:
    case PitchObjective::Plus: break;
    }
    // Slots past the repertoire's size keep a score of 0 and so add no weight.
    std::array<int, Repertoire::MaxSize> scores{};
    std::ranges::transform(repertoire_.pitches(), scores.begin(), [&](PitchType type) { return scoreOf(type); });
    return repertoire_.slots[drawWeighted(scores, random_).value_or(0)];
}

Vec2 PitchSelection::drawLocation(PitchObjective objective, PitchType type, Hand batter)
{
    if (isForAStrike(objective))
        return type == Fastball ? ZoneCellOffset(random_.below(LocationCount)) : Vec2();

    const bool isOutside = objective == PitchObjective::Outside;
    const bool onlyGoodSpots = isOutside || objective == PitchObjective::Best;
    std::array<int, LocationCount> weights{};
    for (int location = 0; location < LocationCount; ++location) {
        const SpotValue value = LocationValue(type, location, pitcher_.player.throws, batter);
        weights[location] = onlyGoodSpots ? int{value == GoodSpot} : int{value};
    }
    // Doubling the centre's offset of (0, 0) would still leave the ball down the middle.
    if (isOutside)
        weights[CentreLocation] = 0;

    const int location = drawWeighted(weights, random_).value_or(CentreLocation);
    // The last location, (1, -1), becomes (3, -3) in the zone or (6, -6) outside it. The edge is
    // at 4, so a jitter of one cell carries neither across.
    return ZoneCellOffset(location) * (isOutside ? 2 * CellsPerLocation : CellsPerLocation);
}

Vec2 PitchSelection::chooseLocation(PitchObjective objective, PitchType type, Hand batter)
{
    const Vec2 aim = drawLocation(objective, type, batter);
    return {batter == Hand::Left ? -aim.x : aim.x, aim.y};
}

Vec2 PitchSelection::jitterAim(Vec2 aim)
{
    const int across = random_.range(-1, 1);
    const int up = random_.range(-1, 1);
    return aim + Vec2(across, up);
}

PitchEffort PitchSelection::chooseEffort(PitchObjective objective, PitchType type)
{
    const bool wantsHisBest = objective == PitchObjective::Best || isForAStrike(objective);
    return type == Fastball && wantsHisBest ? PitchEffort::Hard : PitchEffort::Normal;
}

} // namespace ballpark
