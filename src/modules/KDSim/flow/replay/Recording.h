#pragma once

/// One live play, frame by frame. After a snapshot of the game come the frames, each with its camera, the ball's path
/// if that has changed, and an image of everybody on the field. The first image is stored whole, and each later one as
/// its difference from the one before.

#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/Baseball.h"

#include <array>

namespace ballpark {

struct Tape;

/// What is recorded and shown again. Each part moves the buffer on by its own size.
class ReplayScene {
public:
    static constexpr int SnapshotSize = 1051;
    static constexpr int CameraSize = 28;
    static constexpr int ImageSize = 408;

    virtual ~ReplayScene() = default;

    virtual bool saveSnapshot(MemBuf& buffer) = 0;
    virtual bool loadSnapshot(MemBuf& buffer) = 0;
    virtual bool saveCamera(MemBuf& buffer) = 0;
    virtual bool loadCamera(MemBuf& buffer) = 0;
    virtual bool savePath(MemBuf& buffer) = 0;
    virtual bool loadPath(MemBuf& buffer) = 0;
    virtual bool saveImage(MemBuf& buffer) = 0;
    virtual bool loadImage(MemBuf& buffer) = 0;

    /// The ball's trail grows through the frames that are passed over, so these two keep it in step.
    virtual void resetBall() = 0;
    virtual bool loadBall(MemBuf& image) = 0;
};

class Recording {
public:
    explicit Recording(ReplayScene& scene) : scene_(scene) {}

    bool allocate();

    void start();
    /// When the store is full, the frames so far are kept and the rest of the play is not.
    void recordFrame();
    void finish();
    int frameCount() const { return frameCount_; }

    /// Goes to before the first frame, and puts the game as it was then.
    bool rewind();
    int shownFrame() const { return shownFrame_; }
    /// Puts that frame on the field, with its camera.
    bool show(int frame);
    /// Gives the shown frame the camera as it is now.
    void keepCamera();

    void writeTo(Tape& tape) const;
    /// Plays the whole tape through to the scene, unseen, and is false unless all of it made sense.
    bool readFrom(const Tape& tape);

private:
    using Image = std::array<std::uint8_t, ReplayScene::ImageSize>;

    bool writeFrame();
    bool readNextFrame();

    ReplayScene& scene_;
    MemBuf store_;
    int length_ = 0;
    int frameCount_ = 0;
    bool isFull_ = false;

    /// Of the frame that was last recorded or shown.
    Image image_{};
    int shownFrame_ = -1;
    int shownOffset_ = 0;
    int nextOffset_ = 0;
};

} // namespace ballpark
