/// The default association with its players and their statistics, the weather, and the player generator's tables.
/// They are written with the game's own classes.

#include "content/common/Build.h"
#include "content/league/AssociationFile.h"
#include "content/league/GeneratorTables.h"
#include "content/league/LastSeason.h"
#include "content/league/Rosters.h"
#include "content/league/Schedule.h"
#include "content/league/Weather.h"
#include "platform/Files.h"

namespace {

void buildLeague(content::Build& build)
{
    using namespace content;

    // The game's classes find their files through the file layer.
    build.makeDataFolder(league::AssociationFolder);
    const std::string data = (build.buildFolder() / "data").string();
    platform::files::setDataFolder(data);
    platform::files::setProgramFolder(data);

    buildWeather(build);
    const league::PgdBlock generator = buildGeneratorTables(build);

    const TeamTable table = loadTeams(build);
    const Season season = planSeason(build, table);
    const std::vector<league::Team> teams = buildRosters(build, table, generator, season.openingDay);
    buildAssociationFile(build, table, teams, season);
    buildLastSeason(build, table, teams);
}

} // namespace

int main(int argc, char** argv)
{
    return content::Build::run("league", argc, argv, buildLeague);
}
