/// Filling a roster from the game's record and the league's files.

#include "engine/Math/Integer.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/random/Random.h"
#include "league/Records/Paths.h"
#include "league/Records/PlayerFile.h"
#include "league/Rowbase/Ctree/StatSuperFile.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/roster/RosterSource.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace ballpark {
namespace {

/// With less than this percentage of his allowance a reliever is short of rest.
constexpr int RestedPercent = 30;

/// In pitches. A cold day asks for more of them.
int drawWarmupNeed(StaffRole role, int temperature)
{
    constexpr int StartersNeed = 40;
    constexpr int OthersNeed = 20;
    constexpr int MildDay = 75;
    constexpr int DegreesPerPitch = 5;
    // Whole steps of five degrees count, cut toward 0: at 55 degrees a starter's 40 becomes 44 and
    // at 95 it becomes 36, while 71 to 79 change nothing. The random part comes on top.
    return (role == StaffRole::Starter ? StartersNeed : OthersNeed) - (temperature - MildDay) / DegreesPerPitch +
           theRandom.range(-5, 3);
}

/// False, after a report, when the file has no such player.
bool readEntry(RosterEntry& entry, int id, league::PlayerFile& file, const RosterSource& source)
{
    std::optional<league::PlayerRecordData> record = file.read(id);
    if (!record)
        return AssertionFailed(
            fmt::format("Invalid ID #{} on {} roster", id, source.side == HomeTeam ? "HOME" : "AWAY"));
    // A record with another id is reported but still used.
    if (record->id != id)
        AssertionFailed("Player ID does not match roster.");
    entry.readPlayer(*record, source);
    return true;
}

} // namespace

// Reads each player before his statistics and his place, because prepareEntry needs his position
// and pitch allowance. A reel of highlights stops once the side and the file names are known. The
// options come last, as neutral ratings have to replace those just read.
void TeamRoster::setUp(const RosterSource& source)
{
    *this = {};
    side_ = source.side;
    playerFileName_ = league::PlayerFilePath(source.association);
    statisticsFileName_ = league::StatisticsPath(source.association);
    if (source.isHighlights)
        return;
    // Fills ids_, which the loop below reads, and the lists of indexes that prepareEntry relies
    // on.
    takeLineup(source);

    league::PlayerFile players;
    players.openExisting(playerFileName_);
    league::StatSuperFileHandle statistics;
    statistics.open(statisticsFileName_);
    statistics.openTotals();
    for (int index = 0; index < Size; ++index) {
        RosterEntry& entry = entries_[index];
        // An id of 0 is an empty place. It keeps its default entry, as does one whose record
        // cannot be read.
        if (ids_[index] != 0 && readEntry(entry, ids_[index], players, source)) {
            entry.readStatistics(statistics);
            prepareEntry(index, source);
        }
    }
    statistics.closeTotals();
    applyOptions();
}

// Reads the players anew, but leaves their status and statistics alone. The options have to be
// applied again, since the fresh ratings replace any neutral ones.
void TeamRoster::reloadPlayers(const RosterSource& source)
{
    league::PlayerFile players;
    players.openExisting(league::PlayerFilePath(source.association));
    for (int index = 0; index < Size; ++index) {
        if (entries_[index].isPresent())
            readEntry(entries_[index], ids_[index], players, source);
    }
    applyOptions();
}

void TeamRoster::applyOptions()
{
    if (!gameHost().teamOption(side_, UseRatings))
        std::ranges::for_each(entries_, &RosterEntry::setNeutralRatings);
    // In batting practice the one batter stands in every place, the DH's too, and no rule takes him out of it.
    if (!gameHost().teamOption(side_, DhRule) && !gameHost().isBattingPractice())
        removeDH();
}

void TeamRoster::takeLineup(const RosterSource& source)
{
    const league::TeamBlock& team = source.team;
    // The ids go in first, because the lists below are turned into indexes by looking them up.
    std::ranges::copy(team.roster, ids_.begin());
    // Bytes above 127 become negative: 255 turns into -1.
    std::ranges::transform(team.uniformNumbers, uniformNumbers_.begin(),
                           [](std::uint8_t number) { return static_cast<std::int8_t>(number); });

    // Writes as many indexes as there are ids, without a check, so the array at `indexes` must
    // have room for them.
    const auto lookUp = [&](std::span<const league::PlayerId> ids, int* indexes) {
        std::ranges::transform(ids, indexes, [&](int id) { return indexOf(id); });
    };
    starter_ = positions_[PosP] = indexOf(team.starter);
    lookUp({team.fielders.begin(), team.fielders.end()}, &positions_[PosC]);
    lookUp(team.battingOrder, battingOrder_.data());
    lookUp(team.staff.rotation, rotation_.data());
    lookUp(team.staff.longRelievers, longRelievers_.data());
    lookUp(team.staff.middleRelievers, middleRelievers_.data());
    lookUp(team.staff.setupRelievers, setupRelievers_.data());
    lookUp(team.staff.closers, closers_.data());
}

void TeamRoster::prepareEntry(int index, const RosterSource& source)
{
    RosterEntry& entry = entries_[index];
    PlayerStatus& status = entry.status;
    entry.player.buildNumberTables(uniformNumbers_[index]);
    status.staffRole = staffRoleOf(index, source.isExhibition);
    status.warmupNeeded = drawWarmupNeed(status.staffRole, source.temperature);

    status.position = placeOf(index);
    if (status.position != NoPosition) {
        status.role = GameRole::Playing;
        // Those in the lineup begin with their warm-up complete; the others keep 0 and are counted
        // as reserves.
        status.warmupDone = status.warmupNeeded;
    } else {
        status.role = entry.reserveRole();
        countReserve(entry, 1);
    }
    updateCondition(index);
}

StaffRole TeamRoster::staffRoleOf(int index, bool isExhibition) const
{
    using enum StaffRole;
    const RosterEntry& entry = entries_[index];
    if (!entry.player.isPitcher())
        return PositionPlayer;

    const auto isIn = [&](std::span<const int> list) { return std::ranges::find(list, index) != list.end(); };
    const bool isStarter = !isExhibition && isIn(rotation_);
    // With an endurance of 49 the full allowance is 100, so 29 pitches is short of rest and 30 is
    // not. Anyone who counts as a starter is exempt.
    const bool isShortOfRest =
        !isStarter && entry.player.pitchAllowance < PercentOf(entry.fullAllowance(), RestedPercent);
    // Short of rest, he loses any role but middle relief.
    if (isShortOfRest)
        return isIn(middleRelievers_) ? MiddleRelieverShortOfRest : UnassignedShortOfRest;

    // The first list that has him wins, so a rotation pitcher who is also a closer counts as
    // Closer. In an exhibition nobody becomes Starter.
    if (isIn(closers_))
        return Closer;
    if (isIn(setupRelievers_))
        return SetupReliever;
    if (isIn(longRelievers_))
        return LongReliever;
    if (isIn(middleRelievers_))
        return MiddleReliever;
    return isStarter ? Starter : Unassigned;
}

} // namespace ballpark
