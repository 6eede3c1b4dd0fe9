#pragma once

/// What a stadium archive holds: its member "info.dat", and the numbers by which its models, maps and fills are known.

#include "engine/Math/Vec.h"
#include "platform/Bytes.h"

#include <optional>

namespace ballpark {

constexpr std::string_view StadiumInfoName = "info.dat";

/// The head of "info.dat": what the catalogue shows.
struct StadiumRecord {
    bool indoor = false;
    std::string displayName;

    static std::optional<StadiumRecord> read(platform::ByteView info);
};

/// A band of the crowd's picture that is rotated to make the crowd stir.
struct CrowdStrip {
    int offset = 0;
    int length = 0;
    int shift = 0;
};

struct CrowdColours {
    int fill = 0;
    int edge = 0;
};

enum class Surface : int { Turf, Lines, Checks, Circles };

/// What the wall is made of, which decides how much speed a ball keeps.
enum WallKind : int { HardWall, SoftWall, PaddedWall };

/// The rest of "info.dat".
struct StadiumFields {
    enum class ReadResult { Read, OtherVersion, Damaged };

    /// What is above the horizon under a roof; 0 under the open sky.
    int skyColour = 0;
    Surface surface = Surface::Turf;
    int wallKind = HardWall;
    int animatedFrames = 0;
    /// In place of the two crowd codes, when the crowd has no detail.
    std::array<CrowdColours, 2> crowdColours{};
    std::array<CrowdStrip, 4> crowdStrips{};
    std::array<engine::Vec2, 2> foulPoles{};
    std::array<engine::Vec2, 2> walkOffPoints{};
    std::array<engine::Vec2, 2> onDeckSpots{};

    /// The fields that a damaged file lacks become 0.
    ReadResult read(platform::ByteView info);
};

platform::Bytes writeStadiumInfo(const StadiumRecord& record, const StadiumFields& fields);

/// The models of "shape.tbl".
enum ParkModel : int {
    GrassLinesModel,
    GrassDirtModel,
    GrassMowingModel,
    TurfLinesModel,
    TurfDirtModel,
    TurfMowingModel,
    WarningTrackModel,
    PlainStandsModel,                           ///< One for each level of detail.
    TexturedStandsModel = PlainStandsModel + 4, ///< Likewise.
    FirstPoleModel = TexturedStandsModel + 4,
    ParkModelCount = FirstPoleModel + 2,
};

/// The control index of each part of the stands.
enum StandsSector : int { OutfieldSector, ThirdBaseSector, FirstBaseSector, StandsSectorCount };
/// The outside of a dome has a control of its own, since it is drawn after the players and the ball: a camera that sees
/// it is outside the dome, and must see nothing of what lies within.
constexpr int DomeOutsideControl = StandsSectorCount;
constexpr int StandsControlCount = DomeOutsideControl + 1;

constexpr StandsSector sectorAt(int x, int y)
{
    if (y >= engine::AbsInt(x))
        return OutfieldSector;
    return x < 0 ? ThirdBaseSector : FirstBaseSector;
}

/// The maps of "wall.tbl".
enum ParkMap : int { FieldMap, DirtMap };

/// A polygon's fill from here up names a pattern.
enum FillCode : int {
    LightGrassCode = 240,
    DarkGrassCode,
    DirtCode,
    ConcreteCode,
    CrowdCode,
    OtherCrowdCode,
    OutskirtsCode,
    MiddleCrowdCode,
    FarCrowdCode,
    FarthestCrowdCode,
    WarningTrackCode,
};

/// The images of "grndfill.dbm", which all parks share.
enum GroundFill : int { LightGrassFill, DarkGrassFill, TurfFill, DirtFill, WarningTrackFill, GroundFillCount };

/// The images of a park's "txfill.dbm".
enum ParkFill : int {
    ConcreteFill,
    OutskirtsFill,
    CrowdFill,
    OtherCrowdFill,
    MiddleCrowdFill,
    FarCrowdFill,
    FarthestCrowdFill,
    ParkFillCount,
};

/// A park has a crowd and three broadcast backdrops for each.
enum class CrowdSize { Empty, Thin, Full };
enum class SkyLook { Clear, PartlyCloudy, Overcast };

constexpr CrowdSize crowdSizeOf(int attendance)
{
    return attendance == 0 ? CrowdSize::Empty : attendance > 68 ? CrowdSize::Full : CrowdSize::Thin;
}

/// Rain falls from an overcast sky.
constexpr SkyLook skyLookOf(int sky)
{
    return sky == 0 ? SkyLook::Clear : sky == 1 ? SkyLook::PartlyCloudy : SkyLook::Overcast;
}

std::string crowdFileName(CrowdSize crowd);
std::string backdropFileName(CrowdSize crowd, SkyLook sky);
/// Its clouds with "dbm", and its colours with "pal".
std::string skyFileName(SkyLook sky, std::string_view extension);

/// The clouds go once round the horizon.
constexpr int CloudPictureCount = 4;
constexpr int CloudPictureWidth = 256;

/// What is above the clouds.
constexpr int zenithColour(SkyLook sky)
{
    return sky == SkyLook::PartlyCloudy ? 71 : 79;
}

/// The top view's markers. Those of the selected fielder and of the catch zone blink.
enum MapMarker : int {
    FirstSelectedMarker,
    RunnerMarker = 6,
    FielderMarker,
    OnDeckMarker,
    BallMarker = 10,
    FirstCatchZoneMarker,
    MapMarkerCount = 15,
};
constexpr int SelectedMarkerCount = RunnerMarker - FirstSelectedMarker;
constexpr int CatchZoneMarkerCount = MapMarkerCount - FirstCatchZoneMarker;

constexpr int PlainGroundColour = 52;
constexpr int PlainDirtColour = 232;

} // namespace ballpark
