/*
 * Holds the settings in memory and moves them to and from the configuration store. Each page has
 * one visit method that lists its keys: given readKey it loads the fields, given writeKey it
 * stores them, so both directions share the same keys. Setters change only memory until the page's
 * save method is called. Changes to the ball's trail are also passed on to the function given to
 * sendTrailLengthTo.
 */
#include "modules/KDSim/stadium/park/DisplayOptions.h"

#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"

#include <algorithm>

namespace ballpark {

DisplayOptions theDisplayOptions;

namespace {

constexpr const char* Graphics = "Graphics";
constexpr const char* PlayerInfo = "PlayerInfo";
constexpr int DefaultStadiumDetail = 2;

// One row for each player group. The group has the same bit in all three flag sets, and a key of
// its own for each set.
constexpr struct {
    unsigned group;
    const char* nameKey;
    const char* numberKey;
    const char* positionKey;
} LabelKeys[] = {
    {DisplayOptions::BatterGroup, "BatterName", "BatterNumber", "BatterPosition"},
    {DisplayOptions::RunnersGroup, "RunnersName", "RunnersNumber", "RunnersPosition"},
    {DisplayOptions::OndeckGroup, "OndeckName", "OndeckNumber", "OndeckPosition"},
    {DisplayOptions::OutfieldersGroup, "OutfieldersName", "OutfieldersNumber", "OutfieldersPosition"},
    {DisplayOptions::InfieldersGroup, "InfieldersName", "InfieldersNumber", "InfieldersPosition"},
    {DisplayOptions::BatteryGroup, "BatteryName", "BatteryNumber", "BatteryPosition"},
    {DisplayOptions::SelectedGroup, "SelectedName", "SelectedNumber", "SelectedPosition"},
};

int readKey(const char* section, const char* key, int value)
{
    return prefstore::readInteger(section, key, value);
}

int writeKey(const char* section, const char* key, int value)
{
    prefstore::writeInteger(section, key, value);
    // The visit methods assign what they are given back, so returning the value leaves the field
    // as it was.
    return value;
}

void visitBit(decltype(&readKey) visit, const char* section, const char* key, engine::Flags16& flags, unsigned bit)
{
    // The bit goes out as 0 or 1, and any value but 0 that comes back sets it.
    flags.setTo(bit, visit(section, key, flags.test(bit)) != 0);
}

} // namespace

void DisplayOptions::readConfig()
{
    // These assignments come before the visits, because a visit hands the field's present value to
    // the store as the one to fall back on.
    stadiumDetail_ = DefaultStadiumDetail;
    crowdDetail_ = 0;
    textures_ = engine::Flags16(FieldTexture | StadiumTexture | BPITexture);
    pitchInfo_ = namedGroups_ = numberedGroups_ = positionedGroups_ = {};
    catchZoneMode_ = NoCatchZone;
    ballMagnify_ = ballTrail_ = false;
    ballTrailLength_ = 0;

    visitStadiumPage(readKey);
    visitBallPage(readKey);
    visitPlayerPage(readKey);
    // visitBallPage writes the trail's fields without their setters, so the listener is told here,
    // once both are known.
    sendTrailLength();
}

void DisplayOptions::saveBallPage() const
{
    save(&DisplayOptions::visitBallPage);
}

void DisplayOptions::saveStadiumPage() const
{
    save(&DisplayOptions::visitStadiumPage);
}

void DisplayOptions::savePlayerPage() const
{
    save(&DisplayOptions::visitPlayerPage);
}

void DisplayOptions::save(void (DisplayOptions::*page)(Visitor)) const
{
    // The visit methods assign to fields, so they cannot run on a const object. They run on a copy
    // instead, and the commit follows when the whole page has been written.
    DisplayOptions copy = *this;
    (copy.*page)(writeKey);
    prefstore::commit();
}

void DisplayOptions::visitBallPage(Visitor visit)
{
    visitBit(visit, Graphics, "RadarGun", pitchInfo_, RadarGun);
    visitBit(visit, Graphics, "StrikeZone", pitchInfo_, StrikeZone);
    visitBit(visit, Graphics, "PitchZone", pitchInfo_, PitchZone);
    ballpathProjection_ = visit(Graphics, "BallpathProjectionOn", ballpathProjection_) != 0;
    ballMagnify_ = visit(Graphics, "BallMagnifyOn", ballMagnify_) != 0;
    ballTrail_ = visit(Graphics, "BallTrailOn", ballTrail_) != 0;
    ballTrailLength_ = visit(Graphics, "BallTrailLength", ballTrailLength_);
    catchZoneMode_ = visit(Graphics, "CatchZoneMode", catchZoneMode_);
    intelliPoint_ = visit(Graphics, "IntelliPoint", intelliPoint_) != 0;
    intelliPointMagnify_ = visit(Graphics, "IntelliPointMagnify", intelliPointMagnify_) != 0;
}

void DisplayOptions::visitStadiumPage(Visitor visit)
{
    // Reading goes through the setter, so a stored 7 is brought down to 3.
    setStadiumDetail(visit(Graphics, "StadiumDetail", stadiumDetail_));
    setCrowdDetail(visit(Graphics, "CrowdDetail", crowdDetail_));
    visitBit(visit, Graphics, "FieldTexture", textures_, FieldTexture);
    visitBit(visit, Graphics, "StadiumTexture", textures_, StadiumTexture);
    visitBit(visit, Graphics, "SkyTexture", textures_, SkyTexture);
    visitBit(visit, Graphics, "WeatherTexture", textures_, WeatherTexture);
}

void DisplayOptions::visitPlayerPage(Visitor visit)
{
    for (const auto& [group, nameKey, numberKey, positionKey] : LabelKeys) {
        visitBit(visit, PlayerInfo, nameKey, namedGroups_, group);
        visitBit(visit, PlayerInfo, numberKey, numberedGroups_, group);
        visitBit(visit, PlayerInfo, positionKey, positionedGroups_, group);
    }
    // These two bits share textures_ with those of the stadium page but are stored with this one,
    // so saving the stadium page does not store them.
    visitBit(visit, Graphics, "BPITexture", textures_, BPITexture);
    visitBit(visit, Graphics, "NumberTexture", textures_, NumberTexture);
}

void DisplayOptions::setStadiumDetail(int level)
{
    stadiumDetail_ = std::clamp(level, 0, MaxDetail);
}

void DisplayOptions::setCrowdDetail(int level)
{
    crowdDetail_ = std::clamp(level, 0, MaxDetail);
}

unsigned DisplayOptions::playerLabels(unsigned group) const
{
    // Gathers one bit from each of the three sets: a group with its name and position shown but
    // not its number gives 1 | 4 = 5.
    return (namedGroups_.test(group) ? NameLabel : 0U) | (numberedGroups_.test(group) ? NumberLabel : 0U) |
           (positionedGroups_.test(group) ? PositionLabel : 0U);
}

void DisplayOptions::setPlayerLabels(unsigned group, unsigned labels)
{
    // The reverse of playerLabels. Labels missing from the mask are switched off, so 0 hides all
    // three for the group.
    namedGroups_.setTo(group, (labels & NameLabel) != 0);
    numberedGroups_.setTo(group, (labels & NumberLabel) != 0);
    positionedGroups_.setTo(group, (labels & PositionLabel) != 0);
}

void DisplayOptions::setBallTrail(bool on)
{
    ballTrail_ = on;
    sendTrailLength();
}

void DisplayOptions::setBallTrailLength(int length)
{
    ballTrailLength_ = length;
    sendTrailLength();
}

void DisplayOptions::sendTrailLengthTo(std::function<void(int)> ball)
{
    // A new function replaces the one before, and an empty one ends the reports.
    ball_ = std::move(ball);
    sendTrailLength();
}

void DisplayOptions::sendTrailLength() const
{
    // The length is kept while the trail is off: with 20 set, switching off sends 0 and switching
    // on again sends 20.
    if (ball_)
        ball_(ballTrail_ ? ballTrailLength_ : 0);
}

} // namespace ballpark
