/*
 * Turns the camera settings into the bytes of a version 16 file and back, gives the display names
 * of their choices, and copies a preset into the live setup. Reading and writing walk one fixed
 * sequence: version, live setup, current preset, then the presets field by field rather than
 * preset by preset. A change to one side therefore needs the same change on the other. The small
 * readers only mark the file as failed and carry on, and the verdict falls once, at the end of the
 * read.
 */
#include "modules/KDSim/stadium/park/formats/LensSettings.h"

namespace ballpark {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

constexpr int Version = 16;

// An index below 0 or from Count up gives an empty name instead of reading past the table.
template <std::size_t Count>
std::string_view nameAt(const char* const (&names)[Count], int index)
{
    return index >= 0 && index < static_cast<int>(Count) ? names[index] : "";
}

// Accepts 0 to count - 1. Anything else fails the file and becomes 0, so the caller can cast the
// result to an enum or store it as an index before the failure is looked at.
int readBelow(ByteReader& file, int count)
{
    const int value = file.i32();
    if (value >= 0 && value < count)
        return value;
    file.fail();
    return 0;
}

CameraKind readKind(ByteReader& file)
{
    return static_cast<CameraKind>(readBelow(file, CameraKindCount));
}

CameraTarget readTarget(ByteReader& file)
{
    return static_cast<CameraTarget>(readBelow(file, CameraTargetCount));
}

int readArea(ByteReader& file)
{
    // The bound lets 0 to 10 through, but the zones end at 8 and the active area is 10. The 9
    // between them means nothing and has to be refused on its own.
    const int area = readBelow(file, ActiveArea + 1);
    if (area == ZoneCount)
        file.fail();
    return area;
}

/// Far more than any user reaches by panning, and far less than overflows the cameras' arithmetic.
int readLength(ByteReader& file)
{
    constexpr int Limit = 1 << 26;
    const int length = file.i32();
    // The value is still returned as it was read. The mark is enough, because read() then drops
    // everything it has found.
    if (length < -Limit || length > Limit)
        file.fail();
    return length;
}

void readCameras(ByteReader& file, CameraSetup& setup)
{
    // In array order: one camera for each of the first six kinds, then the nine zones. Each takes
    // 26 bytes, so a setup's fifteen cameras take 390.
    for (LensCamera& camera : setup.cameras) {
        camera.position.x = readLength(file);
        camera.position.y = readLength(file);
        camera.pitch = file.i16();
        camera.roll = file.i16();
        camera.spareAngle = file.i16();
        camera.heading = file.i16();
        camera.distance = readLength(file);
        camera.height = readLength(file);
        camera.zoom = file.i16();
    }
}

bool zoomsAreInRange(const CameraSetup& setup)
{
    // Static TV keeps a divisor in its zoom, from 16 to 320, where the others keep a scale from
    // 128 to 4096. A zoom of 1000 is thus right for the others and wrong for Static TV.
    const LensCamera& television = setup.cameras[static_cast<int>(CameraKind::StaticTV)];
    return std::ranges::all_of(setup.cameras, [&](const LensCamera& camera) {
        // The camera is known by its address in the array, so the lambda must take it by
        // reference; a copy would never match.
        return &camera == &television
                   ? camera.zoom >= LensCamera::MinTVDivisor && camera.zoom <= LensCamera::MaxTVDivisor
                   : camera.zoom >= LensCamera::MinZoom && camera.zoom <= LensCamera::MaxZoom;
    });
}

// Must keep the order and the widths of readCameras.
void writeCameras(ByteWriter& file, const CameraSetup& setup)
{
    for (const LensCamera& camera : setup.cameras) {
        file.i32(camera.position.x);
        file.i32(camera.position.y);
        file.i16(camera.pitch);
        file.i16(camera.roll);
        file.i16(camera.spareAngle);
        file.i16(camera.heading);
        file.i32(camera.distance);
        file.i32(camera.height);
        file.i16(camera.zoom);
    }
}

} // namespace

std::string_view kindName(CameraKind kind)
{
    // In the order of CameraKind, whose value is the index.
    constexpr const char* Names[CameraKindCount] = {"Free Floating", "At Object", "Track Object", "Follow Object",
                                                    "Trail Object",  "Static TV", "Target Area"};
    return nameAt(Names, static_cast<int>(kind));
}

std::string_view targetName(CameraTarget target)
{
    constexpr const char* Names[CameraTargetCount] = {"Ball",        "Target",     "Selected",     "Pitcher",
                                                      "Catcher",     "First Base", "Second Base",  "Third Base",
                                                      "Short Stop",  "Left Field", "Center Field", "Right Field",
                                                      "Lead Runner", "2nd Runner", "3rd Runner",   "Last Runner"};
    return nameAt(Names, static_cast<int>(target));
}

std::string_view areaName(int area)
{
    constexpr const char* Names[ZoneCount] = {"Left Infield",  "Center Infield",  "Right Infield",
                                              "Left Midfield", "Center Midfield", "Right Midfield",
                                              "Left Outfield", "Center Outfield", "Right Outfield"};
    // ActiveArea is 10, beyond the nine names, so it is answered before the table is asked. An
    // area of 9 gives an empty name.
    return area == ActiveArea ? "Active" : nameAt(Names, area);
}

void CameraSetup::copyCamerasOfKind(const CameraSetup& other)
{
    // The kind's number is also the index of its first camera. Static TV copies the single camera
    // 5, while Target Area copies the nine from 6 to 14.
    const int first = static_cast<int>(kind);
    const int count = kind == CameraKind::TargetArea ? ZoneCount : 1;
    std::copy_n(other.cameras.begin() + first, count, cameras.begin() + first);
}

void LensSettings::applyCurrentPreset()
{
    const LensPreset& preset = presets[currentPreset];
    // An unused preset leaves the live setup as it was.
    if (!preset.used)
        return;
    live.kind = preset.setup.kind;
    live.targetObject = preset.setup.targetObject;
    live.targetArea = preset.setup.targetArea;
    // Comes after the live kind is set, because the copy goes by the kind of the setup that
    // receives it. The live cameras of the other kinds keep their values.
    live.copyCamerasOfKind(preset.setup);
}

LensSettings::ReadResult LensSettings::read(platform::ByteView bytes)
{
    ByteReader file(bytes);
    if (file.u16() != Version)
        return ReadResult::OtherVersion;

    // Everything goes into a local first, so that a file refused further down leaves the present
    // settings whole.
    LensSettings found;
    found.live.kind = readKind(file);
    found.live.targetObject = readTarget(file);
    found.live.targetArea = readArea(file);
    readCameras(file, found.live);
    found.currentPreset = readBelow(file, PresetCount);
    for (LensPreset& preset : found.presets)
        preset.used = file.u8() != 0;
    for (LensPreset& preset : found.presets)
        preset.name = file.text(LensPreset::NameSize);
    for (LensPreset& preset : found.presets)
        preset.setup.kind = readKind(file);
    for (LensPreset& preset : found.presets)
        preset.setup.targetObject = readTarget(file);
    for (LensPreset& preset : found.presets)
        preset.setup.targetArea = readArea(file);
    for (LensPreset& preset : found.presets)
        readCameras(file, preset.setup);

    // An unused preset may hold any zoom, such as the 0 of a camera that was never set. Its kind,
    // targets and lengths must still be valid, since those fail the file while it is read.
    const auto isSound = [](const LensPreset& preset) { return !preset.used || zoomsAreInRange(preset.setup); };
    if (!file.ok() || !zoomsAreInRange(found.live) || !std::ranges::all_of(found.presets, isSound))
        return ReadResult::Damaged;
    *this = std::move(found);
    return ReadResult::Read;
}

platform::Bytes LensSettings::write() const
{
    // Nothing is checked here: a zoom out of range is written as it stands, and read() will refuse
    // it if it is in the live setup or a used preset. Unused presets are written in full, which
    // keeps the layout fixed.
    ByteWriter file;
    file.u16(Version);
    file.i32(static_cast<int>(live.kind));
    file.i32(static_cast<int>(live.targetObject));
    file.i32(live.targetArea);
    writeCameras(file, live);
    file.i32(currentPreset);
    for (const LensPreset& preset : presets)
        file.u8(preset.used);
    for (const LensPreset& preset : presets)
        file.text(preset.name, LensPreset::NameSize);
    for (const LensPreset& preset : presets)
        file.i32(static_cast<int>(preset.setup.kind));
    for (const LensPreset& preset : presets)
        file.i32(static_cast<int>(preset.setup.targetObject));
    for (const LensPreset& preset : presets)
        file.i32(preset.setup.targetArea);
    for (const LensPreset& preset : presets)
        writeCameras(file, preset.setup);
    return file.take();
}

} // namespace ballpark
