/// How the ball is drawn, with its shadow, its trails, the path ahead of it and the ring where it will come down.

#include "engine/Polyvane/PvCamera.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/view/Marks.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"

namespace ballpark {
namespace {

/// The palette's ramp of greys. A trail fades from its own end of it toward the middle.
constexpr int White = 16;
constexpr int Black = 31;
constexpr int FadeSteps = 8;

/// Joins points of the field by lines, and is broken by one that is missing or off the screen.
class Polyline {
public:
    void add(std::optional<Vec3> point, int colour)
    {
        Vec2 onScreen;
        const bool isSeen = point && PvProjectPoint(*point, onScreen) && onScreen.x >= 0 && onScreen.y >= 0;
        if (isSeen && last_) {
            VmGraph::lineColour = colour;
            VmGraph::drawLine(last_->x, last_->y, onScreen.x, onScreen.y);
        }
        last_ = isSeen ? std::optional(onScreen) : std::nullopt;
    }

private:
    std::optional<Vec2> last_;
};

/// Palette entries: the path in the air, and its shadow on the ground.
struct PathColours {
    int air;
    int ground;
};

constexpr PathColours Now{White, Black};
constexpr PathColours AtTheEnd{254, 6};
constexpr PathColours OutOfThePark{253, 5};
constexpr PathColours OffTheWall{252, 4};
constexpr PathColours Rolling{249, 1};
constexpr PathColours Bounced{251, 3};
constexpr PathColours InTheAir{250, 2};

/// Each thing that happens to the ball gives the rest of its path another colour.
PathColours coloursAt(const Projectile& flight, int step)
{
    const auto isAfter = [step](int event) { return event > 0 && event < step; };
    if (step == flight.currentStep())
        return Now;
    if (step == flight.lastStep())
        return AtTheEnd;
    if (isAfter(flight.exitStep()))
        return OutOfThePark;
    if (isAfter(flight.wallStep()))
        return OffTheWall;
    if (isAfter(flight.rollStep()))
        return Rolling;
    return isAfter(flight.groundStep()) ? Bounced : InTheAir;
}

/// However far away the ball is, it can be seen.
void drawSpeck(const Ball& ball)
{
    constexpr int SpeckColour = 19;
    constexpr Vec2 Plus[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    Vec2 onScreen;
    if (!PvProjectPoint(ball.position(), onScreen))
        return;
    theGame.setViewClip();
    for (const Vec2 offset : Plus)
        VmGraph::putPixel(onScreen.x + offset.x, onScreen.y + offset.y, SpeckColour);
    if (Anim::showAnimPos()) {
        drawCentredText(theLabelFont, describePose(LongVec3(ball.position()), ball.flight().angles()), onScreen.x,
                        onScreen.y - theLabelFont.height() - 2);
    }
}

} // namespace

void BallSprite::draw()
{
    constexpr int SpinPictures = 4;
    constexpr int Width = 10;
    DBMArray& pictures = theGame.pictures().array(BallPictures);
    const int width = theDisplayOptions.ballMagnify() ? 2 * Width : Width;
    const Angles3 camera = theLens.angles();

    if (layer_ == BallLayer::Air) {
        drawSpeck(ball_);
        drawPictureAt(pictures.image(ball_.spinFrame() % SpinPictures), ball_.position(), width, camera.pitch,
                      camera.heading);
    } else {
        drawPictureAt(pictures.image(SpinPictures), {ball_.position(), 0}, width, LyingFlat, camera.heading);
    }
}

void BallTrail::draw()
{
    theGame.setViewClip();
    const int drawn = MinInt(length_, count_);
    Polyline line;
    for (int age = drawn - 1; age >= 0; --age) {
        const int fade = age * FadeSteps / drawn;
        line.add(points_[(newest_ + age) % Capacity], layer_ == BallLayer::Air ? White + fade : Black - fade);
    }
    if (theDisplayOptions.ballpathProjection() && ball_.isLoose())
        drawProjectedPath();
}

void BallTrail::drawProjectedPath() const
{
    const Projectile& flight = ball_.flight();
    Polyline line;
    for (int step = flight.currentStep(); step <= flight.lastStep(); ++step) {
        const PathColours colours = coloursAt(flight, step);
        line.add(onLayer(flight.pointAt(step)), layer_ == BallLayer::Air ? colours.air : colours.ground);
    }
}

void Ball::pushDrawables(ActorList& actors)
{
    const int depth = theLens.position().approxDistanceTo(LongVec3(position()));
    if (BallIsPlayable()) {
        sprite_.setDepth(depth);
        actors.push(&sprite_);
        if (position().z > 0)
            actors.push(&shadow_);
    }
    trail_.setDepth(depth);
    actors.push(&trail_);
    actors.push(&shadowTrail_);
}

Vec2 Ball::catchPointAsJudged() const
{
    const Fielder* fielding = theFieldTeam.fielderWithAction(FIELD_BALL);
    return fielding ? flight_.judgedLandingPoint(fielding->fieldingSkill()) : catchPoint();
}

void Ball::drawCatchZone() const
{
    constexpr int LeastRadius = 117;
    constexpr int RadiusPerTick = 20;
    constexpr int ClosingTicks = 30;
    const int mode = theDisplayOptions.catchZoneMode();
    if (mode == DisplayOptions::NoCatchZone || isHeld() || hasLanded() || position().z <= 0)
        return;
    drawGroundRing(mode == DisplayOptions::FloatingCatchZone ? catchPointAsJudged() : catchPoint(),
                   LeastRadius + RadiusPerTick * MinInt(flight_.stepsToLanding(), ClosingTicks), MarkColour);
}

} // namespace ballpark
