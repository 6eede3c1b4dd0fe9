/// The program itself, started as a player starts it: from a terminal, or from a desktop's menu with none.

#include "launcher/Launcher.h"
#include "platform/Files.h"
#include "support/Home.h"
#include "support/XServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace {

/// Runs a shell script in the home folder, with the program in $program, and gives all that it prints.
std::string outputOf(std::string_view script, std::string_view display = {})
{
    support::writeText("start.sh", script);
    // The display variables are removed so that the program cannot open a window on the desktop of
    // whoever runs the tests. A display command, if given, goes in front of timeout and supplies
    // its own. A script that hangs is stopped after 120 seconds, which makes the status nonzero
    // and fails the check below.
    const std::string command =
        fmt::format("cd '{}' && program='{}/Zizodevu' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD {} timeout 120 bash "
                    "start.sh >printed 2>&1",
                    support::homePath(), platform::files::binaryFolder(), display);
    // This is the status of the script's last command, not the program's; scripts print the
    // program's own with echo.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return support::readText("printed");
}

TEST(Program, ReadsItsCommandLine)
{
    // Arguments are matched exactly, case included, so "--HELP" and a bare "q" are unknown. Asking
    // for help does not stop the rest from being collected.
    const struct {
        std::vector<std::string> arguments;
        bool asksForHelp;
        std::vector<std::string> unknown;
    } cases[] = {
        {{}, false, {}},
        {{"-q", "/Q"}, false, {}},
        {{"-h"}, true, {}},
        {{"-x", "--help", "q"}, true, {"-x", "q"}},
        {{"-quick", "--HELP", "-H"}, false, {"-quick", "--HELP", "-H"}},
    };
    for (const auto& [arguments, asksForHelp, unknown] : cases) {
        const launcher::CommandLine line = launcher::ReadCommandLine(arguments);
        EXPECT_EQ(line.asksForHelp, asksForHelp) << testing::PrintToString(arguments);
        EXPECT_EQ(line.unknown, unknown) << testing::PrintToString(arguments);
    }
}

TEST(Program, PrintsItsUsageAndEnds)
{
    // The usage has to come out with no display at all, and the 0 after it is the program's exit
    // code.
    for (const char* help : {"--help", "-h"})
        EXPECT_EQ(outputOf(fmt::format(R"("$program" -q {}; echo $?)", help)), fmt::format("{}\n0\n", launcher::Usage));
}

TEST(Program, NamesWhatItDoesNotKnowBeforeStarting)
{
    // Without a display it gets no further than that.
    EXPECT_EQ(outputOf(R"("$program" -q --fast; echo $?)"),
              "Pennantry does not know the argument \"--fast\", and starts without it.\n"
              "Pennantry cannot start: there is no display to open a window on\n254\n");
}

TEST(Program, TellsInAWindowThatItsFolderCannotBeWritten)
{
    // A plain file cannot hold a folder, so $PWD/file/home can never be created, whatever rights
    // the tests run with.
    support::writeText("file", "");
    // The program runs in the background while xdotool looks for its box, up to 600 times with 0.1
    // seconds between; kill -0 ends the search early if the program is gone. Return closes the
    // box, and wait then fetches the exit code. A start without a box is noted in a file of its
    // own, so that a second start that succeeds still prints exactly the expected text.
    const std::string printed = outputOf(R"sh(
        # The box has no class, and its name is in UTF-8 alone, which a search by name passes over. A build with
        # the sanitizers on a busy machine can take most of a minute to show it, and there the display
        # may now and then turn a search away, which is only tried again. Once in a while, among many tests side by
        # side, X refuses the box itself and the program ends without it, saying why; it is then started once more.
        for start in 1 2; do
            PENNANTRY_HOME=$PWD/file/home "$program" 2>said &
            box=
            for try in $(seq 600); do
                for window in $(xdotool search --class '.*' 2>/dev/null); do
                    [ "$(xdotool getwindowname $window 2>/dev/null)" = Pennantry ] && box=$window
                done
                [ -n "$box" ] && break
                kill -0 $! 2>/dev/null || break
                sleep 0.1
            done
            if [ -n "$box" ]; then xdotool windowfocus --sync $box key Return; fi
            wait $!
            status=$?
            [ -n "$box" ] && break
            echo "start $start showed no box: $(tail -n 1 said)" >>unseen
        done
        [ -n "$box" ] || echo no box
        echo $status
        cut -d: -f1 said)sh",
                                         support::xvfbRun("1024x768x24"));
    const std::string unseen = platform::files::exists("unseen") ? support::readText("unseen") : "";
    EXPECT_EQ(printed, "254\nPennantry cannot start\n") << unseen;
    // The note is printed on success too, so a start that had to be repeated leaves a trace.
    std::cout << unseen;
}

} // namespace
