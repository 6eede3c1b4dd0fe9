/*
 * Reads the motion file and answers queries about the points in its frames. The file starts with a
 * 16-bit count and a table of offsets, one more than there are paths, so that each path ends where
 * the next begins. Loading builds the whole list aside and keeps it only if every path was read.
 */
#include "modules/KDSim/stadium/figures/MotionPath.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/Room.h"

namespace ballpark {

DMPFile theMotionPaths;

namespace {

const MotionPath EmptyPath;

MotionFrame readFrame(platform::ByteReader& block)
{
    MotionFrame frame;
    for (Vec3& point : frame.points) {
        point.x = block.i16();
        point.y = block.i16();
        point.z = block.i16();
    }
    frame.events = block.u16();
    return frame;
}

std::optional<MotionPath> readPath(platform::ByteView file, std::uint32_t start, std::uint32_t end)
{
    // Offsets count from the start of the file. Two equal ones are valid and mean an action
    // without a path.
    if (start > end || end > file.size())
        return std::nullopt;
    if (start == end)
        return MotionPath();
    platform::ByteReader block(file.subspan(start, end - start));
    const std::uint32_t frameCount = block.u32();
    const std::uint16_t flags = block.u16();
    // Tested before the frames are allocated, so that a damaged count cannot ask for a huge list.
    if (frameCount > MotionPath::MaxFrames)
        return std::nullopt;
    std::vector<MotionFrame> frames(frameCount);
    for (MotionFrame& frame : frames)
        frame = readFrame(block);
    if (!block.ok())
        return std::nullopt;
    return MotionPath(std::move(frames), flags);
}

} // namespace

// The last frame has no next one, so its step is zero.
Vec3 MotionPath::step(int frame, BodyPoint point) const
{
    return has(frame) && has(frame + 1) ? frames_[frame + 1].points[point] - frames_[frame].points[point] : Vec3();
}

// Only the root's x and y are taken off; the height stays. A point at (10, 20, 90) with the root
// at (4, 5, 50) gives (6, 15, 90). The root frame needs no test: it is either the same frame or
// frame 0, which exists if any does.
Vec3 MotionPath::pointFromRootOf(int rootFrame, int frame, BodyPoint point) const
{
    return has(frame) ? frames_[frame].points[point] - Vec3(frames_[rootFrame].points[RootPoint].xy(), 0) : Vec3();
}

bool DMPFile::load(std::string_view fileName, int expectedCount)
{
    // The old paths go first, so every failure below leaves none.
    paths_.clear();
    const auto bytes = File::load(fileName);
    if (!bytes)
        return AssertionFailed("Could not open DMP file.");

    constexpr std::string_view Miscounted = "Invalid number of motion paths in DMP file.";
    platform::ByteReader map(*bytes);
    if (map.i16() != expectedCount)
        return AssertionFailed(Miscounted);
    std::vector<std::uint32_t> offsets;
    std::vector<MotionPath> paths;
    if (!makeRoom(offsets, expectedCount + 1, "Not enough memory for DMP file map.") ||
        !makeRoom(paths, expectedCount, "Not enough memory for DMP array list."))
        return false;

    for (int id = 0; id <= expectedCount; ++id)
        offsets.push_back(map.u32());
    for (int id = 0; id < expectedCount; ++id) {
        auto path = readPath(*bytes, offsets[id], offsets[id + 1]);
        if (!map.ok() || !path)
            return AssertionFailed(Miscounted);
        paths.push_back(std::move(*path));
    }
    paths_ = std::move(paths);
    return true;
}

const MotionPath& DMPFile::path(int id) const
{
    return id >= 0 && id < count() ? paths_[id] : EmptyPath;
}

} // namespace ballpark
