/*
 * Writes a play into one store and walks forward through it again. Recording runs from start
 * through recordFrame to finish, which fills the room left at the front for the snapshot. Showing
 * begins with rewind, after which show reads on from frame to frame, building each image from the
 * one before. Both directions work in the same image_ and store_, so they cannot be interleaved.
 */
#include "modules/KDSim/flow/replay/Recording.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/state/replay/Tapes.h"

namespace ballpark {

namespace {

/// A stream over an image's bytes.
struct ImageBuffer : MemBuf {
    explicit ImageBuffer(std::span<std::uint8_t> image) { attach(image); }
};

} // namespace

bool Recording::allocate()
{
    return store_.allocate(Tape::MaxRecording);
}

void Recording::start()
{
    length_ = ReplayScene::SnapshotSize;
    frameCount_ = 0;
    isFull_ = false;
}

void Recording::recordFrame()
{
    // Once full, the recording stays full: a later frame that happened to fit would be a
    // difference from an image that was never stored.
    isFull_ = isFull_ || !store_.setPosition(length_) || !writeFrame();
    if (isFull_)
        return;
    // The length moves on only after a whole frame, so a half-written one is never counted.
    length_ = store_.position();
    ++frameCount_;
}

bool Recording::writeFrame()
{
    if (!scene_.saveCamera(store_))
        return false;
    // The size must be exact, because readNextFrame skips the camera by it and keepCamera writes
    // over it in place.
    if (store_.position() != length_ + ReplayScene::CameraSize)
        return AssertionFailed("The camera does not fit its place in a replay frame.");
    if (!scene_.savePath(store_))
        return false;

    // The scene writes the new image over image_, so the old one is copied first to take the
    // difference from.
    Image previous = image_;
    ImageBuffer older(previous);
    ImageBuffer newer(image_);
    if (!scene_.saveImage(newer) || newer.remaining() != 0)
        return AssertionFailed("The field does not fit its place in a replay frame.");
    newer.rewind();
    return frameCount_ == 0 ? store_.write(image_) : store_.diff(older, newer, ReplayScene::ImageSize);
}

void Recording::finish()
{
    store_.rewind();
    // A larger snapshot would run into the first frame, which begins at 1051.
    if (!scene_.saveSnapshot(store_) || store_.position() != ReplayScene::SnapshotSize)
        AssertionFailed("The game does not fit its place in a replay.");
}

bool Recording::rewind()
{
    shownFrame_ = -1;
    store_.rewind();
    return scene_.loadSnapshot(store_) && store_.position() == ReplayScene::SnapshotSize;
}

bool Recording::show(int frame)
{
    // Differences lead only forward, so going back means starting over.
    if (frame < shownFrame_)
        shownFrame_ = -1;

    // Going from frame 10 to 13 reads 11, 12 and 13; the first two move only the ball, and the
    // last puts everybody on the field.
    while (shownFrame_ < frame) {
        if (!readNextFrame())
            return false;
        if (shownFrame_ == 0)
            scene_.resetBall();
        ImageBuffer image(image_);
        if (!(shownFrame_ == frame ? scene_.loadImage(image) : scene_.loadBall(image)))
            return false;
    }
    return store_.setPosition(shownOffset_) && scene_.loadCamera(store_);
}

bool Recording::readNextFrame()
{
    const bool isFirst = shownFrame_ < 0;
    const int offset = isFirst ? ReplayScene::SnapshotSize : nextOffset_;
    ImageBuffer image(image_);
    const bool wasRead = store_.setPosition(offset + ReplayScene::CameraSize) && scene_.loadPath(store_) &&
                         (isFirst ? store_.read(image_) : image.applyDiff(store_));
    // The store is larger than the play, so reading may succeed beyond length_ on bytes that are
    // not part of it.
    if (!wasRead || store_.position() > length_)
        return false;
    shownOffset_ = offset;
    nextOffset_ = store_.position();
    ++shownFrame_;
    return true;
}

void Recording::keepCamera()
{
    if (shownFrame_ >= 0 && store_.setPosition(shownOffset_))
        scene_.saveCamera(store_);
}

void Recording::writeTo(Tape& tape) const
{
    tape.frameCount = frameCount_;
    tape.recording.assign(store_.bytes().begin(), store_.bytes().begin() + length_);
}

bool Recording::readFrom(const Tape& tape)
{
    // The count stays 0 until each frame has been shown, so a tape that fails leaves no recording.
    frameCount_ = 0;
    length_ = static_cast<int>(tape.recording.size());
    store_.rewind();
    if (length_ < ReplayScene::SnapshotSize || tape.frameCount < 1 || !store_.write(tape.recording) || !rewind())
        return false;
    for (int frame = 0; frame < tape.frameCount; ++frame) {
        if (!show(frame))
            return false;
    }
    frameCount_ = tape.frameCount;
    return true;
}

} // namespace ballpark
