/*
 * Draws an overhead map into a bitmap that the caller provides, with markers for the ball and the
 * people. attach takes the bitmap, reads the saved options and draws at once; without a bitmap,
 * draw does nothing. Each draw clears the bitmap, paints the field, and then marks what the scene
 * for its mode reports, filtered by the options in shown_. Field positions become pixels through
 * place, which fits the bounds of the walls to the bitmap. A counter of draws makes some markers
 * blink.
 */
#include "modules/KDSim/stadium/park/TopViewMap.h"

#include "engine/Graphics/VmGraph.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"

namespace ballpark {

TopViewMap theTopViewMap;

namespace {

constexpr std::string_view Section = "TopView";

// loadOptions and saveOptions both walk this table, so an option added here is read and written
// under the same key.
constexpr struct {
    TopViewMap::Show show;
    const char* key;
    bool byDefault;
} Options[] = {
    {TopViewMap::ShowBall, "ShowBall", true},         {TopViewMap::ShowCatchzone, "ShowCatchzone", true},
    {TopViewMap::ShowSelected, "ShowSelected", true}, {TopViewMap::ShowBattery, "ShowBattery", false},
    {TopViewMap::ShowInfield, "ShowInfield", false},  {TopViewMap::ShowOutfield, "ShowOutfield", false},
    {TopViewMap::ShowBatter, "ShowBatter", true},     {TopViewMap::ShowRunners, "ShowRunners", true},
    {TopViewMap::ShowOndeck, "ShowOndeck", false},    {TopViewMap::ShowCoaches, "ShowCoaches", false},
    {TopViewMap::ShowUmpires, "ShowUmpires", false},
};

constexpr int LineColour = 16;
constexpr int BaseColour = 21;
constexpr int WallColour = 251;
constexpr int DrawsPerBlink = 3;
/// Where the first baseman holds a runner on.
constexpr Vec2 AtTheBag = {1849, 1879};

} // namespace

void TopViewMap::attach(std::uint8_t* bits, int width, int height, int pitch)
{
    bitmap_ = {bits, width, height, pitch};
    // Has to come before the drawing below, which depends on shown_.
    loadOptions();
    dirty_ = false;
    // A running pitch goes before a ball in play, and a replay counts as live play even when its
    // phase is not running.
    if (pitch_ && pitch_->isRunning())
        draw(PitchAndBat);
    else
        draw(live_ && (live_->isRunning() || live_->isReplaying()) ? LivePlay : FieldOnly);
}

void TopViewMap::draw(Mode mode)
{
    if (!bitmap_.bits)
        return;
    // Sends the drawing calls below to the map's bitmap, and covers the early return too.
    const VmGraph::SurfaceScope onTheMap(bitmap_.bits, bitmap_.width, bitmap_.height, bitmap_.pitch);
    VmGraph::clearPage(PlainGroundColour);
    // Wraps at a common multiple of both blink cycles, so neither jumps. With 2 and 3 pictures it
    // would wrap at 18, where both are back at their first.
    draws_ = (draws_ + 1) % (DrawsPerBlink * SelectedMarkerCount * CatchZoneMarkerCount);
    dirty_ = true;
    // The window may open before there is a stadium.
    if (const WallBounds walls = theStadiumModel.bounds(); walls.width == 0 || walls.height == 0)
        return;

    drawField();
    if (mode == LivePlay && live_)
        markLivePlay(*live_);
    else if (mode == PitchAndBat && pitch_)
        markPitch(*pitch_);
}

/// The whole field is as large as fits, and in the middle.
LongVec2 TopViewMap::place(Vec2 point) const
{
    // Both sizes are divisors below, and draw has returned early if either is zero.
    const WallBounds walls = theStadiumModel.bounds();
    // Walls of 8000 by 4000 on a bitmap of 100 by 100 give a width of 100 and a height of 50. The
    // margin above is then 25, and since y grows upwards on the field, its lowest point lands on
    // row 75 and its highest on row 25.
    const int width = MinInt(walls.width * bitmap_.height / walls.height, bitmap_.width);
    const int height = MinInt(walls.height * bitmap_.width / walls.width, bitmap_.height);
    return {(bitmap_.width - width) / 2 + (point.x - walls.x) * width / walls.width,
            (bitmap_.height - height) / 2 + height - (point.y - walls.y) * height / walls.height};
}

void TopViewMap::drawField() const
{
    const auto line = [&](Vec2 from, Vec2 to) {
        VmGraph::drawLine(place(from).x, place(from).y, place(to).x, place(to).y);
    };
    constexpr int Corner = FieldZones::CornerBaseOffset;
    // Indexed by the base constants, with home plate at the origin. Second base comes out at (0,
    // 3818).
    constexpr Vec2 Bases[BaseCount] = {{Corner, Corner}, {0, 2 * Corner}, {-Corner, Corner}, {}};

    VmGraph::lineColour = LineColour;
    for (const Vec2 pole : theStadiumModel.fields().foulPoles)
        line(Bases[HomePlate], pole);
    // The foul lines already cover the sides from home to first and third, so only the other two
    // are drawn.
    line(Bases[FirstBase], Bases[SecondBase]);
    line(Bases[SecondBase], Bases[ThirdBase]);

    VmGraph::lineColour = WallColour;
    Vec2 start;
    Vec2 end;
    // boundaryEdge sets both ends, and its false result ends the walk around the wall.
    for (int edge = 0; theStadiumModel.boundaryEdge(edge, start, end); ++edge)
        line(start, end);

    VmGraph::lineColour = VmGraph::fillColour = BaseColour;
    VmGraph::fillOn = true;
    for (const Vec2 base : Bases)
        VmGraph::drawRect(place(base).x - 1, place(base).y - 1, 3, 3);
}

void TopViewMap::mark(Vec2 point, int marker) const
{
    // Centres the picture on the point. Catch zone markers are moved back by two pixels, so no
    // smaller picture may be numbered from FirstCatchZoneMarker on.
    const int half = marker >= FirstCatchZoneMarker ? 2 : 1;
    if (markers_)
        markers_->image(marker).draw(place(point).x - half, place(point).y - half);
}

void TopViewMap::mark(const MaybePerson& person, int marker) const
{
    if (person && person->visible)
        mark(person->position, marker);
}

void TopViewMap::markPlayers(const Scene& scene, Flags16 shown, bool holdingRunner) const
{
    if (shown.test(ShowOndeck))
        mark(scene.onDeck(), OnDeckMarker);
    for (const FielderSlot slot : AllFielders) {
        // Outfielders are sorted out first; of the rest, slots from SlotP up are the battery and
        // those below it the infield.
        const Show group = isOutfielder(slot) ? ShowOutfield : slot >= SlotP ? ShowBattery : ShowInfield;
        if (shown.test(group))
            mark(slot == Slot1B && holdingRunner ? SeenPerson{AtTheBag} : scene.fielder(slot), FielderMarker);
    }
    if (shown.test(ShowBatter))
        mark(scene.batter(), RunnerMarker);
    for (int runner = 0; shown.test(ShowRunners) && runner < BaseCount; ++runner)
        mark(scene.nthRunner(runner), RunnerMarker);
}

void TopViewMap::markLivePlay(const LiveScene& scene) const
{
    // Draws 0 to 2 give 0, draws 3 to 5 give 1, and the remainders below turn this into a picture
    // number.
    const int blink = draws_ / DrawsPerBlink;
    const SeenBall ball = scene.ball();
    // The catch zone is marked only while a loose ball is still in the air.
    if (shown_.test(ShowCatchzone) && ball.loose && !ball.landed && ball.position.z > 0) {
        const bool floats = theDisplayOptions.catchZoneMode() == DisplayOptions::FloatingCatchZone;
        // When the chaser has no catch point, the floating zone falls back to the landing point.
        mark(floats ? scene.chaserCatchPoint().value_or(ball.landingPoint) : ball.landingPoint,
             FirstCatchZoneMarker + blink % CatchZoneMarkerCount);
    }

    // A copy, since a replay shows the fielders whatever the options say, and shown_ is what gets
    // saved.
    Flags16 shown = shown_;
    if (scene.isReplaying())
        shown.set(ShowInfield | ShowOutfield);
    markPlayers(scene, shown, false);

    if (shown_.test(ShowBall) && ball.loose)
        mark(ball.position, BallMarker);
    if (shown_.test(ShowSelected))
        mark(scene.fielderOnTheBall(), FirstSelectedMarker + blink % SelectedMarkerCount);
}

void TopViewMap::markPitch(const PitchScene& scene) const
{
    Flags16 shown = shown_;
    // Battery, batter and runners still follow the options; only the other fielders are taken off,
    // and only for this draw.
    if (scene.isBattingPractice())
        shown.clear(ShowInfield | ShowOutfield);
    markPlayers(scene, shown, scene.isHoldingRunner());
    if (const auto ball = scene.ballPosition(); ball && shown_.test(ShowBall))
        mark(*ball, BallMarker);
}

void TopViewMap::setShowOption(unsigned show, bool on)
{
    // Saved at once, because attach reads the options back from the store and would otherwise undo
    // the change.
    shown_.setTo(show, on);
    saveOptions();
}

void TopViewMap::loadOptions()
{
    // A key that is absent yields its default from the table, and any value but zero means on.
    for (const auto& [show, key, byDefault] : Options)
        shown_.setTo(show, prefstore::readInteger(Section, key, byDefault) != 0);
}

void TopViewMap::saveOptions() const
{
    for (const auto& option : Options)
        prefstore::writeInteger(Section, option.key, shown_.test(option.show));
    // Committed once, after all the values have been written.
    prefstore::commit();
}

} // namespace ballpark
