/*
 * Plays one plan through the launcher in a forked child and hands back what became of it. sit()
 * places a Sitting in memory that both processes share, and the child fills it in while a scripted
 * player answers whatever window is up. Each planned way out goes through leave(), which records
 * the end and the boxes and then exits the child. The parent waits for that exit before it copies
 * the report.
 */
#include "journeys/mishaps/Sitting.h"

#include "launcher/Launcher.h"
#include "platform/headless/Script.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mishaps {
namespace {

using namespace platform;
using headless::Script;
using End = Sitting::End;

constexpr int LongestSittingMs = 30 * 60 * 1000;
constexpr int MostBoxes = 20;
constexpr int ArcadePitches = 4;

void note(Sitting& sitting, const std::string& text)
{
    // The size left is counted from the terminator already in the log, less one byte for the new
    // one, so a text that does not fit is cut at the end of the array.
    std::strncat(sitting.log, (text + '\n').c_str(), sizeof sitting.log - std::strlen(sitting.log) - 1);
}

int countWarnings()
{
    return static_cast<int>(std::ranges::count_if(
        headless::boxesShown(), [](const BoxSpec& box) { return box.text.find("DUGOUT.DLL") == std::string::npos; }));
}

class Player {
public:
    Player(const Plan& plan, Sitting& sitting, Script& script) : plan_(plan), sitting_(sitting), script_(script) {}

    End play()
    {
        // He acts before any time passes, then lets the program run 200 ms between looks.
        for (;; script_.runFor(200)) {
            if (const std::optional<End> end = act())
                return *end;
        }
    }

private:
    std::optional<End> act()
    {
        if (Script::findWindow("There is a game in progress.")) {
            // It comes back when the game could not be finished.
            if (std::exchange(sitting_.wasOfferedGame, true))
                return End::OfferedGameAgain;
            script_.click("Play / Watch");
        } else if (Script::findWindow("Welcome To Zizodevu")) {
            // The exchange comes first, so the dialog counts as seen even when there is no button
            // to press.
            if (std::exchange(hasStarted_, true) || plan_.startButton.empty())
                return End::InStartDialog;
            script_.click(plan_.startButton);
        } else if (Script::findWindow("SuperShell")) {
            if (!plan_.startsArcadeGame || countWarnings() > 0)
                return End::InQuickPlay;
            script_.press(Key::Enter);
        } else if (Script::findWindow(" outs")) {
            // The count rises only while the swing menu is up: looks one to four press Enter, and
            // the fifth leaves. A plan that only looks never gets as far as counting.
            if (plan_.onlyLooksAtGame || (Script::findWindow("Swing") && ++pitches_ > ArcadePitches))
                return End::InGame;
            script_.press(Key::Enter);
        } else {
            script_.press(Key::Space);
        }
        return std::nullopt;
    }

    const Plan& plan_;
    Sitting& sitting_;
    Script& script_;
    bool hasStarted_ = false;
    int pitches_ = 0;
};

[[noreturn]] void leave(Sitting& sitting, End end)
{
    sitting.end = end;
    sitting.warnings = countWarnings();
    for (const BoxSpec& box : headless::boxesShown())
        note(sitting, box.text);
    // _exit runs no destructors and no exit handlers, which here would be copies of those of the
    // test process.
    _exit(EXIT_SUCCESS);
}

[[noreturn]] void runProgram(const Plan& plan, Sitting& sitting)
{
    headless::reset();
    headless::setTimeLimit(LongestSittingMs);
    for (int box = 0; box < MostBoxes; ++box)
        headless::answerBox("");
    watchDisk(plan.fault, sitting.disk);
    try {
        headless::run(
            [&] {
                launcher::LauncherMain();
                leave(sitting, End::ProgramEnded);
            },
            [&](Script& script) { leave(sitting, Player(plan, sitting, script).play()); });
    } catch (const std::exception& failure) {
        note(sitting, failure.what());
    }
    // Reached after an exception, or when run() returns without either callback having left.
    leave(sitting, End::Failure);
}

} // namespace

Sitting sit(const Plan& plan)
{
    // After the fork ordinary memory is separate in each process. Only a shared mapping lets the
    // parent see what the child wrote.
    void* shared = mmap(nullptr, sizeof(Sitting), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // The default end is Failure, so a child that crashes before leave() is reported as failed.
    Sitting& report = *new (shared) Sitting;
    const pid_t child = fork();
    if (child == 0)
        runProgram(plan, report);

    int status = 0;
    waitpid(child, &status, 0);
    Sitting sitting = report;
    munmap(shared, sizeof(Sitting));
    // Only SIGKILL is told apart. Death by another signal leaves the end that the report already
    // holds.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        sitting.end = End::Killed;
    return sitting;
}

} // namespace mishaps
