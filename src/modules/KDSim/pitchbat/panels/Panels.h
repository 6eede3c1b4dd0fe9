#pragma once

/// The two panels beside the view. Info names the pitcher, the batter and the runners; Pitch is the radar gun and shows
/// where the last pitch was aimed. Each draws into a bitmap that its window lends it, and only when it has changed.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/pitchbat/pitching/PitchFlight.h"

namespace engine {
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

class DBMImage;

class StatusPanel {
public:
    virtual ~StatusPanel() = default;

    /// With null, the panel has no window and draws nothing.
    void attach(std::uint8_t* bits, int width, int height, int rowPitch);
    void imageSize(int& width, int& height) const;

    void markChanged() { isChanged_ = true; }
    /// Takes the pitch that is being thrown.
    void capturePitch();
    void clearPitch();

    /// Once a frame.
    void draw();
    /// Whether it has drawn since this was last asked.
    bool takeDrawn();

    void save(MemBuf& buffer) const;
    void load(MemBuf& buffer);
    void transfer(Transfer& io);

protected:
    explicit StatusPanel(int image) : image_(image) {}
    virtual void drawContents() const = 0;

    bool isCaptured_ = false;
    std::int16_t mph_ = 0;
    Vec2 aimOffset_;
    std::int16_t slot_ = 0; ///< In the pitcher's repertoire.

private:
    struct Bitmap {
        std::uint8_t* bits = nullptr;
        int width = 0;
        int height = 0;
        int rowPitch = 0;
    };

    DBMImage& picture() const;

    int image_;
    Bitmap bitmap_;
    PitchInfo pitch_;
    bool isChanged_ = false;
    bool isDrawn_ = false;
};

class InfoPanel : public StatusPanel {
public:
    InfoPanel();

private:
    void drawContents() const override;
};

class PitchPanel : public StatusPanel {
public:
    PitchPanel();

private:
    void drawContents() const override;
};

} // namespace ballpark
