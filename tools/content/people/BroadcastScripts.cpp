/*
 * Reads the scripts, gives each its outfit, poses and shots, and refuses a set that would not fit
 * the pitch. `readScripts` puts each script at the index of its id, `readScript` resolves its
 * frames and `shotOf` places the figure before a camera. The checks come last, because they look
 * scripts up by id and compare some with others. They project points of the skeleton through the
 * script's own shot and compare them with where the game's projection puts the ball.
 */
#include "content/people/BroadcastScripts.h"

#include "modules/KDSim/stadium/figures/Projection.h"

#include <fmt/format.h>

namespace content {

using namespace ballpark;
using namespace figure;

namespace {

constexpr float focalLength(int pixels, int units)
{
    return static_cast<float>(pixels * broadcast::ReferenceDepth) / static_cast<float>(units);
}

/// The view draws the field narrower than it is high. A figure is given his true build, at the height that it gives
/// him.
constexpr float FocalLength = focalLength(broadcast::ReferencePixels.y, broadcast::ReferenceUnits.y);
// Applied to a figure's place but not to his body: he stands where the narrower field puts him and
// keeps his own proportions.
constexpr float Narrowing = focalLength(broadcast::ReferencePixels.x, broadcast::ReferenceUnits.x) / FocalLength;

Camera mainCamera()
{
    return {{{broadcast::Eye.x, broadcast::Eye.y, broadcast::Eye.z}},
            FocalLength,
            broadcast::Centre.x + 0.5F,
            broadcast::Centre.y};
}

Camera insetCamera()
{
    // The factor 1.0F keeps both divisions in floating point.
    return Camera::distant(1.0F * broadcast::InsetPixels / broadcast::InsetUnits.x,
                           1.0F * broadcast::InsetUnits.x / broadcast::InsetUnits.y);
}

// Gives the figure's frame, camera and light for one hand. An inset has no place on the field: its
// spot stays at the origin and "at" is not read.
Shot shotOf(const Toml& stage, float heading, Hand hand)
{
    stage.allowOnly({"outfit", "at", "inset", "heading", "size", "fixed"});
    const bool inset = stage.booleanOr("inset", false);
    const bool fixed = stage.booleanOr("fixed", false);
    Point spot;
    if (!inset) {
        const std::vector<Toml> at = stage["at"].items(2);
        spot = {static_cast<float>(at[0].number()) * Narrowing, static_cast<float>(at[1].number())};
    }
    // A left-handed batter stands on the other side of the plate; a left-handed fielder still faces the same way.
    if (hand == Hand::Left && fixed) {
        // Place and heading change sides here, before the frame is built from them; the body
        // itself is mirrored afterwards.
        spot.x = -spot.x;
        heading = -heading;
    }

    Shot shot = {Frame::turned({heading, 0, 0}, spot).scaled(static_cast<float>(stage.numberOr("size", 1))),
                 inset ? insetCamera() : mainCamera()};
    if (hand == Hand::Left)
        shot.place = shot.place.mirrored();
    // The light comes across the plate, to show a batter's face and hands.
    if (spot.x < 0) {
        shot.lighting.key.x *= -1;
        shot.lighting.fill.x *= -1;
    }
    // Moves the camera so that the spot falls on column 0 and row 0. The sprite's offsets then
    // count from the feet, and the figure can be drawn anywhere. A fixed shot keeps its true place
    // on the screen.
    if (!fixed) {
        const Point feet = shot.camera.project(spot);
        shot.camera.column -= feet.x;
        shot.camera.row -= feet.y;
    }
    return shot;
}

// Takes the frames from the script that `originalOf` finds, then applies this script's own
// changes. A script's heading goes before its stage's, and 0 serves if neither has one. The script
// points to an outfit of the studio and does not own it.
Script readScript(const Studio& studio, const Toml& file, const std::string& name, int id)
{
    const Toml source = file["scripts"][name];
    source.allowOnly({"id", "stage", "heading", "frames", "like", "changes"});
    const Toml stage = file["stages"][source["stage"].text()];
    const bool isLarge = id <= LastBatterScript;

    Script script = {name, &(isLarge ? studio.fine : studio.coarse).outfit(stage["outfit"].text()),
                     studio.poses.readFrames(originalOf(file["scripts"], name)["frames"])};
    // The keys of "changes" are frame numbers, such as "3". The pose already there is passed along
    // as the one to start from.
    for (std::size_t frame = 0; source.has("changes") && frame < script.frames.size(); ++frame) {
        if (const std::string key = std::to_string(frame); source["changes"].has(key))
            script.frames[frame] = studio.poses.read(source["changes"][key], script.frames[frame]);
    }

    const auto heading = static_cast<float>(source.numberOr("heading", stage.numberOr("heading", 0)));
    // The right-hander must come first, since `isSeenIn` takes the first variant for him.
    script.variants.push_back(shotOf(stage, heading, Hand::Right));
    if (isLarge || (id >= MiddleInfieldStance && id <= OutfieldStance))
        script.variants.push_back(shotOf(stage, heading, Hand::Left));
    return script;
}

/// Whether a point of a right-hander, in one frame, is seen within a box.
bool isSeenIn(const Script& script, Point point, ShortRect box)
{
    const Shot& shot = script.variants.front();
    const Point seen = shot.camera.project(shot.place.at(point));
    // The box names whole pixels and includes its last ones, hence the 1: a box from 98 to 102
    // takes in places from 98 to 103.
    return seen.x >= box.left && seen.x <= box.right + 1 && seen.y >= box.top && seen.y <= box.bottom + 1;
}

/// What the pitch counts on.
void checkScripts(const std::vector<Script>& scripts)
{
    constexpr int ReleaseFrame = 3;
    constexpr int NumberedFrames = 14;
    const auto check = [&](std::initializer_list<ScriptId> ids, std::string_view rule, auto holds) {
        for (const ScriptId id : ids)
            require(holds(scripts[id]), fmt::format("people/scripts.toml: {}: expected {}", scripts[id].name, rule));
    };
    const auto lasts = [](std::size_t least, std::size_t most) {
        return [=](const Script& script) { return script.frames.size() >= least && script.frames.size() <= most; };
    };
    // Allows the hand two pixels each way from the projected release point.
    const auto releasesAt = [](Vec3 point) {
        const Vec2 ball = broadcast::project(point);
        return [=](const Script& script) {
            return isSeenIn(script, Skeleton(script.frames[ReleaseFrame], true).hand(Hand::Right),
                            {ball.x - 2, ball.y - 2, ball.x + 2, ball.y + 2});
        };
    };
    // The two points are opposite corners of the zone. The higher one comes first because rows
    // count downward, so it gives the top of the box.
    const auto meetsTheBall = [](int frame) {
        const Vec2 first = broadcast::project({-30, 25, 119});
        const Vec2 last = broadcast::project({30, 25, 69});
        return [=](const Script& script) {
            return isSeenIn(script, Skeleton(script.frames[frame], false).sweetSpot(),
                            {first.x, first.y, last.x, last.y});
        };
    };

    const auto overhand = {StretchReleaseOverhand, WindUpReleaseOverhand};
    const auto sidearm = {StretchReleaseSidearm, WindUpReleaseSidearm};
    // The length has to be checked first: `releasesAt` reads frame 3 without looking whether it
    // exists, and a failed check ends the run through the list. The same goes for the swings and
    // frame 4 below.
    for (const auto releases : {overhand, sidearm})
        check(releases, "at least 4 frames", lasts(ReleaseFrame + 1, SIZE_MAX));
    check(overhand, "the hand on the release point in frame 3", releasesAt({-45, 1800, 200}));
    check(sidearm, "the hand on the release point in frame 3", releasesAt({-110, 1800, 80}));

    const auto swings = {SwingHigh, SwingMiddle, PowerSwingHigh, PowerSwingMiddle, PowerSwingLow};
    check(swings, "5 to 14 frames", lasts(5, NumberedFrames));
    check({SwingLow}, "5 to 14 frames", lasts(5, NumberedFrames));
    check(swings, "the barrel in the strike zone in frame 4", meetsTheBall(4));
    check({SwingLow}, "the barrel in the strike zone in frame 2", meetsTheBall(2));
    check({BuntLowInside, BuntLowMiddle, BuntLowOutside, BuntHighInside, BuntHighMiddle, BuntHighOutside},
          "the barrel in the strike zone", meetsTheBall(0));
    // The limit is the shorter delivery: with deliveries of 12 and 9 frames, 9 would be the most
    // allowed.
    check({BatterWaggle, BatterRocks}, "no more frames than either delivery, or swings are lost",
          lasts(1, std::min(scripts[StretchDelivery].frames.size(), scripts[WindUpDelivery].frames.size())));
    check({SquareToBunt}, "at most 6 frames", lasts(1, 6));
    check({RunFromFirst, RunFromSecond, RunFromThird}, "at least 4 frames", lasts(4, SIZE_MAX));
}

} // namespace

// Each id from 0 to BallNear - 1 must be used exactly once. An empty name marks a free slot, which
// reveals a second script with the same id at once and a missing one after the loop.
std::vector<Script> readScripts(const Studio& studio)
{
    const Toml file = Toml::load(studio.build, "people/scripts.toml");
    file.allowOnly({"stages", "scripts"});
    std::vector<Script> scripts(BallNear);
    for (const std::string& name : file["scripts"].keys()) {
        const Toml idSource = file["scripts"][name]["id"];
        const int id = idSource.integer(0, BallNear - 1);
        idSource.expect(scripts[id].name.empty(), "an id that no other script has");
        scripts[id] = readScript(studio, file, name, id);
    }
    for (int id = 0; id < BallNear; ++id)
        file["scripts"].expect(!scripts[id].name.empty(), fmt::format("a script with id {}", id));
    // Only now is each slot filled, which the checks need because they index by ScriptId.
    checkScripts(scripts);
    return scripts;
}

} // namespace content
