#pragma once

/// A figure of the broadcast view: a sprite, the place where he stands, and the player whom he shows.

#include "modules/KDSim/records/roster/RosterEntry.h"
#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"

#include <optional>

namespace ballpark {

/// What a figure's ratings are until he has a player.
constexpr int DefaultRating = 69;

/// The depth key of something that stands that far up the field.
std::uint32_t depthAt(int y);

/// Whether it was set, and now it is not.
inline bool takeFlag(Flags16& flags, unsigned flag)
{
    const bool wasSet = flags.test(flag);
    flags.clear(flag);
    return wasSet;
}

/// Only the batter is near enough for his number to be read.
class PersonSprite : public SpriteAnim {
public:
    void wearNumber(int number, bool isLight) { shirt_ = {number, isLight}; }

    void draw() override;
    void drawClipped(ShortRect box) override;

private:
    struct Shirt {
        int number;
        bool isLight;
    };

    void drawNumber(ShortRect box) const;

    std::optional<Shirt> shirt_;
};

class SpritePerson : public Actor {
public:
    void draw() override { sprite_.showAt(position_); }

    /// Dresses him in the player's uniform and skin.
    virtual void attachPlayer(const RosterEntry& entry);
    /// The empty entry until he has a player.
    const RosterEntry& entry() const { return entry_ ? *entry_ : RosterEntry::empty(); }
    /// 0 for nobody.
    std::int16_t playerId() const;

    Vec3 position() const { return position_; }
    BinAngle heading() const { return heading_; }
    void setPosition(Vec3 position) { position_ = position; }
    void setPose(Vec3 position, int heading);

    /// Moves him if this is an animation frame, and puts him in the frame's picture.
    void takeTurn();

protected:
    /// One frame on. Gives the script that was running, which is gone if it has now run out.
    ScriptId advanceScript();

    PersonSprite sprite_;

private:
    const RosterEntry* entry_ = nullptr;
    Vec3 position_;
    BinAngle heading_ = 0;
};

} // namespace ballpark
