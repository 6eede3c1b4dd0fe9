/*
 * Turns a roster entry into somebody who can take the field, and keeps his name and number for a
 * replay. Taking part stores the id and the side, then copies name, number and ratings from that
 * side's roster. A replay brings back only the name and number, from which the number tables are
 * built anew.
 */
#include "modules/KDSim/liveplay/people/Player.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"

namespace ballpark {
namespace {

/// A player as a replay knows him.
struct NameTag {
    static constexpr std::size_t NameSize = 17;

    std::string firstName;
    std::string lastName;
    int number = 0;

    void transfer(Transfer& io) { io.text(firstName, NameSize).text(lastName, NameSize).as<std::int16_t>(number); }
};

} // namespace

Player::Player(Position position) : actionTimer_(theLiveTicks), position_(position) {}

std::string_view Player::positionCode() const
{
    return positionName(position_);
}

void Player::setSpeedPercent(int percent)
{
    constexpr int SlowestTurnRate = FullTurnRate / 2;
    // A negative percent counts as 0, which still leaves half the full turn rate. At 50 he turns
    // by 1820 + 910 = 2730 a tick, and at 100 by the full 3640.
    speedPercent_ = MaxInt(percent, 0);
    anim().setSpeedRating(PercentOf(speedSkill_, speedPercent_));
    turnRate_ = SlowestTurnRate + PercentOf(SlowestTurnRate, speedPercent_);
}

void Player::checkInjury(InjuryKind kind) const
{
    CheckInjuryInPlay(kind, team_, id_);
}

bool Player::takePart(int id, Side team)
{
    id_ = id;
    if (id == 0)
        return false;
    team_ = team;
    loadFromRoster();
    anim().setVisible(true);
    anim().setVisitorsUniform(team == Visitors);
    return true;
}

void Player::loadFromRoster()
{
    const RosterEntry& entry = theRosters[team_].entryById(id_);
    if (!entry.isPresent())
        return;

    const Position playing = entry.status.position;
    // Only the batting side takes its position from the roster: a runner is built as PosCF and
    // gets his real one here.
    if (&theRosters[team_] == &battingRoster()) {
        if (playing <= PosPR)
            position_ = playing;
        else
            AssertionFailed("Fielder has invalid pos: " + std::string(positionName(playing)));
    }
    firstName_ = entry.player.firstName;
    lastName_ = entry.player.lastName;
    throwsLeft_ = entry.player.throws == Hand::Left;
    anim().setSkinTone(entry.player.skinTone);
    wearNumberOf(entry.player);
    speedSkill_ = entry.skills.at(Skill::Speed);
    armSkill_ = entry.skills.at(Skill::ArmStrength);
    fieldingSkill_ = entry.skills.fieldingAt(playing);
    // Has to follow speedSkill_, from which the speed rating is worked out.
    setSpeedPercent(100);
}

void Player::wearNumberOf(const RosterPlayer& player)
{
    uniformNumber_ = player.uniformNumber;
    static_cast<NumberTable&>(numberTable_) = player.numberTable;
    static_cast<NumberTable&>(mirroredNumberTable_) = player.mirroredNumberTable;
    // The figure is given pointers to this player's own tables, not to the roster's.
    anim().setNumberTables(&numberTable_, &mirroredNumberTable_);
}

bool Player::save(MemBuf& stream) const
{
    return stream.put(NameTag{firstName_, lastName_, uniformNumber_});
}

bool Player::load(MemBuf& stream, Side team)
{
    NameTag tag;
    // The tag is read whole before anything is copied, so a failed read leaves the old name and
    // number.
    if (!stream.get(tag))
        return false;
    firstName_ = tag.firstName;
    lastName_ = tag.lastName;

    RosterPlayer wearer;
    wearer.side = team;
    wearer.buildNumberTables(tag.number);
    wearNumberOf(wearer);
    return true;
}

} // namespace ballpark
