#pragma once

/// A player of the league model, and what a manager thinks him worth.

#include "league/Records/PlayerRecordData.h"

namespace league {

class PlayerFile;

/// Lets "ply1.txt", if there is one, replace the weights with which players are valued at each position.
void LeagueModelInit();
/// Back to the weights that the game is made with.
void LeagueModelExit();

class PlayerRecord {
public:
    PlayerRecord() = default;
    /// A rating that is above its potential is lowered to it.
    explicit PlayerRecord(PlayerRecordData data);

    /// Number 0 clears the record.
    bool load(int number, PlayerFile& file);
    /// If he has changed. A rating above its potential is a fault of ours: it is reported, and lowered.
    bool save(PlayerFile& file);

    const PlayerRecordData& data() const { return data_; }
    /// Marks him changed if that differs from what he has.
    void assign(const PlayerRecordData& data);
    bool changed() const { return changed_; }

    PlayerId id() const { return data_.id; }
    FieldPosition primaryPosition() const { return data_.primaryPosition; }
    bool isPitcher() const { return primaryPosition() == FieldPosition::Pitcher; }
    Hand bats() const { return data_.bats; }
    Hand throws() const { return data_.throws; }
    bool isInjured() const { return data_.injury.severity >= PlayerInjury::Disabling; }
    const Ratings& potentialRatings() const { return data_.potential; }
    const Ratings& currentRatings() const { return data_.current; }
    int workload() const { return data_.workload; }
    int restDays() const { return data_.restDays; }
    int freshness() const { return data_.freshness; }

    /// The games that he must have played at a position to count as able to: an eighth of all.
    int eligibilityThreshold() const;
    PerPosition<bool> eligiblePositions() const;
    /// His primary one when he is eligible nowhere else.
    FieldPosition bestOtherPosition() const;

    /// The hand is that of the pitcher whom he faces.
    int battingValue(Hand hand) const;
    /// Below zero for some who have never played there.
    int valueAtPosition(Hand hand, FieldPosition position, int percent = 100) const;
    /// What the top of the order needs, and what its heart needs.
    int contactSpeedValue(Hand hand) const;
    int contactPowerValue(Hand hand) const;

private:
    int against(Hand hand, int rating) const;
    int hittingValue(Hand hand, FieldPosition position) const;
    int fieldingValue(FieldPosition position) const;
    int pitchingValue() const;

    PlayerRecordData data_;
    bool changed_ = false;
};

enum class NameOrder { LastFirst, FirstLast };

/// "Mercer, Abel" or "Abel Mercer".
std::string FormatPlayerName(const PlayerRecord& player, NameOrder order);

} // namespace league
