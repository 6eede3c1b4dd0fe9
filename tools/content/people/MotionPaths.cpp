/*
 * Reads the actions from their table and turns them into the motion file: where parts of the body
 * are in each frame, and which events fall on it. Poses with a running distance become paths of
 * points, and these become blocks of whole numbers. The order of AnimNames holds throughout, since
 * paths are looked up by id. The paths are checked before the blocks are put together, so a table
 * that breaks a rule yields no file.
 */
#include "content/people/MotionPaths.h"

#include <fmt/format.h>

namespace content {

using namespace ballpark;
using namespace figure;

namespace {

constexpr std::size_t MaxFrames = 64;
constexpr std::pair<const char*, MotionEvent> Events[] = {
    {"catch", CatchEvent}, {"release", ReleaseEvent}, {"tag", TagEvent}};

// An action with `like` keeps its own name and outfit but takes the frames, travel and events of
// the other.
Action readAction(const Studio& studio, const Toml& table, const std::string& name)
{
    table[name].allowOnly({"outfit", "like", "frames", "travel", "catch", "release", "tag"});
    const Toml source = originalOf(table, name);
    Action action = {name, table[name]["outfit"].text()};
    for (const Pose& pose : studio.poses.readFrames(source["frames"]))
        action.frames.push_back({pose});
    const std::size_t count = action.frames.size();
    source.expect(count <= MaxFrames, "at most 64 frames");

    // Travel is either one step for all frames or a list with a step for each gap between them. A
    // step of 10 puts three frames at 0, 10 and 20; the list [5, 8] puts them at 0, 5 and 13. The
    // first frame is at 0 either way.
    const bool uneven = source.has("travel") && source["travel"].isArray();
    for (std::size_t i = 1; i < count; ++i) {
        const double step = uneven ? source["travel"].items(count - 1)[i - 1].number() : source.numberOr("travel", 0);
        action.frames[i].travelled = action.frames[i - 1].travelled + static_cast<float>(step);
    }
    for (const auto& [key, event] : Events) {
        // The bits are joined, so that a catch and a tag, say, may fall on the same frame.
        if (source.has(key))
            action.frames[source[key].integer(0, static_cast<int>(count) - 1)].events |= event;
    }
    return action;
}

struct PathFrame {
    std::array<Point, BodyPointCount> points;
    unsigned events = 0;
};
using Path = std::vector<PathFrame>;

Path pathOf(const Studio& studio, const Action& action)
{
    Path path;
    for (const auto& [pose, travelled, events] : action.frames) {
        // The whole skeleton is carried ahead before its points are taken, so hands and feet are
        // measured from the start of the action. The root is set apart from it: straight ahead by
        // the distance travelled, at the height of the hips.
        const Skeleton body(pose.moved(Ahead * travelled), studio.coarse.outfit(action.outfit).hasGlove);
        PathFrame frame = {.events = events};
        frame.points[RootPoint] = {0, travelled, body.hips().z};
        frame.points[ThrowingHand] = body.hand(Hand::Right);
        frame.points[GloveHand] = body.hand(Hand::Left);
        frame.points[RightFoot] = body.foot(Hand::Right);
        frame.points[LeftFoot] = body.foot(Hand::Left);
        frame.points[NeckPoint] = body.neck();
        frame.points[RightElbow] = body.elbow(Hand::Right);
        frame.points[LeftElbow] = body.elbow(Hand::Left);
        frame.points[RightKnee] = body.knee(Hand::Right);
        frame.points[LeftKnee] = body.knee(Hand::Left);
        path.push_back(frame);
    }
    return path;
}

/// -1 when there is none.
int frameOf(const Path& path, MotionEvent event)
{
    const auto frame = std::ranges::find_if(path, [&](const PathFrame& one) { return (one.events & event) != 0; });
    return frame == path.end() ? -1 : static_cast<int>(frame - path.begin());
}

float travelOf(const Path& path)
{
    return path.back().points[RootPoint].y;
}

/// What the rules of play count on.
void checkPaths(const std::vector<Path>& paths)
{
    const auto check = [&](std::initializer_list<AnimId> ids, std::string_view rule, auto holds) {
        for (const AnimId id : ids)
            require(holds(paths[id]), fmt::format("people/actions.toml: {}: expected {}", AnimNames[id], rule));
    };
    // As frameOf gives -1 for a missing event, a least of 0 asks only that there is one.
    const auto from = [](MotionEvent event, int least) {
        return [=](const Path& path) { return frameOf(path, event) >= least; };
    };
    const auto lasts = [](std::size_t least) { return [=](const Path& path) { return path.size() >= least; }; };
    // The tip is measured from the start and from the root at the end. With a travel of 60, a foot
    // at 100 straight ahead passes: 100 is over 90, and 40 is under 85.
    const auto reachesTheBag = [](BodyPoint point) {
        return [=](const Path& path) {
            const Point tip = path.back().points[point];
            return std::hypot(tip.x, tip.y) > 90 && std::hypot(tip.x, tip.y - travelOf(path)) < 85;
        };
    };

    // This loop and the next rest on the order of the ids: one added between the two ends falls
    // under the rule as well.
    for (int id = CHR_CATCH_DIVE; id <= INF_CATCH_TAG_SLIDE; ++id)
        check({static_cast<AnimId>(id)}, "a catch frame", from(CatchEvent, 0));
    for (int id = INF_CATCH_TAG_SLIDE; id <= OIF_RUNNING_TAG; ++id)
        check({static_cast<AnimId>(id)}, "a tag frame", from(TagEvent, 0));
    check({CHR_FLIP_THROW, INF_FLIP_THROW, OIF_RUNNING_THROW, INF_UNDERHAND_TOSS}, "a release", from(ReleaseEvent, 0));
    check({CHR_STANDING_THROW, OIF_SIDEARM_THROW}, "a release at frame 3 or later", from(ReleaseEvent, 3));
    check({OIF_HARD_THROW}, "a release at frame 2 or later", from(ReleaseEvent, 2));
    check({BAT_SWING}, "at least 7 frames", lasts(7));
    check({BAT_BUNT}, "at least 5 frames", lasts(5));
    check({CHR_STAND}, "at least 3 frames", lasts(3));
    check({UMP_TROTS, HUMP_TROTS}, "travel forward, or he never gets clear of the plate",
          [](const Path& path) { return travelOf(path) > 0; });
    check({CHR_SCOOP, OIF_SCOOP, OIF_RUNNING_SCOOP}, "the glove below 60, or a loose ball is never picked up",
          [](const Path& path) { return path[frameOf(path, CatchEvent)].points[GloveHand].z < 60; });
    check({CHR_CATCH_POPUP, OIF_CATCH_POPFLY, INF_1B_STRETCH_TO_SCOOP, INF_1B_STRETCH_TO_CATCH, INF_CATCH_TAG_SLIDE,
           CHR_SET, OIF_SET, RUN_READY, RUN_STAND, UMP_SET, HUMP_SET},
          "no travel", [](const Path& path) {
              return std::ranges::all_of(path, [](const PathFrame& frame) { return frame.points[RootPoint].y == 0; });
          });
    check({RUN_FOOT_SLIDE}, "the left foot to end over 90 from the start and under 85 from the root",
          reachesTheBag(LeftFoot));
    check({RUN_DIVE}, "the right hand to end over 90 from the start and under 85 from the root",
          reachesTheBag(ThrowingHand));
}

// A block is the count of frames as u32, a u16 of 0, and then for each frame its points in the
// order of BodyPoint, each as x, y and z in i16, followed by a u16 of events. Coordinates are
// rounded to the nearest whole unit.
Bytes blockOf(const Path& path)
{
    ByteWriter block;
    block.u32(std::ssize(path));
    block.u16(0);
    for (const PathFrame& frame : path) {
        for (const Point point : frame.points) {
            for (const float coordinate : {point.x, point.y, point.z})
                block.i16(std::lround(coordinate));
        }
        block.u16(frame.events);
    }
    return block.take();
}

} // namespace

std::vector<Action> readActions(const Studio& studio)
{
    const Toml table = Toml::load(studio.build, "people/actions.toml");
    std::vector<std::string_view> names;
    names.reserve(std::size(AnimNames));
    // The key in the table is the label up to its first space, or the whole label if it has none.
    for (const std::string_view label : AnimNames)
        names.push_back(label.substr(0, label.find(' ')));
    table.allowOnly(names);

    std::vector<Action> actions;
    actions.reserve(names.size());
    for (const std::string_view name : names)
        actions.push_back(readAction(studio, table, std::string(name)));
    return actions;
}

Bytes motionFile(const Studio& studio, const std::vector<Action>& actions)
{
    std::vector<Path> paths;
    std::vector<Bytes> blocks;
    paths.reserve(actions.size());
    blocks.reserve(actions.size());
    for (const Action& action : actions)
        blocks.push_back(blockOf(paths.emplace_back(pathOf(studio, action))));
    checkPaths(paths);
    // It begins with the same table of offsets as an archive of sprites.
    return spriteArchive(blocks);
}

} // namespace content
