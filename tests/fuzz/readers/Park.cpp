/// A park's archive, and "lens.cfg": the model and the walls are loaded, drawn and hit.

#include "engine/Utility/files/VolFile.h"
#include "fuzz/Reader.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"

namespace fuzz {
namespace {

using namespace ballpark;

constexpr std::string_view ArchiveName = "stadia\\BEACON.DAT";
constexpr int MemberCount = 18;

ParkStage* theStage = nullptr;
Bytes theArchive;
Bytes theCameras;
// The offsets at which the archive's members begin, and last the end of the final one. Each is
// also the end of what lies before it.
std::vector<std::size_t> theMemberEnds;

Seeds prepare()
{
    // Made here, so that it goes before the objects that it uses.
    static ParkStage stage;
    theStage = &stage;
    engine::VolFile cameras;
    cameras.open(LensFileName);
    theLens.readConfig(cameras);
    theLens.saveConfig();
    // The cameras are taken after `saveConfig`, so the seed is the text that the program itself
    // writes.
    theCameras = contentsOf(LensFileName);
    theArchive = contentsOf(ArchiveName);
    engine::Volume volume;
    volume.open(ArchiveName);
    // The loop includes `MemberCount`, which gives 19 offsets for 18 members.
    for (int member = 0; member <= MemberCount; ++member)
        theMemberEnds.push_back(static_cast<std::size_t>(volume.offset(member)));
    // One region is for the cameras, one for what lies before the first member, and 18 are for the
    // members: 20 in all, as `read` lists them.
    return firstEdits(MemberCount + 2);
}

void hitTheWalls()
{
    for (const Vec2 spot : {Vec2(-9000, 9000), Vec2(0, 14000), Vec2(9000, 9000), Vec2(0, -4000)}) {
        Vec3 from(0, 1000, 100);
        Vec3 to(spot, 100);
        BinAngle heading = spot.heading();
        theStadiumModel.inGroundMap1(spot);
        theStadiumModel.wallHit(from, to, heading);
    }
}

void read(ByteView edits)
{
    Bytes archive = theArchive;
    Bytes cameras = theCameras;
    std::vector<std::span<std::uint8_t>> regions = {cameras};
    // Offsets of 100 and 250 give the regions 0 to 99 and 100 to 249. They must not descend, or
    // `end - start` would wrap around.
    for (std::size_t start = 0; const std::size_t end : theMemberEnds) {
        regions.push_back(std::span(archive).subspan(start, end - start));
        start = end;
    }
    applyEdits(edits, regions);
    files::write(ArchiveName, archive);
    files::write(LensFileName, cameras);

    // The edited files have to be on disk before the list is scanned and the lens set up, and the
    // park's index is looked up only in the fresh list.
    theStadiumList.scan({});
    theLens.init();
    theStage->enter(theStadiumList.indexOfFile(files::lastPart(ArchiveName)));
    hitTheWalls();
    theStage->play.fly({0, 6000, 900}, {0, 11000});
    theStage->drawFrame();
    theStage->drawBroadcastView();
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
