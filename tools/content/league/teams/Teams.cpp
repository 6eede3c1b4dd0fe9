/*
 * Reads league/teams.toml into a table of the association, its leagues and its teams, each with
 * its colours, uniforms and park. Every team is tied to a row of cities.toml by name, which gives
 * the park its altitude and the team its city number. Each row is checked while it is read, first
 * by itself and then against the teams before it, so a failure points at the offending row.
 */
#include "content/league/teams/Teams.h"

#include "content/common/Build.h"
#include "content/common/Toml.h"

#include <fmt/format.h>

namespace content {
namespace {

std::string shortText(const Toml& value, std::size_t most)
{
    // The limit counts bytes, not letters, so an accented letter in UTF-8 takes more than one.
    // Empty text fails as well.
    std::string text = value.text();
    value.expect(!text.empty() && text.size() <= most, fmt::format("a text of 1 to {} characters", most));
    return text;
}

TeamColour readColour(const Toml& value)
{
    const std::string text = value.text();
    // This has to come before the conversion below, which would throw on other text or read too
    // few digits. Only lowercase digits pass: "#1F3F94" fails.
    value.expect(text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdef", 1) == text.npos,
                 "a colour such as \"#1f3f94\"");
    // Takes two hexadecimal digits from the given position: "#1f3f94" gives 31, 63 and 148 from
    // positions 1, 3 and 5.
    const auto component = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    return {component(1), component(3), component(5)};
}

UniformColours readUniform(const Toml& uniform, const Toml& colours)
{
    // A part may name one of the team's own colours, such as "primary", or give a colour outright.
    // The team's names are tried first, so one uniform description serves all teams in their own
    // colours.
    const auto dye = [&](std::string_view part) {
        const std::string name = uniform[part].text();
        return readColour(colours.has(name) ? colours[name] : uniform[part]);
    };
    return {dye("cap"), dye("jersey"), dye("trousers"), dye("sleeves"), dye("trim")};
}

std::size_t indexOfName(const std::vector<Toml>& rows, const Toml& name, std::string_view expectation)
{
    // The first row of that name wins. The function relies on fail not returning, so a caller can
    // use the index without a check.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]["name"].text() == name.text())
            return i;
    name.fail(expectation);
}

ParkRow readPark(const Toml& park, const Toml& city)
{
    park.allowOnly({"file", "name", "surface", "roof"});
    return {.file = shortText(park["file"], 8),
            .name = shortText(park["name"], 31),
            .turf = park["surface"].choice({"grass", "turf"}) == 1,
            .roof = park["roof"].boolean(),
            .altitude = city["altitude"].integer(0, 15000)};
}

TeamRow readTeam(const Toml& row, const Toml& source, const std::vector<Toml>& cities)
{
    row.allowOnly({"city", "name", "abbreviation", "league", "division", "manager", "colours", "park"});
    // One search serves both uses: the index picks the city's row for the park, and plus 1 it is
    // the city's number, as the weather file lists the cities in the same order.
    const std::size_t city = indexOfName(cities, row["city"], "a city of cities.toml");
    return {.city = shortText(row["city"], 16),
            .cityNumber = static_cast<int>(city) + 1,
            .name = shortText(row["name"], 16),
            .abbreviation = shortText(row["abbreviation"], 4),
            .league = indexOfName(source["league"].items(), row["league"], "one of the leagues above"),
            .division = shortText(row["division"], 16),
            .manager = shortText(row["manager"], 16),
            .primary = readColour(row["colours"]["primary"]),
            .secondary = readColour(row["colours"]["secondary"]),
            .homeUniform = readUniform(source["uniform"]["home"], row["colours"]),
            .roadUniform = readUniform(source["uniform"]["road"], row["colours"]),
            .park = readPark(row["park"], cities[city])};
}

} // namespace

TeamTable loadTeams(Build& build)
{
    // Leagues are read before the teams, and a team's league is an index into that same list, so
    // the order of the league rows must be kept in the table.
    const Toml source = Toml::load(build, "league/teams.toml");
    const std::vector<Toml> cities = Toml::load(build, "league/cities.toml")["city"].items();

    const Toml association = source["association"];
    TeamTable table{.file = shortText(association["file"], 8),
                    .name = shortText(association["name"], 32),
                    .trophy = shortText(association["trophy"], 32)};
    for (const Toml& row : source["league"].items())
        table.leagues.push_back(
            {shortText(row["name"], 32), shortText(row["abbreviation"], 4), row["designated-hitter"].boolean()});

    for (const Toml& row : source["team"].items()) {
        TeamRow team = readTeam(row, source, cities);
        // Comparing with the earlier teams alone is enough to cover each pair once. Parks must
        // differ in both file and name, since the file names their output.
        for (const TeamRow& earlier : table.teams) {
            row.expect(earlier.abbreviation != team.abbreviation, "an abbreviation of its own");
            row.expect(earlier.park.file != team.park.file && earlier.park.name != team.park.name, "a park of its own");
        }
        // Numbers follow the order of the rows, so moving a row renumbers the teams after it and
        // changes the seed of their parks.
        team.number = static_cast<int>(table.teams.size()) + 1;
        table.teams.push_back(std::move(team));
    }
    return table;
}

} // namespace content
