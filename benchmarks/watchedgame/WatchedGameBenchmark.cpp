/// What a game that two computer sides play in a window costs the machine, in cores: every thread of the process,
/// the graphics driver's too, over a minute of play. It needs a display, and should take at most a fifth of a core:
///
///     xvfb-run -a -s '-screen 0 1280x1024x24' build/benchmarks/WatchedGameBenchmark
///
/// The game plays twice, in two processes started afresh, which take turns: once showing its frames the way that the
/// game chooses on this machine, and once forced onto SDL's accelerated renderer, whatever its driver.

#include "libraries/Prefstore/Prefstore.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "simgames/season/SeededGame.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern "C" platform::ModuleEntry RunSim;

namespace {

using namespace std::chrono_literals;

/// The game has loaded its park and is pitching by then.
constexpr auto WarmUp = 20s;
constexpr auto Span = 60s;

/// Plays the game of the first seed in a window, in a home of its own, until it is stopped.
[[noreturn]] void playInWindow(const std::filesystem::path& home)
{
    std::filesystem::create_directory(home);
    platform::files::setProgramFolder(home.string());
    prefstore::open("PNTRY.9");
    simgames::writeGame(simgames::composeGame(1, league::GameType::Normal));
    if (const auto problem = platform::startDisplay()) {
        fmt::print(stderr, "{}\n", *problem);
        std::_Exit(1);
    }
    platform::RQ_INFO record{.desktopWindow = simgames::createDesktop()};
    RunSim(&record);
    std::_Exit(0);
}

/// The processor time that a process or one of its threads has had, in seconds.
double cpuSeconds(const std::string& statPath)
{
    std::ifstream file(statPath);
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the fields counted from there do not.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void watchedGame(benchmark::State& state, const char* renderDriver)
{
    const auto home = std::filesystem::temp_directory_path() / fmt::format("pennantry-watched-{}", getpid());
    for ([[maybe_unused]] const auto iteration : state) {
        const pid_t game = fork();
        if (game == 0) {
            if (renderDriver)
                setenv("SDL_RENDER_DRIVER", renderDriver, 1);
            else
                unsetenv("SDL_RENDER_DRIVER");
            playInWindow(home);
        }
        const std::string process = fmt::format("/proc/{}/stat", game);
        const std::string mainThread = fmt::format("/proc/{}/task/{}/stat", game, game);
        std::this_thread::sleep_for(WarmUp);
        const double processBefore = cpuSeconds(process);
        const double mainBefore = cpuSeconds(mainThread);
        std::this_thread::sleep_for(Span);
        const double seconds = std::chrono::duration<double>(Span).count();
        state.counters["cores"] = (cpuSeconds(process) - processBefore) / seconds;
        state.counters["game thread"] = (cpuSeconds(mainThread) - mainBefore) / seconds;
        int status = 0;
        const bool isPlaying = waitpid(game, &status, WNOHANG) == 0;
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        std::filesystem::remove_all(home);
        if (!isPlaying)
            state.SkipWithError("the game ended before its minute was up");
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const auto& [name, renderDriver] :
         {std::pair<const char*, const char*>("chosenPath", nullptr), std::pair("acceleratedPath", "opengl")})
        benchmark::RegisterBenchmark(name, watchedGame, renderDriver)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
