/// The tables that the game's rules read.

#include "content/common/Build.h"
#include "content/rules/DefenceLogic.h"
#include "content/rules/Injuries.h"

int main(int argc, char** argv)
{
    return content::Build::run("rules", argc, argv, [](content::Build& build) {
        content::buildDefenceLogic(build);
        content::buildInjuries(build);
    });
}
