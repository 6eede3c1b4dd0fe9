/// The gallery as a program of its own, under a real X server.

#include "platform/Files.h"
#include "platform/Geometry.h"
#include "platform/System.h"
#include "support/Home.h"
#include "support/XServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace {

using platform::Size;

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
                                         support::xvfbRun("1400x1000x24"));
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
                                         support::xvfbRun("1400x1000x24"));
    EXPECT_EQ(printed, "1400x768\nno error\n");
}

/// The largest difference between two pictures of a display taken by xwd, in any colour of any pixel.
int largestDifference(Size display, const std::string& one, const std::string& other)
{
    // The pixels, four bytes each, end the file.
    const auto bytes = static_cast<std::size_t>(display.width) * static_cast<std::size_t>(display.height) * 4;
    const std::string first = support::readText(one);
    const std::string second = support::readText(other);
    if (first.size() < bytes || second.size() < bytes)
        return 256;
    int largest = 0;
    for (std::size_t at = 0; at < bytes; ++at)
        largest = std::max(largest, std::abs(static_cast<unsigned char>(first[first.size() - bytes + at]) -
                                             static_cast<unsigned char>(second[second.size() - bytes + at])));
    return largest;
}

TEST(Display, WithoutAGraphicsCardTheScreenGoesThroughTheWindowsOwnSurface)
{
    // Xvfb has only the GL that the processor draws. A player may name the renderer that he wants.
    EXPECT_EQ(
        outputOf(R"(for driver in '' opengl software; do SDL_RENDER_DRIVER=$driver "${gallery%/*}/host-window"; done)",
                 support::xvfbRun("1400x1000x24")),
        "surface\nrenderer\nsurface\n");
}

/// On the window's surface the picture is the renderer's: the same at a whole factor, and smoothed alike otherwise.
TEST(Display, TheScreenLooksTheSameThroughTheRendererAndTheSurface)
{
    const struct {
        Size display;
        int largestDifference;
    } cases[] = {{{1024, 808}, 0}, {{2048, 1576}, 0}, {{1400, 1000}, 4}};
    for (const auto& [display, difference] : cases) {
        outputOf(R"(
            for driver in opengl software; do
                SDL_RENDER_DRIVER=$driver timeout 100 "$gallery" >said &
                until grep -qs ready said; do sleep 0.1; done
                window=$(xdotool search --sync --onlyvisible --name 'Control gallery')
                sleep 2
                xwd -root -silent >$driver.xwd
                xdotool windowfocus --sync $window
                xdotool key Escape
                wait
                rm said
            done)",
                 support::xvfbRun(fmt::format("{}x{}x24", display.width, display.height)));
        EXPECT_LE(largestDifference(display, "opengl.xwd", "software.xwd"), difference)
            << display.width << "x" << display.height;
    }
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
