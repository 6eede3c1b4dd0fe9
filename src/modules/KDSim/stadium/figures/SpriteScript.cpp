/*
 * Reads the animation scripts out of one binary file and finds single frames in them. The file
 * starts with a 16-bit mark, then has a table with the counts of each script, then the frames of
 * the scripts in the same order. Reading is all or nothing: a failure at any point gives an empty
 * vector.
 */
#include "modules/KDSim/stadium/figures/SpriteScript.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "modules/KDSim/stadium/figures/Room.h"

namespace ballpark {

namespace {

constexpr int Magic = 0x6969;
constexpr std::size_t FrameSize = 22;
constexpr std::size_t BoxSize = 8;

SpriteFrame readFrame(platform::ByteReader& file)
{
    SpriteFrame frame;
    frame.array = file.u16();
    frame.image = file.u16();
    frame.x = file.i16();
    frame.y = file.i16();
    frame.width = file.i16();
    frame.height = file.i16();
    // The stored box is passed over, but its 8 bytes belong to the 22 of a frame, beside seven
    // 16-bit fields.
    file.skip(BoxSize);
    frame.drawFlags = file.u16();
    return frame;
}

} // namespace

const SpriteFrame* SpriteScript::frame(int index, int variant) const
{
    if (index < 0 || index >= frameCount || variant < 0 || variant >= variantCount)
        return nullptr;
    // With 10 frames to a variant, frame 3 of variant 2 is at 2 * 10 + 3 = 23.
    return &frames[variant * frameCount + index];
}

std::vector<SpriteScript> readSpriteScripts(std::string_view fileName)
{
    const auto bytes = File::load(fileName);
    if (!bytes) {
        AssertionFailed();
        return {};
    }
    platform::ByteReader file(*bytes);
    if (file.u16() != Magic) {
        AssertionFailed("HHA.DAT file needs to be converted.");
        return {};
    }

    std::vector<SpriteScript> scripts(ScriptCount);
    for (SpriteScript& script : scripts) {
        script.frameCount = file.u16();
        script.variantCount = file.u16();
        file.u32(); // Its offset, which follows from the scripts before it.
    }
    for (SpriteScript& script : scripts) {
        const std::size_t count = static_cast<std::size_t>(script.frameCount) * script.variantCount;
        // The counts come from the file, so they are checked against the bytes left before room is
        // made. Failing the reader also keeps the loop below from running.
        if (count > file.remaining() / FrameSize)
            file.fail();
        else if (!makeRoom(script.frames, count, "Not enough memory for animation scripts."))
            return {};
        while (file.ok() && script.frames.size() < count)
            script.frames.push_back(readFrame(file));
    }
    if (!file.ok()) {
        AssertionFailed();
        return {};
    }
    return scripts;
}

} // namespace ballpark
