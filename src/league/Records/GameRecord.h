#pragma once

/// One game on its way through a shell: composed or read, changed, and written once.

#include "league/Records/GameFile.h"

namespace league {

/// A `team` is VisitingSide or HomeSide.
class GameRecord {
public:
    /// Every game that this module writes from now on gets this seed; with 0, each draws its own.
    static void setSeedOption(std::uint16_t seed);

    GameRecordData& data() { return data_; }
    const GameRecordData& data() const { return data_; }
    TeamBlock& block(int team) { return data_.teams.at(static_cast<std::size_t>(team)); }
    const TeamBlock& block(int team) const { return data_.teams.at(static_cast<std::size_t>(team)); }

    /// Games count from 1. The difficulty is not read. A league game without its date fails.
    bool read(int number, std::string_view path);
    bool readGameIn(int number) { return read(number, GameFileName(GameFile::In)); }

    /// Appends the game with a new key and seed, after which the record holds no game. When it fails, the file and
    /// the record are as they were.
    [[nodiscard]] bool write(std::string_view path);
    [[nodiscard]] bool appendTo(GameFile file) { return write(GameFileName(file)); }

    void setRoster(int team, const TeamBlock::Roster& ids) { block(team).roster = ids; }
    void setBattingOrder(int team, const BattingOrder& ids) { block(team).battingOrder = ids; }
    void setFielders(int team, const Alignment& ids) { block(team).fielders = ids; }
    void setStarter(int team, PlayerId id) { block(team).starter = id; }
    /// In the batting order and the field.
    void replacePlayer(int team, PlayerId newId, PlayerId oldId);

    const TeamBlock::Roster& getRoster(int team) const { return block(team).roster; }
    const BattingOrder& getBattingOrder(int team) const { return block(team).battingOrder; }
    const Alignment& getFielders(int team) const { return block(team).fielders; }
    PlayerId getStarter(int team) const { return block(team).starter; }
    const PitchingStaff::Rotation& getRotation(int team) const { return block(team).staff.rotation; }
    const PitchingStaff::Pair& getSpotStarters(int team) const { return block(team).staff.longRelievers; }
    PlayerId playerAtPosition(int team, FieldPosition position) const;

    struct Batter {
        PlayerId id;
        FieldPosition position; ///< Bench when he has none.
    };
    Batter batterAt(int team, std::size_t slot) const;

    Controller controller(int team) const { return block(team).controller; }
    int teamNumber(int team) const { return block(team).number; }
    bool isComputerManaged(int team) const { return block(team).control.computerManaged; }
    bool usesDesignatedHitter(int team) const { return block(team).options.designatedHitter; }
    const std::string& associationName(int team) const { return block(team).association; }
    GameType gameType() const { return data_.type; }
    SeasonPhase seasonPhase() const { return data_.phase; }
    engine::DayNumber date() const { return data_.date.day; }

    /// As much of the association's two records as the game carries, for a team that is known only from here.
    TeamRecord getTeamRecord(int team) const;
    RosterRecord getRosterRecord(int team) const;

private:
    GameRecordData data_;
};

} // namespace league
