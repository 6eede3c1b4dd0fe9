/*
 * Keeps a team's roster record and, beside it, the loaded players by id. The two are saved apart:
 * the roster when its own mark is set, each player by his. Players are reached only through a slot
 * that holds their id, so the roster has to be loaded before them. The rotation's turn is part of
 * the record, so moving it marks the roster changed.
 */
#include "league/TRV_Sys/League/RosterData.h"

#include "league/Records/PlayerFile.h"

#include <utility>

namespace league {

void RosterData::loadFromRecord(std::uint8_t teamNumber, const RosterRecord& record)
{
    record_ = record;
    record_.teamNumber = teamNumber;
}

int RosterData::save(RTable& table)
{
    return std::exchange(changed_, false) ? table.write(record_) : 0;
}

RosterRecord& RosterData::edit()
{
    changed_ = true;
    return record_;
}

void RosterData::assign(const RosterData& other)
{
    if (this == &other)
        return;
    // Compared before the copy, or the two would always be equal.
    changed_ = !equals(other);
    record_ = other.record_;
}

bool RosterData::loadPlayers(PlayerFile& file)
{
    if (file.recordCount() <= FirstPlayerId)
        return false;

    bool complete = true;
    for (RosterSlot& slot : record_.slots) {
        if (slot.id >= file.recordCount())
            slot.id = NoPlayer;
        // A man already loaded is kept, with whatever has been changed in him. One failure does
        // not stop the rest from loading.
        if (slot.id == NoPlayer || players_.contains(slot.id))
            continue;
        if (PlayerRecord player; player.load(slot.id, file))
            players_.emplace(slot.id, std::move(player));
        else
            complete = false;
    }
    return complete;
}

bool RosterData::savePlayers(PlayerFile& file)
{
    return std::ranges::all_of(record_.slots, [&](const RosterSlot& slot) {
        PlayerRecord* player = playerById(slot.id);
        return !player || player->save(file);
    });
}

std::optional<std::size_t> RosterData::slotOf(PlayerId id) const
{
    const auto slot = std::ranges::find(record_.slots, id, &RosterSlot::id);
    // Empty slots hold NoPlayer, so a search for it could find one and has to be refused.
    if (id == NoPlayer || slot == record_.slots.end())
        return std::nullopt;
    return slot - record_.slots.begin();
}

const PlayerRecord* RosterData::playerById(PlayerId id) const
{
    const auto player = players_.find(id);
    // Being loaded is not enough: a man whose slot has gone to another is hidden, and savePlayers
    // passes him over.
    return player != players_.end() && slotOf(id) ? &player->second : nullptr;
}

PlayerRecord* RosterData::playerById(PlayerId id)
{
    return std::as_const(*this).playerById(id) ? &players_.at(id) : nullptr;
}

int RosterData::uniformNumber(PlayerId id) const
{
    const std::optional<std::size_t> slot = slotOf(id);
    return slot ? record_.slots[*slot].uniformNumber : RosterSlot::NoUniform;
}

// Between ActiveEnd and ReserveEnd the slot's own status decides; elsewhere its place alone does.
SlotStatus RosterData::slotStatus(std::size_t slot) const
{
    if (slot < RosterRecord::ActiveEnd)
        return SlotStatus::Active;
    if (slot >= RosterRecord::ReserveEnd)
        return slot < RosterRecord::LowLevelEnd ? SlotStatus::LowLevel : SlotStatus::None;
    switch (record_.slots[slot].status) {
    case ReserveStatus::Active:
    case ReserveStatus::CalledUp: return SlotStatus::Active;
    case ReserveStatus::Minors: return SlotStatus::Minors;
    case ReserveStatus::Disabled: return SlotStatus::Disabled;
    default: return SlotStatus::None;
    }
}

SlotStatus RosterData::playerStatus(PlayerId id) const
{
    const std::optional<std::size_t> slot = slotOf(id);
    return slot ? slotStatus(*slot) : SlotStatus::None;
}

PlayerId RosterData::rotationStarter(std::size_t gamesAhead) const
{
    // Wraps round: index 3 in a rotation of 5, with 4 games ahead, gives place 2. The length must
    // not be 0.
    return record_.staff.rotation[(gamesAhead + record_.rotationIndex) % record_.staff.rotationLength()];
}

bool RosterData::advanceRotation(PlayerId starter)
{
    const PitchingStaff::Rotation& rotation = record_.staff.rotation;
    const std::size_t length = record_.staff.rotationLength();
    const auto passTurnFrom = [&](std::size_t place) {
        return edit().rotationIndex = static_cast<std::uint8_t>((place + 1) % length);
    };

    const std::size_t turn = record_.rotationIndex;
    // The usual case: in a rotation of 5, a start at turn 4 moves the turn to 0 and returns true.
    if (turn < length && rotation[turn] == starter)
        return passTurnFrom(turn) == 0;

    // A man whose turn was taken by another keeps it, except for the fifth, who is often passed over.
    const auto place = static_cast<std::size_t>(std::ranges::find(rotation, starter) - rotation.begin());
    // If the first man starts at turn 4, the turn goes to 1 and the fifth is passed over. A man
    // outside the rotation has a place past its length and moves nothing.
    if (turn == rotation.size() - 1 && place < length)
        passTurnFrom(place);
    return false;
}

void RosterData::removePlayer(PlayerId id)
{
    RosterRecord& roster = edit();
    for (RosterSlot& slot : roster.slots)
        if (slot.id == id)
            slot = {.id = NoPlayer, .status = ReserveStatus::Empty, .uniformNumber = 0};
    // Pointers to him from playerById are invalid from here on.
    players_.erase(id);

    // His places become NoPlayer where they stand, so the other men keep theirs.
    SavedLineups& lineups = roster.lineups;
    PitchingStaff& staff = roster.staff;
    for (const std::span<PlayerId> places : std::initializer_list<std::span<PlayerId>>{
             lineups.orderVsLeft, lineups.orderVsRight, lineups.fieldersVsLeft, lineups.fieldersVsRight, staff.rotation,
             staff.longRelievers, staff.middleRelievers, staff.setupRelievers, staff.closers})
        std::ranges::replace(places, id, NoPlayer);
}

void RosterData::setCondition(int wins, int losses)
{
    // An even record leaves a team at 25, and each game over or under .500 moves it a point.
    constexpr int AtEven = 25;
    constexpr int Worst = 100;
    // 50 wins and 40 losses give 15; a team 25 or more games over stays at 0.
    condition_ = std::clamp(AtEven + losses - wins, 0, Worst);
}

} // namespace league
