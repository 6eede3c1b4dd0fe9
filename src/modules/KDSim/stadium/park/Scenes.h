#pragma once

/// The ball and the people, as the cameras and the top-view map see them. Each phase of play implements its scene and
/// hands it to Lens::watch and TopViewMap::watch.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

#include <optional>

namespace ballpark {

struct SeenPerson {
    Vec2 position;
    BinAngle heading = 0;
    bool visible = true;
};

/// Empty when there is no such person.
using MaybePerson = std::optional<SeenPerson>;

struct SeenBall {
    Vec3 position;
    BinAngle heading = 0;
    Vec2 landingPoint;
    bool held = false;
    bool loose = false;
    bool landed = false;
    bool leftField = false;
    bool ruledFair = false;
    bool homeRun = false;
    /// Each of these is true for the one tick in which it happens.
    bool justLeftField = false;
    bool justRuledFair = false;
    bool justBatted = false;
};

/// The players, whom both phases have.
class Scene {
public:
    virtual ~Scene() = default;

    /// The phase is switched on.
    virtual bool isRunning() const = 0;

    virtual MaybePerson fielder(FielderSlot slot) const = 0;
    virtual MaybePerson batter() const = 0;
    virtual MaybePerson onDeck() const = 0;
    /// Counted from the lead runner, 0..3.
    virtual MaybePerson nthRunner(int n) const = 0;
};

/// A ball in play, live or replayed.
class LiveScene : public Scene {
public:
    virtual bool isReplaying() const = 0;

    virtual SeenBall ball() const = 0;
    virtual MaybePerson ballHolder() const = 0;
    virtual MaybePerson selectedFielder() const = 0;
    /// The fielder who is going for the ball.
    virtual MaybePerson chasingFielder() const = 0;
    /// Where that fielder, by his skill, thinks that he can take it.
    virtual std::optional<Vec2> chaserCatchPoint() const = 0;

    /// The one who has the ball, or else the one who is after it.
    MaybePerson fielderOnTheBall() const
    {
        if (const MaybePerson holder = ballHolder())
            return holder;
        const MaybePerson selected = selectedFielder();
        return selected ? selected : chasingFielder();
    }
};

/// The pitch, before the ball is in play.
class PitchScene : public Scene {
public:
    virtual bool isBattingPractice() const = 0;
    /// The first baseman stands at the bag.
    virtual bool isHoldingRunner() const = 0;
    /// Empty while the ball cannot be seen.
    virtual std::optional<Vec2> ballPosition() const = 0;
};

} // namespace ballpark
