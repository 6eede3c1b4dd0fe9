/*
 * Plays the scripts of the broadcast figures, frame by frame. A start sets the script, flags and
 * position, advance moves one frame on, and frameToShow gives the frame to draw. All figures share
 * one list of scripts, and hold only an id into it. A still image or box uses a frame of the
 * figure's own instead, and never runs out.
 */
#include "modules/KDSim/stadium/figures/SpriteAnim.h"

#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"

namespace ballpark {

DBMFile theBroadcastSprites;

namespace {

constexpr int LastStillArray = 8;

std::vector<SpriteScript> scripts;

const SpriteScript& scriptOf(ScriptId id)
{
    static const SpriteScript none;
    return id >= 0 && id < std::ssize(scripts) ? scripts[id] : none;
}

} // namespace

void SpriteAnim::loadScripts()
{
    scripts = readSpriteScripts("hha.dat");
}

void SpriteAnim::loadImages()
{
    theBroadcastSprites.load("bpidbm.dat", BroadcastArrayCount);
}

void SpriteAnim::freeScripts()
{
    scripts.clear();
    theBroadcastSprites.close();
}

int SpriteAnim::frameCount() const
{
    return scriptOf(scriptId_).frameCount;
}

void SpriteAnim::startScript(ScriptId script, int variant, unsigned flags, Vec2 position, int startFrame)
{
    if (script < 0 || script >= ScriptCount)
        return;
    scriptId_ = script;
    variant_ = variant;
    flags_ = Flags16(flags);
    position_ = position;
    // The flags and the script must be set by now, since both calls read them. Backward from 0, a
    // script of 12 frames starts at frame 11; one without frames stays at 0.
    frame_ = isBackward() && startFrame == 0 ? MaxInt(frameCount() - 1, 0) : startFrame;
}

void SpriteAnim::startImage(int array, int image, Vec2 position, int dx, int dy)
{
    if (array < 0 || array > LastStillArray)
        return;
    const DBMImage& picture = theBroadcastSprites.array(array).image(image);
    const Vec2 corner = position + Vec2(dx, dy);
    // This comes first because it rewrites the whole still frame and marks it as having no image.
    // The corners are inclusive, hence the - 1.
    startBox({corner.x, corner.y, corner.x + picture.width() - 1, corner.y + picture.height() - 1});
    still_.array = static_cast<std::uint16_t>(array);
    still_.image = static_cast<std::uint16_t>(image);
}

void SpriteAnim::startBox(ShortRect box)
{
    flags_ = Flags16(SingleImage);
    scriptId_ = StillImage;
    frame_ = 0;
    position_ = {box.left, box.top};
    still_ = {.array = 0, .image = NoImage, .width = wrap16(box.width()), .height = wrap16(box.height())};
}

bool SpriteAnim::advance()
{
    if (flags_.test(SingleImage))
        return true;
    if (scriptId_ == NoScript)
        return false;
    if (isEnded())
        return true;

    // Forward with Loop, 5 frames go 0, 1, 2, 3, 4, 0; backward they go 4, 3, 2, 1, 0, 4.
    const int last = frameCount() - 1;
    if (isBackward() ? frame_ > 0 : frame_ < last)
        frame_ += isBackward() ? -1 : 1;
    else
        reachEnd(isBackward() ? last : 0);

    // The reset leaves the flags alone, so Done can still be read below and by the caller.
    if (isDone())
        reset();
    return !isDone();
}

void SpriteAnim::reachEnd(int loopFrame)
{
    // The hold works once. After releaseHold the figure is still on its last frame, so the next
    // advance comes here again and loops or finishes.
    if (flags_.test(HoldThenEnd)) {
        flags_.clear(HoldThenEnd);
        flags_.set(Ended);
    } else if (flags_.test(Loop)) {
        frame_ = loopFrame;
    } else {
        flags_.set(Done);
    }
}

void SpriteAnim::reset()
{
    current_ = still_ = {};
    scriptId_ = NoScript;
    variant_ = 0;
    frame_ = 0;
    position_ = {};
}

const SpriteFrame* SpriteAnim::frameToShow() const
{
    return flags_.test(SingleImage) ? &still_ : scriptOf(scriptId_).frame(frame_, variant_);
}

} // namespace ballpark
