/// The ballparks, one for each team, and what they share: skies, grounds and cameras. `only` names one park's file, or
/// "shared".

#include "content/common/Build.h"
#include "content/parks/files/CameraPresets.h"
#include "content/parks/files/ParkFiles.h"
#include "content/parks/painting/Grounds.h"

namespace content {
namespace {

using namespace ballpark;

/// Quick play's preview takes the fourth park of its list to be mown in circles, and all others in lines.
Surface surfaceOf(const ParkRow& park, const TeamTable& league)
{
    if (park.turf)
        return Surface::Turf;
    const auto listedBefore = [&](const TeamRow& team) { return team.park.file + '.' < park.file + '.'; };
    return std::ranges::count_if(league.teams, listedBefore) == 3 ? Surface::Circles : Surface::Lines;
}

void makeParks(Build& build)
{
    const auto wanted = [&](std::string_view name) { return build.only().empty() || build.only() == name; };
    const Sky skies[] = {{build, SkyLook::Clear}, {build, SkyLook::PartlyCloudy}, {build, SkyLook::Overcast}};
    if (wanted("shared")) {
        build.item("shared", [&] {
            for (const Sky& sky : skies)
                writeSky(build, sky);
            writeGrounds(build);
            writeCameraPresets(build);
        });
    }

    const TeamTable league = loadTeams(build);
    parallelFor(league.teams.size(), [&](std::size_t number) {
        if (const TeamRow& team = league.teams[number]; wanted(team.park.file)) {
            build.item(team.park.file,
                       [&] { writeParkFiles(build, Park(build, team, league), surfaceOf(team.park, league), skies); });
        }
    });
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("parks", argc, argv, content::makeParks);
}
