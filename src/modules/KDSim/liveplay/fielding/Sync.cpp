/*
 * Finds, for each motion path, the last frame marked as catch, release or tag, and where the glove
 * hand is at the catch and the tag. build() makes one record per path and record() looks it up by
 * animation id, so the paths must come in the order of the ids.
 */
#include "modules/KDSim/liveplay/fielding/Sync.h"

#include "engine/Utility/Reporter.h"

namespace ballpark {

SyncTable theSyncTable;

namespace {

int lastFrameWith(const MotionPath& path, MotionEvent event)
{
    // The search runs backwards and ends at -1 if no frame has the event, or if the path has no
    // frames.
    int frame = path.frameCount() - 1;
    while (frame >= 0 && (path.events(frame) & event) == 0)
        --frame;
    return frame;
}

int checked(int frame, std::string_view complaint)
{
    if (frame < 0)
        AssertionFailed(complaint);
    return frame;
}

Vec3 asMadeBy(Vec3 offset, BinAngle heading, bool isMirrored)
{
    // Mirroring comes before the turn, because it swaps left and right as the man himself sees
    // them.
    if (isMirrored)
        offset.x = wrap16(-offset.x);
    if (heading != 0)
        offset.rotate(heading);
    return offset;
}

} // namespace

// The glove points use the frames found just before them, which relies on the frame fields being
// declared first.
SyncRecord::SyncRecord(const MotionPath& path)
    : catchFrame_(lastFrameWith(path, CatchEvent)), releaseFrame_(lastFrameWith(path, ReleaseEvent)),
      tagFrame_(lastFrameWith(path, TagEvent)), gloveAtCatch_(path.pointFromStart(catchFrame_, GloveHand)),
      gloveAtTag_(path.pointFromStart(tagFrame_, GloveHand))
{
}

int SyncRecord::catchFrame() const
{
    return checked(catchFrame_, "Invalid catch frame");
}

int SyncRecord::releaseFrame() const
{
    return checked(releaseFrame_, "Invalid throw frame");
}

int SyncRecord::tagFrame() const
{
    return checked(tagFrame_, "Invalid tag frame");
}

Vec3 SyncRecord::catchOffset(BinAngle heading, bool isMirrored) const
{
    return catchFrame() < 0 ? Vec3{} : asMadeBy(gloveAtCatch_, heading, isMirrored);
}

Vec3 SyncRecord::tagOffset(BinAngle heading, bool isMirrored) const
{
    return tagFrame() < 0 ? Vec3{} : asMadeBy(gloveAtTag_, heading, isMirrored);
}

void SyncTable::build(std::span<const MotionPath> paths)
{
    records_ = std::vector<SyncRecord>(paths.begin(), paths.end());
}

const SyncRecord& SyncTable::record(AnimId id) const
{
    static constexpr SyncRecord None;
    if (id >= 0 && id < std::ssize(records_))
        return records_[id];
    AssertionFailed("Bad ID in sync logic.");
    return None;
}

} // namespace ballpark
