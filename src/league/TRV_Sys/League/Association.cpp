/*
 * Opens a league database and holds its record, leagues and teams in memory, with lists of
 * pointers for reaching divisions and teams in order. Opening releases the previous database,
 * builds the scrambler from the superfile's header, reads the association record and then loads as
 * much structure as the mode asks for. The player file, statistics and schedule are opened on
 * request from the stored folder and name. The pointers handed out last until the next open or
 * release.
 */
#include "league/TRV_Sys/League/Association.h"

#include <utility>

namespace league {

int Association::open(std::string_view folder, std::string_view name, Mode mode)
{
    // Either may be a view of what the release clears.
    std::string newFolder(folder);
    // "abc.def" becomes "abc"; without a point, the name is cut only at BaseNameSize - 1.
    std::string newName(name.substr(0, std::min(name.find('.'), BaseNameSize - 1)));
    release();
    folder_ = std::move(newFolder);
    baseName_ = std::move(newName);

    const int result = load(mode);
    if (result != 0)
        release();
    else if (mode != Mode::Whole)
        closeSuperFile();
    return result;
}

int Association::load(Mode mode)
{
    // The order matters: the header is read through the open superfile, and its keys must be in
    // the scrambler before the tables use it.
    superFile_ = CTree::OpenSuperFile(superFilePath());
    ATable table;
    if (superFile_ < 0 || !readScrambler() || table.openMember(superFilePath()) < 0)
        return Failure;
    table.setScrambler(scrambler_);
    const int result = table.read(AssociationRecord::OnlyKey, record_);
    if (result != 0 || mode == Mode::RecordOnly)
        return result;

    StructureTables tables;
    if (!tables.open(superFilePath(), scrambler_))
        return Failure;
    return mode == Mode::Whole ? loadLeagues(tables) : loadTeams(tables);
}

bool Association::readScrambler()
{
    Bytes request = encode(SuperFileHeader{});
    // The request buffer also receives the answer, which is decoded from it below.
    if (CTree::ordinal22(superFile_, request) != 0)
        return false;
    const SuperFileHeader header = decode<SuperFileHeader>(request).value();
    scrambler_.build(header.key1, header.key2);
    return header.protection == SuperFileHeader::Scrambled;
}

int Association::loadTeams(StructureTables& tables)
{
    for (std::uint8_t number = 1; number <= MaxTeams; ++number) {
        Team team;
        // The first number that does not load ends the list: if 1 to 3 load and 4 does not, there
        // are three teams and the result is still 0.
        if (team.load(number, tables.teams, &tables.standings, tables.rosters) != 0)
            break;
        teamsWithoutLeague_.push_back(std::move(team));
    }
    // Pointers are taken only once the vector has stopped growing, since push_back may move the
    // teams.
    for (Team& team : teamsWithoutLeague_)
        teams_.push_back(&team);
    return 0;
}

int Association::loadLeagues(StructureTables& tables)
{
    const int result =
        LoadEach(record_.leagues, [&](std::uint8_t number) { return leagues_.emplace_back().load(number, tables); });
    // As in loadTeams, the pointers wait until all leagues are in place, because emplace_back may
    // move earlier ones.
    for (League& league : leagues_) {
        for (Division& division : league.divisions) {
            divisions_.push_back(&division);
            for (Team& team : division.teams)
                teams_.push_back(&team);
        }
    }
    return teams_.size() > MaxTeams ? Failure : result;
}

void Association::release()
{
    // The pointer lists go before the leagues and teams they point into.
    teams_.clear();
    divisions_.clear();
    leagues_.clear();
    teamsWithoutLeague_.clear();
    schedule_.reset();
    resultTables_.reset();
    closeStats();
    closePlayerFile();
    closeSuperFile();
    record_ = {};
    changed_ = false;
    folder_.clear();
    baseName_.clear();
}

void Association::closeSuperFile()
{
    if (superFile_ >= 0)
        CTree::closeFile(superFile_);
    // Marks it closed, so that a later release does not close the same number again.
    superFile_ = Failure;
}

AssociationRecord& Association::edit()
{
    changed_ = true;
    return record_;
}

Team* Association::teamAt(int index) const
{
    // With 12 teams, 1 gives teams_[0] and 12 gives teams_[11], while 0 and 13 give none.
    return index >= 1 && index <= std::ssize(teams_) ? teams_[static_cast<std::size_t>(index - 1)] : nullptr;
}

bool Association::copyTeamTo(int index, Team& team) const
{
    const Team* ours = teamAt(index);
    if (ours)
        team.assign(*ours);
    return ours != nullptr;
}

Team* Association::teamNumbered(int number) const
{
    const auto team = std::ranges::find(teams_, number, &Team::number);
    return team == teams_.end() ? nullptr : *team;
}

bool Association::openPlayerFile()
{
    // False has two meanings, already open and failed to open; in both the caller has nothing to
    // close.
    return !playerFile_.isOpen() && playerFile_.openExisting(PlayerFilePath(baseName_, folder_));
}

std::optional<PlayerRecord> Association::loadPlayer(int number)
{
    const bool openedHere = openPlayerFile();
    const std::optional<PlayerRecordData> data = playerFile_.read(number);
    if (openedHere)
        closePlayerFile();
    return data ? std::optional<PlayerRecord>(*data) : std::nullopt;
}

bool Association::loadTeamPlayers(Team& team)
{
    const bool openedHere = openPlayerFile();
    const bool loaded = team.roster().loadPlayers(playerFile_);
    if (openedHere)
        closePlayerFile();
    return loaded;
}

StatSuperFileHandle& Association::openStats(std::string_view folder)
{
    if (!statistics_)
        statistics_.emplace();
    // Opening closes the members of the previous superfile, even when the path is the same, so a
    // caller has to open its members again after each call.
    statistics_->open(StatisticsPath(baseName_, folder));
    return *statistics_;
}

ScheduleFile& Association::schedule()
{
    if (!schedule_)
        schedule_.emplace();
    schedule_->open(superFilePath());
    return *schedule_;
}

} // namespace league
