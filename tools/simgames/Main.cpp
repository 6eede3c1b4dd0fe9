/// simgames plays games of the default association through the real game library, without a display, audits their
/// books and prints the league's rates. Game n is that of seed S + n, however many jobs share the work.

#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "simgames/season/Outings.h"
#include "simgames/season/Plot.h"
#include "simgames/season/SeededGame.h"
#include "simgames/season/SideBySide.h"
#include "simgames/season/Talent.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace simgames;

namespace {

constexpr std::string_view Usage =
    "usage: simgames [--count N] [--seed S] [--jobs J] [--out FILE] [--plot FILE] [--tuning FILE] [--watch [--draw]]\n"
    "       simgames [--count N] [--seed S] [--jobs J] [--tuning FILE] --both [--draw]\n";
constexpr std::int64_t LongestGameMs = std::int64_t{12} * 60 * 60 * 1000;

struct Options {
    std::uint32_t count = 100;
    std::uint32_t seed = 1;
    std::uint32_t jobs = 1;
    std::string out;
    std::string plot;
    /// A "PB.INI" to play by, in place of the one that the game ships with.
    std::string tuning;
    /// Normal games between computer sides, played as they are watched, in place of simulated ones.
    bool watch = false;
    /// Their pictures are drawn too, though nobody sees them. That changes no event, and costs forty times as much.
    bool draw = false;
    /// Each seed simulated and then watched, and the rates of both side by side.
    bool both = false;
};

std::optional<Options> parse(std::span<char*> arguments)
{
    Options options;
    const std::map<std::string_view, std::uint32_t*> numbers = {
        {"--count", &options.count}, {"--seed", &options.seed}, {"--jobs", &options.jobs}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--watch" || name == "--draw" || name == "--both") {
            (name == "--watch" ? options.watch : name == "--draw" ? options.draw : options.both) = true;
            continue;
        }
        const std::string_view value = ++i < arguments.size() ? arguments[i] : "";
        if (name == "--out" && !value.empty())
            options.out = value;
        else if (name == "--plot" && !value.empty())
            options.plot = value;
        else if (name == "--tuning" && fs::is_regular_file(value))
            options.tuning = fs::absolute(value).string();
        else if (!numbers.contains(name) || value.empty() ||
                 std::from_chars(value.begin(), value.end(), *numbers.at(name)).ptr != value.end())
            return std::nullopt;
    }
    const bool isOneWay = options.out.empty() && options.plot.empty() && !options.watch;
    return options.jobs > 0 && (!options.both || isOneWay) ? std::optional(options) : std::nullopt;
}

struct Counters {
    std::atomic<std::uint32_t> nextGame = 0;
    std::atomic<int> playsCutOff = 0;
};

/// What the jobs share. Each is a process of its own, since the game keeps its state in statics.
struct Work {
    Options options;
    fs::path folder;
    Counters& counters;

    fs::path resultPath(std::uint32_t game) const { return folder / fmt::format("{}.out", game); }
};

[[noreturn]] void runJob(const Work& work)
{
    const fs::path home = work.folder / fmt::format("job{}", getpid());
    fs::create_directory(home);
    if (!work.options.tuning.empty())
        fs::copy_file(work.options.tuning, home / "PB.INI");
    platform::files::setProgramFolder(home.string());
    platform::headless::setWatched(work.options.draw);
    const platform::Window desktop = createDesktop();

    for (std::uint32_t game = work.counters.nextGame++; game < work.options.count; game = work.counters.nextGame++) {
        const std::uint32_t seed = work.options.seed + game;
        try {
            platform::files::remove("game.in");
            platform::headless::setTimeLimit(LongestGameMs);
            writeGame(composeGame(seed, work.options.watch ? league::GameType::Normal : league::GameType::Simulated));
            runBallpark(desktop);
            fs::rename(home / "game.out", work.resultPath(game));
            if (const int count = playsCutOff(); count > 0) {
                work.counters.playsCutOff += count;
                fmt::print(stderr, "\nseed {}: plays cut off: {}\n", seed, count);
            }
            if (isatty(STDERR_FILENO))
                fmt::print(stderr, "\rgame {} of {} ", game + 1, work.options.count);
        } catch (const std::exception& error) {
            fmt::print(stderr, "\nseed {}: {}\n", seed, error.what());
            if (const std::string halfInning = lastHalfInning(); !halfInning.empty())
                fmt::print(stderr, "seed {}: stopped in the {}\n", seed, halfInning);
            // A watched game is saved before each pitch: an old save means that a play went on and on.
            std::error_code noTime;
            const auto saved = fs::last_write_time(home / "game.sav", noTime);
            if (!noTime) {
                const auto age = std::chrono::duration<double>(fs::file_time_type::clock::now() - saved);
                fmt::print(stderr, "seed {}: last saved {:.1f} s before\n", seed, age.count());
            }
            // The game's library is in no state to be unloaded or to play again.
            _exit(EXIT_FAILURE);
        }
    }
    _exit(EXIT_SUCCESS);
}

void runJobs(const Work& work)
{
    const auto startJob = [&] {
        if (fork() == 0)
            runJob(work);
    };
    for (std::uint32_t job = 0; job < work.options.jobs; ++job)
        startJob();
    for (int status = 0; wait(&status) > 0;) {
        if (status != EXIT_SUCCESS && work.counters.nextGame < work.options.count)
            startJob();
    }
    if (isatty(STDERR_FILENO))
        fmt::print(stderr, "\r\x1b[K");
}

/// False, with a complaint, if the file was asked for and has not taken all that was written to it.
bool finish(std::ofstream& file, const std::string& path)
{
    if (path.empty() || file.flush())
        return true;
    fmt::print(stderr, "{} cannot be written\n", path);
    return false;
}

/// The games that the jobs have played, with their books audited. False unless every game and every play came to its
/// end, and the books balance.
bool gatherResults(const Work& work, LeagueTotals& totals, TalentTotals& talent, OutingTotals& outings)
{
    platform::files::setProgramFolder(work.folder.string());
    std::ofstream out(work.options.out, std::ios::binary);
    bool isSound = work.counters.playsCutOff == 0;
    for (std::uint32_t game = 0; game < work.options.count; ++game) {
        std::ifstream in(work.resultPath(game), std::ios::binary);
        const std::string record(std::istreambuf_iterator<char>(in), {});
        const std::vector<platform::Bytes> streams = splitResults(platform::bytesOf(record));
        for (const std::string& fault :
             streams.empty() ? std::vector<std::string>{"not finished"} : audit(streams[0])) {
            fmt::print(stderr, "seed {}: {}\n", work.options.seed + game, fault);
            isSound = false;
        }
        if (!streams.empty()) {
            totals.addGame(streams[0]);
            talent.addGame(streams[0]);
            outings.addGame(streams[0]);
        }
        out << record;
    }
    return finish(out, work.options.out) && isSound;
}

/// Plays and reports the games of one way, as the options say.
bool playOneWay(const Work& work)
{
    runJobs(work);
    LeagueTotals totals;
    TalentTotals talent;
    OutingTotals outings;
    const bool isSound = gatherResults(work, totals, talent, outings);
    fmt::print("{}\n{}\n{}\nplays cut off: {}\n", totals.report(), talent.report(), outings.report(),
               work.counters.playsCutOff.load());

    std::ofstream plot(work.options.plot);
    plot << plotRates(totals);
    return finish(plot, work.options.plot) && isSound;
}

/// Plays the same seeds both ways, each in a folder and with counters of its own.
bool playBothWays(const Work& simulated, const Work& watched)
{
    LeagueTotals unseen;
    LeagueTotals seen;
    TalentTotals talent;
    std::array<OutingTotals, 2> outings;
    bool isSound = true;
    for (const auto& [work, totals, staffs] :
         {std::tuple(&simulated, &unseen, &outings[0]), std::tuple(&watched, &seen, &outings[1])}) {
        fs::create_directory(work->folder);
        runJobs(*work);
        isSound &= gatherResults(*work, *totals, talent, *staffs);
    }
    fmt::print("{}\nsimulated:\n{}watched:\n{}plays cut off: {} simulated, {} watched\n", sideBySide(unseen, seen),
               outings[0].report(), outings[1].report(), simulated.counters.playsCutOff.load(),
               watched.counters.playsCutOff.load());
    return isSound;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse({argv + 1, argv + argc});
    std::string folder = (fs::temp_directory_path() / "simgames-XXXXXX").string();
    if (!options || !mkdtemp(folder.data())) {
        fmt::print(stderr, "{}", options ? "no temporary folder can be made\n" : Usage);
        return EXIT_FAILURE;
    }

    // What the games are measured against is read from the built data, as the games are, and never from the
    // player's own league.
    platform::files::setProgramFolder(folder);
    void* shared = mmap(nullptr, 2 * sizeof(Counters), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* const counters = new (shared) Counters[2];
    Options watching = *options;
    watching.watch = true;
    bool isSound = false;
    try {
        if (options->both) {
            isSound = playBothWays({*options, fs::path(folder) / "simulated", counters[0]},
                                   {watching, fs::path(folder) / "watched", counters[1]});
        } else {
            isSound = playOneWay({*options, folder, counters[0]});
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    fs::remove_all(folder);
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
}
