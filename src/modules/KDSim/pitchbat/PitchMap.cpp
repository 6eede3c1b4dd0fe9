/*
 * Lets the top-view map ask where the people and the ball of the broadcast view are. The map is
 * handed one scene object, which holds no copies: it reads the phase's long-lived objects anew at
 * each question, so its answers follow the figures as they move.
 */
#include "modules/KDSim/pitchbat/PitchMap.h"

#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/state/GameSet.h"

namespace ballpark {
namespace {

SeenPerson seen(const SpritePerson& figure)
{
    return {.position = figure.position(), .heading = figure.heading()};
}

class BroadcastScene : public PitchScene {
public:
    bool isRunning() const override { return theBpi.isOn(); }
    bool isBattingPractice() const override { return theGameSet.isBattingPractice(); }
    bool isHoldingRunner() const override { return theDefence.fielder(Slot1B).isHolding(); }

    MaybePerson fielder(FielderSlot slot) const override { return seen(theDefence.fielder(slot)); }
    MaybePerson batter() const override { return seen(theOffence.batter()); }
    // Batting practice has no man on deck to show.
    MaybePerson onDeck() const override { return isBattingPractice() ? MaybePerson() : seen(theOffence.onDeck()); }

    MaybePerson nthRunner(int n) const override
    {
        // Counts from the lead runner back, and empty bases use up no number. With men on second
        // and first, 0 is the man on second, 1 the man on first, and 2 is nobody.
        for (const Base base : {ThirdBase, SecondBase, FirstBase}) {
            if (const RunnerActor* runner = theOffence.runnerOn(base); runner && n-- == 0)
                return seen(*runner);
        }
        return std::nullopt;
    }

    std::optional<Vec2> ballPosition() const override
    {
        return theBall2d.isShown() ? std::optional(theBall2d.position().xy()) : std::nullopt;
    }
};

// The map is given its address, so it has to outlive any one game.
const BroadcastScene scene;

} // namespace

void showPitchesOnMap()
{
    theTopViewMap.watch(&scene);
}

} // namespace ballpark
