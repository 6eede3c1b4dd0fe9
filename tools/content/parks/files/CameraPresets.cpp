/*
 * Builds the camera presets from parks/cameras.toml and stores them in the game's archive. A
 * standard setup is made first, and each preset starts as a copy of it and changes only what its
 * own table gives. The finished file is read back before it is stored, so that the game's own
 * reader judges the values.
 */
#include "content/parks/files/CameraPresets.h"

#include "content/common/Build.h"
#include "content/common/Toml.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/park/formats/LensSettings.h"

namespace content {
namespace {

using namespace ballpark;

/// Which of the names that the LENS dialog shows a value is.
template <typename Enum>
Enum named(const Toml& value, int count, std::string_view (*nameOf)(Enum))
{
    // The names are listed in the order of the enum's values from 0, so the position of the chosen
    // name is the value itself.
    std::vector<std::string_view> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int number = 0; number < count; ++number)
        names.push_back(nameOf(static_cast<Enum>(number)));
    return static_cast<Enum>(value.choice(names));
}

/// Changes what the table gives, and leaves the rest.
void adjust(LensCamera& camera, const Toml& source)
{
    source.allowOnly({"x", "y", "height", "distance", "heading", "pitch", "zoom"});
    for (const auto& [key, length] : {std::pair{"x", &camera.position.x},
                                      {"y", &camera.position.y},
                                      {"height", &camera.height},
                                      {"distance", &camera.distance}}) {
        // Whole feet in the table, field units in the camera. A key left out keeps the length that
        // the camera already has.
        if (source.has(key))
            *length = source[key].integer(-2000, 2000) * UnitsPerFoot;
    }
    for (const auto& [key, angle] : {std::pair{"heading", &camera.heading}, {"pitch", &camera.pitch}}) {
        if (source.has(key))
            *angle = angleFromDegrees(source[key].integer(-180, 180));
    }
    camera.zoom = source.integerOr("zoom", camera.zoom);
}

CameraSetup standardCameras(const Toml& source)
{
    // The cameras before FirstAreaCamera have one table for each kind. The rest belong to the
    // zones of the field and are found by area name.
    CameraSetup setup{.targetArea = ActiveArea};
    for (int kind = 0; kind < FirstAreaCamera; ++kind)
        adjust(setup.cameras[kind], source["kinds"][kindName(static_cast<CameraKind>(kind))]);
    for (int zone = 0; zone < ZoneCount; ++zone)
        adjust(setup.areaCamera(zone), source["areas"][areaName(zone)]);
    return setup;
}

// The setup comes by value, so changes made for one preset do not reach the next.
LensPreset presetOf(const Toml& source, CameraSetup setup)
{
    source.allowOnly({"name", "kind", "target", "camera"});
    setup.kind = named(source["kind"], CameraKindCount, kindName);
    if (source.has("target"))
        setup.targetObject = named(source["target"], CameraTargetCount, targetName);
    // The kind must be set by now, as it decides which camera the table changes. The preset's
    // other cameras stay standard.
    if (source.has("camera"))
        adjust(setup.camera(setup.kind), source["camera"]);
    return {true, source["name"].text(), setup};
}

} // namespace

void writeCameraPresets(Build& build)
{
    const Toml source = Toml::load(build, "parks/cameras.toml");
    const CameraSetup standard = standardCameras(source);
    LensSettings settings;
    std::ranges::transform(source["preset"].items(LensSettings::PresetCount), settings.presets.begin(),
                           [&](const Toml& preset) { return presetOf(preset, standard); });
    // The settings in use at the start are those of the first preset, so the order of the presets
    // matters.
    settings.live = settings.presets[0].setup;

    const Bytes file = settings.write();
    // Zoom has no range check when the table is read; this reading back is where a bad one is
    // caught.
    source.expect(LensSettings().read(file) == LensSettings::ReadResult::Read,
                  "zooms of 128 to 4096, and for Static TV of 16 to 320");
    build.writeMember("sim.dat", LensFileName, file);
}

} // namespace content
