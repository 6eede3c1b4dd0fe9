#pragma once

/// A team's roster, with the records of its players while they are loaded.

#include "league/TRV_Sys/League/LeagueTable.h"
#include "league/TRV_Sys/League/PlayerRecord.h"

#include <map>

namespace league {

/// What a roster list shows of a man: "Act", "AAA", "DL" and "LOW".
enum class SlotStatus { None = -1, Active, Minors, Disabled, LowLevel };

class RosterData {
public:
    int load(std::uint8_t teamNumber, RTable& table) { return table.read(teamNumber, record_); }
    /// If it has changed.
    int save(RTable& table);
    void loadFromRecord(std::uint8_t teamNumber, const RosterRecord& record);

    const RosterRecord& record() const { return record_; }
    /// For changing it in place, which marks it changed.
    RosterRecord& edit();
    bool changed() const { return changed_; }

    /// Neither copies nor compares the players or the condition.
    void assign(const RosterData& other);
    bool equals(const RosterData& other) const { return record_ == other.record_; }

    /// Empties the slots whose ids lie beyond the file's end. A file with no players at all fails and empties none.
    bool loadPlayers(PlayerFile& file);
    /// Writes those who have changed.
    bool savePlayers(PlayerFile& file);
    void releasePlayers() { players_.clear(); }

    /// None unless he is on the roster and loaded.
    const PlayerRecord* playerById(PlayerId id) const;
    PlayerRecord* playerById(PlayerId id);
    /// RosterSlot::NoUniform when he is not on the roster.
    int uniformNumber(PlayerId id) const;
    SlotStatus slotStatus(std::size_t slot) const;
    SlotStatus playerStatus(PlayerId id) const;

    /// Who starts so many games after the next one.
    PlayerId rotationStarter(std::size_t gamesAhead) const;
    /// After a game that he started. True when the turn has come round to the first man again.
    bool advanceRotation(PlayerId starter);
    /// From every slot, lineup and place on the staff.
    void removePlayer(PlayerId id);

    /// 0..100, and higher the worse the season goes.
    int condition() const { return condition_; }
    void setCondition(int wins, int losses);

private:
    std::optional<std::size_t> slotOf(PlayerId id) const;

    RosterRecord record_;
    std::map<PlayerId, PlayerRecord> players_;
    int condition_ = 0;
    bool changed_ = false;
};

} // namespace league
