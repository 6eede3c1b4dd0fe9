/*
 * Settles who plays each side, with what aids, in what weather and on what surface, and answers
 * the questions that need several of these settings at once. setUp takes each side's aids from one
 * of three sources, and both of the stored sources pass through withinLimits. The queries put the
 * kind of game before the stored settings, so a simulated game has nobody at the controls whatever
 * the sides hold. Saving and loading share one transfer, whose order of fields is the saved
 * layout, and each runs normalise to drop contradictory options.
 */
#include "modules/KDSim/state/RealismSettings.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/state/GameSet.h"

#include <algorithm>

namespace ballpark {

// The constructor only binds a reference, so it does not matter which of the two globals is built
// first.
RealismSettings theRealism(theGameSet);

namespace {

constexpr std::string_view DifficultySection = "Difficulty";
constexpr std::string_view TooLarge = "Realism too large for game save file.";
// Joysticks count from 0, so this admits 32 of them.
constexpr int LastJoystick = 31;

// Bat, glove and fielders' speed stand at the top of their ranges. The pitch, at half speed, is
// still above the slowest allowed, 10. Player-relative movement is not named, and so stays off.
constexpr Difficulty ArcadeDifficulty = {.batSize = 500,
                                         .pitchSpeed = 50,
                                         .singleBaserunner = true,
                                         .fielderSpeed = 300,
                                         .gloveSize = 500,
                                         .singleFielder = true,
                                         .smartMove = true,
                                         .smartThrow = true};

// The real thing is one end of each range, so an aid can help but not hinder: a bat of 700 becomes
// 500, one of 60 becomes 100, and a pitch of 130 becomes 100. A switch is on for any number but 0.
Difficulty withinLimits(const league::DifficultyBlock& asked)
{
    return {.batSize = std::clamp(asked.batSize, Difficulty::Real, Difficulty::LargestBat),
            .pitchSpeed = std::clamp(asked.pitchSpeed, Difficulty::SlowestPitch, Difficulty::Real),
            .singleBaserunner = asked.singleBaserunner != 0,
            .fielderSpeed = std::clamp(asked.fielderSpeed, Difficulty::Real, Difficulty::FastestFielder),
            .gloveSize = std::clamp(asked.gloveSize, Difficulty::Real, Difficulty::LargestGlove),
            .singleFielder = asked.singleFielder != 0,
            .smartMove = asked.smartMove != 0,
            .smartThrow = asked.smartThrow != 0,
            .playerRelativeMove = asked.playerRelativeMove != 0};
}

} // namespace

void RealismSettings::setUp()
{
    setFieldType(game_.turf() ? TurfField : GrassField);
    // Arcade rules outrank the record's aids, and those outrank a person's stored ones. A side
    // that matches none of the three keeps the aids it has.
    for (const Side side : BothSides) {
        if (game_.isArcade())
            sides_[side].difficulty = ArcadeDifficulty;
        else if (game_.hasDifficultyRecord())
            takeDifficultyRecord(side);
        else if (humanControl(side) != NoHuman)
            loadDifficulty(side);
    }
}

void RealismSettings::takeDifficultyRecord(Side side)
{
    sides_[side].difficulty = withinLimits(game_.difficultyRecord().sides[side]);
}

// The current value goes along with each key as the fallback. The keys name no side, so two human
// sides read the same preferences.
void RealismSettings::loadDifficulty(Side side)
{
    const auto read = [](std::string_view key, int now) { return prefstore::readInteger(DifficultySection, key, now); };
    Difficulty& aids = sides_[side].difficulty;
    aids = withinLimits({.batSize = read("BatSize", aids.batSize),
                         .playerRelativeMove = read("PlayerRelativeMove", aids.playerRelativeMove),
                         .fielderSpeed = read("FielderSpeed", aids.fielderSpeed),
                         .gloveSize = read("GloveSize", aids.gloveSize),
                         .pitchSpeed = read("PitchSpeed", aids.pitchSpeed),
                         .singleFielder = read("SingleFielder", aids.singleFielder),
                         .singleBaserunner = read("SingleBaserunner", aids.singleBaserunner),
                         .smartMove = read("SmartMove", aids.smartMove),
                         .smartThrow = read("SmartThrow", aids.smartThrow)});
}

// Both sides write to the same keys, so the side saved last is the one that loadDifficulty finds.
void RealismSettings::saveDifficulty(Side side) const
{
    const auto write = [](std::string_view key, int value) { prefstore::writeInteger(DifficultySection, key, value); };
    const Difficulty& aids = difficulty(side);
    write("BatSize", aids.batSize);
    write("PitchSpeed", aids.pitchSpeed);
    write("FielderSpeed", aids.fielderSpeed);
    write("GloveSize", aids.gloveSize);
    write("SmartMove", aids.smartMove);
    write("SmartThrow", aids.smartThrow);
    write("PlayerRelativeMove", aids.playerRelativeMove);
    prefstore::commit();
}

void RealismSettings::normalise()
{
    if (game_.isSimMode() || game_.isBattingPractice())
        setOption(OnePitchMode, false);

    for (const Side side : BothSides) {
        // This reads the stored control, not humanControl(), which would report nobody in a
        // simulated game and so clear ManageOnly.
        const SideSettings& settings = sides_[side];
        // The first level is Managing, which one-pitch mode allows. A person who bats, pitches,
        // fields or runs needs every pitch played out.
        const bool hasPlayingRole = std::any_of(settings.levels.begin() + 1, settings.levels.end(),
                                                [](ControlLevel level) { return level != ControlLevel::Computer; });
        if (settings.humanControl == NoHuman)
            setTeamOption(side, ManageOnly, false);
        else if (!teamOption(side, ManageOnly) && hasPlayingRole)
            setOption(OnePitchMode, false);
    }
}

// NoDevice is negative too, so it is tested first: -3 gives nobody, -2 and -1 the keyboard, and 0
// or more a joystick.
void RealismSettings::giveSideTo(Side side, int device)
{
    setInputDevice(side, device);
    setHumanControl(side, device == NoDevice ? NoHuman : device >= 0 ? ByJoystick : ByKeyboard);
}

HumanControl RealismSettings::humanControl(Side side) const
{
    return game_.isSimMode() ? NoHuman : sides_[side].humanControl;
}

// ManageOnly hands the four playing roles to the computer but leaves Managing at its own level.
// The stored levels stay as they were, for when the option is switched off.
ControlLevel RealismSettings::controlLevel(Side side, Role role) const
{
    const bool isLeftToComputer =
        humanControl(side) == NoHuman || (role != Role::Managing && teamOption(side, ManageOnly));
    return isLeftToComputer ? ControlLevel::Computer : rawControlLevel(side, role);
}

void RealismSettings::setWeather(const league::Weather& weather)
{
    weather_ = weather;
    // A dry game gets an empty window, whatever start and length came with it.
    if (weather.rainKind == league::Weather::NoRain)
        weather_.rainStart = weather_.rainLength = 0;
}

std::string_view RealismSettings::skyName() const
{
    return SkyNames[sky()];
}

std::string_view RealismSettings::windDirectionName() const
{
    return WindDirectionNames[windDirection()];
}

// The window excludes its end: with a start of 9 and a length of 6, it rains from 9 outs played to
// 14, and has stopped at 15.
bool RealismSettings::isRaining(int outsPlayed) const
{
    return weather_.rainKind != league::Weather::NoRain && outsPlayed >= weather_.rainStart &&
           outsPlayed < weather_.rainStart + weather_.rainLength;
}

// Gives the first delay in the list that is due and later than the last one given. A delay is
// given only while the rain lasts.
int RealismSettings::nextRainDelay(int outsPlayed)
{
    if (!isRaining(outsPlayed))
        return 0;
    for (int i = 0; i < weather_.delayCount; ++i) {
        if (weather_.delayTimes[i] > lastRainDelay_ && weather_.delayTimes[i] <= outsPlayed) {
            // Storing the present outs marks the delay as given: one set for 12 and found at 13
            // stores 13, and the next call no longer sees 12 as later.
            lastRainDelay_ = wrap16(outsPlayed);
            return weather_.delayMinutes[i];
        }
    }
    return 0;
}

// Needs the stadium's surface first. Grass in a checked stadium becomes checked; in a turf
// stadium, or one not yet known, it stays plain grass.
void RealismSettings::setFieldType(FieldType type)
{
    fieldType_ = type == GrassField && stadiumSurface_ > TurfField ? stadiumSurface_ : type;
}

void RealismSettings::transfer(Transfer& io)
{
    // Writes one aid for both sides before the next aid, so the layout runs by field and not by
    // side.
    const auto forBothSides = [&](auto field) {
        for (SideSettings& side : sides_)
            io(side.difficulty.*field);
    };

    io(options_, sides_[Visitors].options, sides_[HomeTeam].options);
    for (SideSettings& side : sides_)
        io.within(side.humanControl, NoHuman, ByKeyboard);
    for (SideSettings& side : sides_) {
        for (ControlLevel& level : side.levels)
            io.within(level, ControlLevel::Computer, ControlLevel::Advanced);
    }
    for (SideSettings& side : sides_)
        io.within(side.inputDevice, NoDevice, LastJoystick);
    forBothSides(&Difficulty::batSize);
    forBothSides(&Difficulty::pitchSpeed);
    forBothSides(&Difficulty::singleBaserunner);
    forBothSides(&Difficulty::fielderSpeed);
    forBothSides(&Difficulty::gloveSize);
    forBothSides(&Difficulty::singleFielder);
    forBothSides(&Difficulty::smartMove);
    forBothSides(&Difficulty::smartThrow);
    forBothSides(&Difficulty::playerRelativeMove);
    // The last delay travels with the weather, so a loaded game does not repeat it.
    io(weather_, altitude_, lastRainDelay_);
    io.within(stadiumSurface_, StadiumsOwnField, CircledGrassField);
    io.within(fieldType_, StadiumsOwnField, CircledGrassField);
}

// Not const, since normalise changes the live settings before they are written.
void RealismSettings::save(MemBuf& buffer)
{
    normalise();
    if (!buffer.put(*this))
        AssertionFailed(TooLarge);
}

void RealismSettings::load(MemBuf& buffer)
{
    if (!buffer.get(*this))
        AssertionFailed(TooLarge);
    normalise();
}

bool RealismSettings::writeFieldType(MemBuf& buffer) const
{
    // Writes the surface in force, so that a choice of the stadium's own is stored as what it
    // stood for.
    return buffer.put(fieldType());
}

bool RealismSettings::readFieldType(MemBuf& buffer)
{
    if (Transfer(buffer, Transfer::Direction::Load).within(fieldType_, StadiumsOwnField, CircledGrassField).ok())
        return true;
    // A failed read falls back on the surface that backupFieldType last kept, so that must be
    // called beforehand.
    restoreFieldType();
    return false;
}

} // namespace ballpark
