#pragma once

/// The picture behind the figures of the broadcast view, with its two insets, which show a runner on first or third.

#include "modules/KDSim/stadium/figures/Projection.h"

#include <vector>

namespace ballpark {

class DBMFile;

class Backdrop {
public:
    /// Puts the picture together for the current park and ParkConditions, and reloads the palettes.
    void load();
    bool isLoaded() const { return !pixels_.empty(); }
    /// The game's own sprites, among which are the insets' pictures.
    void useGameSprites(DBMFile* sprites) { gameSprites_ = sprites; }

    void setFirstBaseInset(bool on) { firstBaseInset_ = on; }
    void setThirdBaseInset(bool on) { thirdBaseInset_ = on; }
    bool firstBaseInset() const { return firstBaseInset_; }
    bool thirdBaseInset() const { return thirdBaseInset_; }

    /// Copies the picture, or a box of it, to the back page.
    void restore(ShortRect box = broadcast::View) const;

    /// Where a point of the field is seen, and in `box` the part of the screen that shows it: the view or an inset.
    Vec2 project(Vec3 point, ShortRect* box = nullptr) const;

private:
    void loadGround(int fieldType);
    void loadStadium(int attendance, int sky);

    bool firstBaseInset_ = false;
    bool thirdBaseInset_ = false;
    DBMFile* gameSprites_ = nullptr;
    std::vector<std::uint8_t> pixels_;
};

} // namespace ballpark
