/*
 * Keeps a broadcast figure's place, heading and player, and gets him into the picture. Once a tick
 * he takes his turn: he moves if the figures move on that frame, and then joins the list of actors
 * that is sorted by depth and drawn.
 */
#include "modules/KDSim/pitchbat/SpritePerson.h"

#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/stadium/figures/BatterNumbers.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/Projection.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"

namespace ballpark {

std::uint32_t depthAt(int y)
{
    // Distance from the camera. A point behind it counts as 0, since a negative number would turn
    // into a huge unsigned depth.
    return static_cast<std::uint32_t>(MaxInt(y - broadcast::Eye.y, 0));
}

void PersonSprite::draw()
{
    SpriteAnim::draw();
    drawNumber(broadcast::View);
}

void PersonSprite::drawClipped(ShortRect box)
{
    SpriteAnim::drawClipped(box);
    drawNumber(box);
}

void PersonSprite::drawNumber(ShortRect box) const
{
    if (shirt_ && theDisplayOptions.textureOn(DisplayOptions::BPITexture))
        theBatterNumbers.draw(*this, shirt_->number, shirt_->isLight, box);
}

void SpritePerson::attachPlayer(const RosterEntry& entry)
{
    // Only the address is kept, so the entry must stay in place for as long as the figure shows
    // him.
    entry_ = &entry;
    if (const RemapTable* colours = theRemaps.forPlayer(entry.player.side, entry.player.skinTone))
        sprite_.setRemap(colours);
}

std::int16_t SpritePerson::playerId() const
{
    return wrap16(entry().isPresent() ? entry().id() : 0);
}

void SpritePerson::setPose(Vec3 position, int heading)
{
    position_ = position;
    heading_ = wrap16(heading);
}

void SpritePerson::takeTurn()
{
    // He joins the list on the frames between moves too, because painting empties it. The depth is
    // taken after the update, which may have moved him.
    if (theBpi.isAnimFrame())
        update();
    setDepth(depthAt(position_.y));
    theBpi.actors().push(this);
}

ScriptId SpritePerson::advanceScript()
{
    const ScriptId script = sprite_.scriptId();
    sprite_.advance();
    return script;
}

} // namespace ballpark
