/// The costliest frame of the first plays of a real game in a downpour, with every texture on and from every camera
/// preset. It should take at most 3 yardsticks.

#include "benchmarks/yardstick/Yardstick.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Precipitation.h"
#include "platform/Files.h"
#include "platform/headless/Script.h"
#include "simgames/season/SeededGame.h"

#include <ctime>
#include <filesystem>
#include <unistd.h>

extern "C" platform::ModuleEntry RunSim;

namespace {

using namespace ballpark;
using platform::headless::Script;

constexpr int Frames = 1500;
constexpr int FramesForEachPreset = 25;
constexpr int Presets = 10;
constexpr int Downpour = 1650;
constexpr int AnHour = 60 * 60 * 1000;

/// The best of a few tries, since the machine may be busy with something else during any one of them.
double secondsForThisFrame()
{
    std::clock_t best = std::numeric_limits<std::clock_t>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::clock_t start = std::clock();
        theArcade.drawFrame();
        best = std::min(best, std::clock() - start);
    }
    return static_cast<double>(best) / CLOCKS_PER_SEC;
}

void writeRainyGame()
{
    league::GameRecord game = simgames::composeGame(1, league::GameType::Normal);
    game.data().weather = {.sky = league::Sky::RainPossible, .temperature = 60, .rainKind = 7, .rainLength = 54};
    simgames::writeGame(game);
}

void costliestFrame(benchmark::State& state)
{
    double costliest = 0;
    double total = 0;
    const auto watch = [&](Script& player) {
        player.waitUntil([] { return thePrecipitation.dropCount() == Downpour; }, "a downpour", AnHour);
        for (int frame = 0; frame < Frames; ++frame) {
            player.runFor(3 * MsPerTick);
            player.waitUntil([] { return theArcade.isOn(); }, "a play", AnHour);
            if (frame % FramesForEachPreset == 0)
                theLens.selectPreset(frame / FramesForEachPreset % Presets);
            const double seconds = secondsForThisFrame();
            costliest = std::max(costliest, seconds);
            total += seconds;
        }
        player.stopProgram();
    };
    for ([[maybe_unused]] const auto iteration : state) {
        platform::RQ_INFO record{.desktopWindow = simgames::createDesktop()};
        platform::headless::run([&] { RunSim(&record); }, watch);
    }
    state.counters["yardsticks"] = costliest / yardstick::seconds();
    state.counters["on average"] = total / Frames / yardstick::seconds();
}

// The game counts on fresh statics, so a process can play only once.
BENCHMARK(costliestFrame)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    const auto home = std::filesystem::temp_directory_path() / ("pennantry-" + std::to_string(getpid()));
    std::filesystem::create_directory(home);
    platform::files::setProgramFolder(home.string());
    prefstore::open("PNTRY.9");
    writeRainyGame();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(home);
}
