/// The settings that the game comes with.

#include "content/common/Build.h"

using namespace content;

int main(int argc, char** argv)
{
    return Build::run("settings", argc, argv, [](Build& build) {
        build.writeData("STANDARD.JOY", platform::bytesOf(build.readSource("settings/STANDARD.JOY")));
    });
}
