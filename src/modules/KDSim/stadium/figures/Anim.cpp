/*
 * Steps a figure through its action and moves it over the field. Each update() is one tick: when a
 * frame's ticks are used up, stepFrame() picks the next frame and puts the path's step in
 * pendingOffset_, which travel() then pays out through moveBy(). Runs take their movement from
 * heading and speed instead. A hold suspends both stepping and travel until its timer, on
 * theLiveTicks, expires.
 */
#include "modules/KDSim/stadium/figures/Anim.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/state/PlayBalance.h"

namespace ballpark {

TickCounter theLiveTicks;

namespace {

constexpr int LastSubFrame = TicksPerFrame - 1;

} // namespace

Anim::Anim(AnimId id) : holdTimer_(theLiveTicks)
{
    setId(id);
}

void Anim::moveBy(Vec2 offset)
{
    position_.xy() += offset;
}

void Anim::setNumberTables(const RemapTable* straight, const RemapTable* mirrored)
{
    straightNumber_ = straight;
    mirroredNumber_ = mirrored;
}

const MotionPath& Anim::path() const
{
    return theMotionPaths.path(id_);
}

Anim& Anim::setId(AnimId id)
{
    if (id < 0 || id >= AnimCount)
        AssertionFailed("Anim::Id out of range");
    id_ = id;
    // Clears what belongs to the old action and keeps mirroring, uniform and visibility, so
    // setStretchCatch() must come after this call. Looping has to be off before setFrame(), which
    // otherwise keeps the unfinished step.
    flags_.clear(Looping | Reversed | PingPong | Held | Blocked);
    playing_ = true;
    direction_ = 1;
    setFrame(0);
    return *this;
}

Anim& Anim::startLooping(AnimId id)
{
    if (id != id_)
        setId(id).flags_.set(Looping);
    return *this;
}

void Anim::setFrame(int frame)
{
    frame_ = frame;
    subFrame_ = 0;
    if (!isLooping())
        pendingOffset_ = {};
}

void Anim::loopFromRandomFrame()
{
    if (isLooping())
        return;
    setFrame(theRandom.below(frameCount()));
    flags_.set(Looping);
}

void Anim::playReversed()
{
    if (isReversed())
        return;
    setFrame(MaxInt(frameCount() - 1, 0));
    direction_ = -1;
    flags_.set(Reversed);
}

void Anim::hold(int ticks)
{
    if (isHeld() || !playing_ || ticks <= 0)
        return;
    holdTimer_.start(ticks);
    flags_.set(Held);
    // Makes the first update after the hold go straight on to the next frame.
    subFrame_ = LastSubFrame;
}

void Anim::update()
{
    flags_.clear(Blocked);
    if (isHeld()) {
        if (holdTimer_.expired())
            flags_.clear(Held);
        return;
    }
    if (++subFrame_ > LastSubFrame) {
        subFrame_ = 0;
        if (playing_)
            stepFrame();
    }
    if (playing_)
        travel();
}

// Takes the step out of the current frame, then moves on. A ping-pong action of three frames that
// does not loop shows 0, 1, 2, 2, 1, 0 and stops.
void Anim::stepFrame()
{
    const int last = MaxInt(frameCount() - 1, 0);
    pendingOffset_ = inField(path().step(frame_, RootPoint));
    if (isReversed())
        pendingOffset_.negate();

    frame_ += direction_;
    if (frame_ < 0) {
        frame_ = 0;
        if (!isLooping())
            playing_ = false;
        else if (isReversed())
            frame_ = last;
        else
            direction_ = 1;
    } else if (frame_ > last) {
        frame_ = last;
        if (isPingPong())
            direction_ = -1;
        else if (isLooping())
            frame_ = 0;
        else
            playing_ = false;
    }
    // Left to the end so that the step above is signed by the direction in force before any turn.
    flags_.setTo(Reversed, direction_ < 0);
}

/// A frame's step arrives as a third, then half of the rest, then the rest.
void Anim::travel()
{
    if (isRun(id_)) {
        pendingOffset_ = Vec2(0, speed_).rotated(heading());
        moveBy(pendingOffset_);
        return;
    }
    // A step of 10 goes out as 3, 3 and 4, so rounding loses nothing.
    const Vec2 shares[TicksPerFrame] = {pendingOffset_ / 3, pendingOffset_ >> 1, pendingOffset_};
    const Vec2 share = shares[subFrame_];
    // Used up even if an override of moveBy() refuses it.
    pendingOffset_ -= share;
    moveBy(share);
}

Vec3 Anim::inField(Vec3 offset) const
{
    // Mirrored before the turn, while x is still the figure's own left and right.
    if (isMirrored())
        offset.x = wrap16(-offset.x);
    offset.rotate(heading());
    return offset;
}

void Anim::setSpeedRating(int rating)
{
    baseSpeed_ = MaxInt(PercentOf(PlayBalance::value(Tune::speedPct), rating) + PlayBalance::value(Tune::speedBase), 1);
    setSpeedScale(speedScale_);
}

void Anim::setSpeedScale(int percent)
{
    speedScale_ = percent;
    // Worked from baseSpeed_, so repeated scaling does not compound.
    speed_ = PercentOf(baseSpeed_, percent);
}

int Anim::ticksBetween(Vec2 from, Vec2 to) const
{
    // The speed can be scaled to 0, hence the floor on the divisor.
    return from.approxDistanceTo(to) / MaxInt(speed_, 1);
}

Vec3 Anim::pointAfter(int ticks) const
{
    return position_ + Vec3(Vec2(0, ticks * speed_).rotated(heading()), 0);
}

Vec3 Anim::pathOffset(AnimId id, BodyPoint point, int frame) const
{
    const MotionPath& path = theMotionPaths.path(id);
    Vec3 offset = path.pointFromStart((frame & LastFrame) != 0 ? path.frameCount() - 1 : frame, point);
    if (isMirrored())
        offset.x = wrap16(-offset.x);
    return offset;
}

void Anim::transfer(Transfer& io)
{
    // Serves both load and save, so the order of the fields cannot differ between them.
    io(position_.x, position_.y, flags_, orientation_.heading).as<std::uint8_t>(id_, frame_);
}

bool Anim::load(MemBuf& buffer)
{
    // The record holds no height and no angle but the heading, so the rest is zeroed.
    position_.z = 0;
    orientation_ = {0, 0, heading()};
    Transfer io(buffer, Transfer::Direction::Load);
    transfer(io);
    return io.ok();
}

bool Anim::save(MemBuf& buffer) const
{
    Transfer io(buffer, Transfer::Direction::Save);
    // A copy, because transfer() is not const.
    Anim(*this).transfer(io);
    return io.ok();
}

} // namespace ballpark
