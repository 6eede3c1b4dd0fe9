/*
 * Writes one association into a superfile of many tables. The writer creates the file and its
 * structure tables, then goes down from the association through leagues and divisions to the
 * teams, and each level hands its number back for the record above it. The schedule, an empty list
 * of transactions and the postseason follow as tables of their own. Every table is given the one
 * scrambler built from the keys in the file's header, and finish() has to come last.
 */
#include "content/league/AssociationFile.h"

#include "content/league/Values.h"

namespace content {
namespace {

using namespace league;

/// Quick play starts with the 18th team at home.
constexpr std::size_t FewestTeams = 18;

/// The game lights a dye by up to 130 percent, and cuts each component at this first. A brighter colour is dimmed
/// whole, so that it keeps its hue.
constexpr int BrightestDye = 48;

// A negative result fails the requirement; 0 and above pass.
void requireDone(int result)
{
    require(result >= 0, "an association file that can be written");
}

UniformDyes dyesOf(const UniformColours& uniform)
{
    UniformDyes dyes{};
    for (std::size_t part = 0; part < dyes.size(); ++part) {
        // A part whose components are all 192 or less is divided by 4, so 100 becomes 25. Above
        // that the brightest component is itself the divisor: 255 and 128 become 48 and 24. No
        // result passes 48, so it fits a signed byte.
        const int scale = std::max<int>(std::ranges::max(uniform[part]), BrightestDye * 4);
        std::ranges::transform(uniform[part], dyes[part].begin(), [&](int component) {
            return static_cast<std::int8_t>(component * BrightestDye / scale);
        });
    }
    return dyes;
}

// Reads only the numbers of the league and the division. Those must be set before the call, while
// the lists in both records may still be incomplete.
TeamRecord teamRecord(const TeamRow& row, const LeagueRecord& league, const DivisionRecord& division)
{
    TeamRecord team;
    team.number = static_cast<std::uint8_t>(row.number);
    team.associationNumber = AssociationRecord::OnlyKey;
    team.leagueNumber = league.number;
    team.divisionNumber = division.number;
    team.control.computerManaged = true;
    team.name = row.city;
    team.nickname = row.name;
    team.manager = row.manager;
    team.shortName = row.abbreviation;
    team.stadium = {row.park.name, row.park.file, row.park.turf};
    team.city = static_cast<std::uint8_t>(row.cityNumber);
    team.colours.sets = {dyesOf(row.homeUniform), dyesOf(row.roadUniform)};
    return team;
}

class AssociationWriter {
public:
    // Members are initialised in the order of their declarations, so path_ has to stay above
    // number_, which is made from it.
    AssociationWriter(std::string path, const TeamTable& table, const std::vector<Team>& teams)
        : path_(std::move(path)), table_(table), teams_(teams), number_(CTree::createSuperFile(path_))
    {
        SuperFileHeader header;
        engine::RecordScrambler::drawKeys(header.key1, header.key2);
        // The scrambler and the header must hold the same pair of keys. The tables come after this
        // because create() hands each of them the finished scrambler.
        scrambler_.build(header.key1, header.key2);
        requireDone(CTree::writeHeader(number_, encode(header)));
        for (LeagueTable* member : structure_.all())
            create(*member);
    }

    void writeAssociation(engine::DayNumber openingDay)
    {
        AssociationRecord association{.injuries = true,
                                      .fatigue = true,
                                      .startDate = openingDay,
                                      .currentDate = openingDay,
                                      .name = table_.name,
                                      .trophy = table_.trophy};
        const auto leagues = teamsByDivision(table_);
        require(leagues.size() <= association.leagues.size(), "at most three leagues");
        // The leagues go before the association's own record, which holds the numbers that
        // writeLeague() returns.
        for (std::size_t i = 0; i < leagues.size(); ++i)
            association.leagues[i] = writeLeague(i, leagues[i]);
        writeMember<ATable>(std::array{association});
    }

    // Creates a table, fills it and closes it in one go. Without records it still leaves an empty
    // table in the file, which is how the transactions are written.
    template <class Table>
    void writeMember(const auto& records)
    {
        Table member;
        create(member);
        for (const auto& record : records)
            requireDone(member.write(record));
        requireDone(member.close());
    }

    void finish() const { requireDone(CTree::closeFile(number_)); }

private:
    void create(LeagueTable& member)
    {
        member.setScrambler(scrambler_);
        requireDone(member.createMember(path_));
    }

    std::uint8_t writeLeague(std::size_t index, const std::vector<DivisionTeams>& divisions)
    {
        LeagueRecord league{.number = static_cast<std::uint8_t>(index + 1),
                            .name = table_.leagues[index].name,
                            .shortName = table_.leagues[index].abbreviation};
        require(divisions.size() <= league.divisions.size(), "at most three divisions in a league, each in one piece");
        for (std::size_t i = 0; i < divisions.size(); ++i)
            league.divisions[i] = writeDivision(league, divisions[i]);
        // Has to follow the loop, which fills in the divisions' numbers.
        requireDone(structure_.leagues.write(league));
        return league.number;
    }

    std::uint8_t writeDivision(const LeagueRecord& league, const DivisionTeams& numbers)
    {
        // The count runs on through the leagues: with two leagues of three divisions, the second
        // league's are 4, 5 and 6. Team numbers start at 1 and the vectors at 0, hence the
        // subtraction. The name is taken from the first team, so the list must not be empty.
        DivisionRecord division{.number = ++divisionCount_, .name = table_.teams[numbers.front() - 1U].division};
        require(numbers.size() <= division.teams.size(), "at most ten teams in a division");
        std::ranges::copy(numbers, division.teams.begin());
        for (const std::uint8_t number : numbers) {
            requireDone(structure_.teams.write(teamRecord(table_.teams[number - 1U], league, division)));
            requireDone(structure_.standings.write({.teamNumber = number}));
            requireDone(structure_.rosters.write(teams_[number - 1U].roster().record()));
        }
        requireDone(structure_.divisions.write(division));
        return division.number;
    }

    CTree database_;
    std::string path_;
    // The table and the teams are held by reference and must outlive the writer.
    const TeamTable& table_;
    const std::vector<Team>& teams_;
    int number_;
    engine::RecordScrambler scrambler_;
    StructureTables structure_;
    std::uint8_t divisionCount_ = 0;
};

} // namespace

void buildAssociationFile(Build& build, const TeamTable& table, const std::vector<Team>& teams, const Season& season)
{
    // Checked before the writer creates the file.
    require(teams.size() >= FewestTeams && teams.size() <= MaxTeams, "18 to 48 teams");
    AssociationWriter writer(product(build, SuperFilePath(table.file)), table, teams);
    writer.writeAssociation(season.openingDay);
    writer.writeMember<STable>(season.games);
    writer.writeMember<TrTable>(std::vector<TransactionRecord>{});
    writer.writeMember<PoTable>(std::array{PostseasonRecord{}});
    writer.finish();
}

} // namespace content
