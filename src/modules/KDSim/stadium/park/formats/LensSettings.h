#pragma once

/// The camera settings that the user tunes, with their ten presets, and the file "lens.cfg" that holds them.

#include "engine/Math/Vec.h"
#include "platform/Bytes.h"

namespace ballpark {

constexpr std::string_view LensFileName = "lens.cfg";

enum class CameraKind : int { FreeFloating, AtObject, TrackObject, FollowObject, TrailObject, StaticTV, TargetArea };
constexpr int CameraKindCount = 7;

enum class CameraTarget : int {
    Ball,
    LandingPoint,
    Selected,
    Pitcher,
    Catcher,
    FirstBaseman,
    SecondBaseman,
    ThirdBaseman,
    ShortStop,
    LeftFielder,
    CenterFielder,
    RightFielder,
    LeadRunner,
    SecondRunner,
    ThirdRunner,
    LastRunner,
};
constexpr int CameraTargetCount = 16;

/// The field is divided into nine zones, by threes from left to right: infield, midfield and outfield.
constexpr int ZoneCount = 9;
/// As a camera's target area: the zone where the ball will land.
constexpr int ActiveArea = 10;

/// As the LENS dialog lists them.
std::string_view kindName(CameraKind kind);
std::string_view targetName(CameraTarget target);
std::string_view areaName(int area);

struct LensCamera {
    static constexpr int MinZoom = 128;
    static constexpr int MaxZoom = 4096;
    static constexpr int MinTVDivisor = 16;
    static constexpr int MaxTVDivisor = 320;
    static constexpr int MaxDistance = 60000;

    engine::LongVec2 position;
    engine::BinAngle pitch = 0;
    engine::BinAngle roll = 0;
    engine::BinAngle spareAngle = 0;
    engine::BinAngle heading = 0;
    int distance = 0;
    /// Above the target for the kinds that travel with it, otherwise above the ground.
    int height = 0;
    /// The projection's scale. Static TV zooms with the distance, and this is what it divides by.
    int zoom = 0;

    bool operator==(const LensCamera&) const = default;
};

/// One camera for each kind but the last, which has one for each zone.
constexpr int FirstAreaCamera = CameraKindCount - 1;
constexpr int LensCameraCount = FirstAreaCamera + ZoneCount;

struct CameraSetup {
    CameraKind kind = CameraKind::FreeFloating;
    CameraTarget targetObject = CameraTarget::Ball;
    int targetArea = 0;
    std::array<LensCamera, LensCameraCount> cameras{};

    LensCamera& camera(CameraKind ofKind) { return cameras[static_cast<int>(ofKind)]; }
    LensCamera& areaCamera(int zone) { return cameras[FirstAreaCamera + zone]; }
    /// Takes the other's cameras for this setup's kind.
    void copyCamerasOfKind(const CameraSetup& other);

    bool operator==(const CameraSetup&) const = default;
};

struct LensPreset {
    static constexpr std::size_t NameSize = 64;

    bool used = false;
    std::string name = "No preset";
    CameraSetup setup;

    bool operator==(const LensPreset&) const = default;
};

struct LensSettings {
    static constexpr int PresetCount = 10;

    enum class ReadResult { Read, OtherVersion, Damaged };

    CameraSetup live;
    int currentPreset = 0;
    std::array<LensPreset, PresetCount> presets{};

    /// If it is in use, its kind, its targets and its cameras of that kind become the live ones.
    void applyCurrentPreset();

    /// A file that is cut short, or holds a value that no camera can have, changes nothing.
    ReadResult read(platform::ByteView file);
    platform::Bytes write() const;

    bool operator==(const LensSettings&) const = default;
};

} // namespace ballpark
