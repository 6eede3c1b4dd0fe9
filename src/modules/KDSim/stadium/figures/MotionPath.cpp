#include "modules/KDSim/stadium/figures/MotionPath.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"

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
    if (start > end || end > file.size())
        return std::nullopt;
    if (start == end)
        return MotionPath();
    platform::ByteReader block(file.subspan(start, end - start));
    const std::uint32_t frameCount = block.u32();
    const std::uint16_t flags = block.u16();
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

Vec3 MotionPath::step(int frame, BodyPoint point) const
{
    return has(frame) && has(frame + 1) ? frames_[frame + 1].points[point] - frames_[frame].points[point] : Vec3();
}

Vec3 MotionPath::pointFromRootOf(int rootFrame, int frame, BodyPoint point) const
{
    return has(frame) ? frames_[frame].points[point] - Vec3(frames_[rootFrame].points[RootPoint].xy(), 0) : Vec3();
}

bool DMPFile::load(std::string_view fileName, int expectedCount)
{
    paths_.clear();
    const auto bytes = File::load(fileName);
    if (!bytes)
        return AssertionFailed("Could not open DMP file.");

    platform::ByteReader map(*bytes);
    std::vector<MotionPath> paths;
    if (map.i16() == expectedCount) {
        for (std::uint32_t start = map.u32(); std::ssize(paths) < expectedCount;) {
            const std::uint32_t end = map.u32();
            auto path = readPath(*bytes, start, end);
            if (!map.ok() || !path)
                break;
            paths.push_back(std::move(*path));
            start = end;
        }
    }
    if (std::ssize(paths) != expectedCount)
        return AssertionFailed("Invalid number of motion paths in DMP file.");
    paths_ = std::move(paths);
    return true;
}

const MotionPath& DMPFile::path(int id) const
{
    return id >= 0 && id < count() ? paths_[id] : EmptyPath;
}

} // namespace ballpark
