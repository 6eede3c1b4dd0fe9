#pragma once

/// The small map of the field in the Top View window, with a marker for the ball and for each player.

#include "engine/Math/Flags16.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/Scenes.h"

#include <utility>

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
    void useMarkers(DBMArray* markers) { markers_ = markers; }

    /// Borrows the window's bitmap and draws on it. With null bits nothing is drawn any more.
    void attach(std::uint8_t* bits, int width, int height, int pitch);
    void draw(Mode mode);
    /// Whether the map has been drawn since this was last asked.
    bool takeDirty() { return std::exchange(dirty_, false); }

    bool showOption(unsigned show) const { return shown_.test(show); }
    /// Saves all the options, too.
    void setShowOption(unsigned show, bool on);
    void loadOptions();
    void saveOptions() const;

private:
    struct Bitmap {
        std::uint8_t* bits = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
    };

    LongVec2 place(Vec2 point) const;
    void drawField() const;
    void mark(Vec2 point, int marker) const;
    void mark(const MaybePerson& person, int marker) const;
    void markPlayers(const Scene& scene, Flags16 shown, bool holdingRunner) const;
    void markLivePlay(const LiveScene& scene) const;
    void markPitch(const PitchScene& scene) const;

    Bitmap bitmap_;
    const LiveScene* live_ = nullptr;
    const PitchScene* pitch_ = nullptr;
    DBMArray* markers_ = nullptr;
    Flags16 shown_;
    int draws_ = 0;
    bool dirty_ = false;
};

} // namespace ballpark
