#pragma once

/// The small map of the field in the Top View window, with a marker for the ball and for each player.

#include "engine/Math/Flags16.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/Scenes.h"

namespace ballpark {

class DBMArray;

class TopViewMap {
public:
    enum Show : unsigned {
        ShowBall = 1,
        ShowCatchzone = 2,
        ShowSelected = 4,
        ShowBattery = 8,
        ShowInfield = 16,
        ShowOutfield = 32,
        ShowBatter = 64,
        ShowRunners = 128,
        ShowOndeck = 256,
        ShowCoaches = 512,
        ShowUmpires = 1024,
    };
    enum Mode : int { LivePlay, PitchAndBat, FieldOnly };

    /// A scene must outlive its use here.
    void watch(const LiveScene* scene) { live_ = scene; }
    void watch(const PitchScene* scene) { pitch_ = scene; }

    /// The array of the fifteen markers, which must outlive its use here too.
    void useMarkers(const DBMArray* markers) { markers_ = markers; }

    /// Borrows the window's bitmap and draws on it. With null bits nothing is drawn any more.
    void attach(std::uint8_t* bits, int width, int height, int pitch);
    void draw(Mode mode);
    /// Whether the map has been drawn since this was last asked.
    bool takeDirty();

    bool showOption(unsigned show) const { return shown_.test(show); }
    /// Saves all the options, too.
    void setShowOption(unsigned show, bool on);
    void loadOptions();
    void saveOptions() const;

private:
    const LiveScene* live_ = nullptr;
    const PitchScene* pitch_ = nullptr;
    const DBMArray* markers_ = nullptr;
    Flags16 shown_;
};

} // namespace ballpark
