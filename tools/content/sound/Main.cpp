/// Everything that the game and its shells play. Run by hand, it can make only the "bank" or only the "pieces".

#include "content/common/Build.h"
#include "content/sound/Band.h"
#include "content/sound/Bank.h"
#include "content/sound/Pieces.h"

int main(int argc, char** argv)
{
    return content::Build::run("sound", argc, argv, [](content::Build& build) {
        content::tuneUp();
        if (build.only() != "pieces")
            content::buildBank(build);
        if (build.only() != "bank")
            content::buildPieces(build);
    });
}
