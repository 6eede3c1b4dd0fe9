/// The gallery as a program of its own, under a real X server.

#include "platform/Files.h"
#include "platform/System.h"
#include "support/Home.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// Runs a shell script in the home folder, with the program in $gallery, and gives all that it prints.
std::string outputOf(std::string_view script, std::string_view launcher = {})
{
    support::writeText("drive.sh", script);
    // The graphics drivers keep memory to the end of the process.
    const std::string command = fmt::format(
        "cd '{}' && gallery='{}/../tests/control-gallery' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD {} timeout 120 bash drive.sh "
        ">printed 2>&1",
        support::homePath(), platform::files::binaryFolder(), launcher);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return support::readText("printed");
}

TEST(Display, TheGalleryAnswersToRealKeysAndARealMouse)
{
    // On this display the host window is 1280 by 960, so the screen is scaled by 5/4.
    const std::string printed = outputOf(R"(
        timeout 100 "$gallery" >said &
        until grep -qs ready said; do sleep 0.1; done
        window=$(xdotool search --sync --onlyvisible --name 'Control gallery')
        pointAt() { xdotool mousemove --window $window $(awk -v id=$1 '$1 == id { print int($2 * 5 / 4), int($3 * 5 / 4) }' said); }
        xdotool windowfocus --sync $window
        pointAt 100
        xdotool type 'Game 7/b'
        xdotool key BackSpace Tab Down alt+t alt+i End
        for id in 105 109 112; do pointAt $id; xdotool click 1; done
        pointAt 101
        xdotool click 5
        xdotool key alt+l End Return
        wait
        tail -n 1 said)",
                                         "xvfb-run -a -s '-screen 0 1400x1000x24'");
    EXPECT_EQ(
        printed,
        "Game 7/, Quarry Grounds, turf true, hitter true, errors true, innings 9, crowd 5, player 512, balls 1\n");
}

TEST(Display, AWindowMadeWiderThanXCanDrawIsSizedBackToTheDisplay)
{
    const std::string printed = outputOf(R"(
        timeout 100 "$gallery" >said 2>&1 &
        until grep -qs ready said; do sleep 0.1; done
        window=$(xdotool search --sync --onlyvisible --name 'Control gallery')
        xdotool windowsize $window 40000 768
        sleep 2
        xdotool getwindowgeometry $window | awk '/Geometry/ { print $2 }'
        xdotool windowfocus --sync $window
        xdotool key Escape
        wait
        grep -q 'X Error' said || echo 'no error')",
                                         "xvfb-run -a -s '-screen 0 1400x1000x24'");
    EXPECT_EQ(printed, "1400x768\nno error\n");
}

TEST(Display, WithoutOneTheProgramSaysSoInOneLine)
{
    EXPECT_EQ(outputOf(R"("$gallery"; echo $?)"), "there is no display to open a window on\n1\n");
}

TEST(Display, ASecondCopyGivesWayToTheFirst)
{
    EXPECT_FALSE(platform::activateOtherCopy());
    EXPECT_EQ(outputOf(R"("$gallery"; echo $?)"), "already running\n2\n");
}

} // namespace
