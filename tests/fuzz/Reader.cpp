/*
 * Keeps a table of the readers by name and feeds inputs to them, with a way to do the work in a
 * forked child. Each Reader enters itself in the table as the statics of its unit are built. A
 * main then picks one with named, calls prepare, which sets up the program folder, and only then
 * feed.
 */
#include "fuzz/Reader.h"

#include "platform/FatalError.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

// The ends of libFuzzer's coverage counters, which the linker marks. Both are null in the other builds.
extern "C" [[gnu::weak]] std::uint8_t countersStart[] asm("__start___sancov_cntrs");
extern "C" [[gnu::weak]] std::uint8_t countersEnd[] asm("__stop___sancov_cntrs");

namespace fuzz {

namespace headless = platform::headless;

namespace {

/// More than this for one input, and the player would never be rid of them.
constexpr std::size_t MostBoxes = 1000;
constexpr unsigned HangSeconds = 120;

// Readers register from the static constructors of other units, in no set order, so the map is
// built on first use.
std::map<std::string, const Reader*, std::less<>>& allReaders()
{
    static std::map<std::string, const Reader*, std::less<>> readers;
    return readers;
}

void expectBoxes()
{
    // Counts over the whole run, not for each input: after 3 boxes it adds 3 answers, so that 1000
    // are again in hand.
    static std::size_t answers = 0;
    for (; answers < headless::boxesShown().size() + MostBoxes; ++answers)
        headless::answerBox("", platform::Answer::Cancel);
}

void runToItsEnd(const std::function<void()>& work)
{
    try {
        work();
    } catch (const platform::FatalError&) {
        // The player has been told.
    }
}

} // namespace

Reader::Reader(Seeds (*prepare)(), void (*read)(ByteView), std::source_location unit) : prepare_(prepare), read_(read)
{
    allReaders()[std::filesystem::path(unit.file_name()).stem()] = this;
}

const Reader& Reader::named(std::string_view name)
{
    if (const auto found = allReaders().find(name); found != allReaders().end())
        return *found->second;
    fmt::print(stderr, "The readers are:\n");
    for (const auto& entry : allReaders())
        fmt::print(stderr, "  {}\n", entry.first);
    std::exit(EXIT_FAILURE);
}

Seeds Reader::prepare() const
{
    static const support::Home home;
    return prepare_();
}

void Reader::feed(ByteView input) const
{
    expectBoxes();
    runToItsEnd([&] { read_(input); });
}

Bytes contentsOf(std::string_view name)
{
    return files::read(name).value();
}

void inOwnProcess(const std::function<void()>& work)
{
    // The child starts with a copy of the parent's counters and hands its own back through shared
    // memory. The extra byte keeps the mapping from having length 0, which mmap refuses, in builds
    // without counters.
    const std::span counters(+countersStart, +countersEnd);
    static auto* const shared = static_cast<std::uint8_t*>(
        ::mmap(nullptr, counters.size() + 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

    const pid_t child = ::fork();
    if (child == 0) {
        // A handler set by the parent would be inherited, and the alarm might then not end the
        // child.
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(HangSeconds);
        runToItsEnd(work);
        std::ranges::copy(counters, shared);
        ::_exit(EXIT_SUCCESS);
    }

    int status = -1;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (status != 0) {
        fmt::print(stderr, "The reader {}.\n", WTERMSIG(status) == SIGALRM ? "hung" : "crashed");
        std::abort();
    }
    std::copy_n(shared, counters.size(), counters.begin());
}

void applyEdits(ByteView edits, std::span<const std::span<std::uint8_t>> regions)
{
    // Both sizes are divisors, so neither the list nor a region may be empty. A last edit of fewer
    // than six bytes changes nothing.
    for (platform::ByteReader in(edits); !in.atEnd();) {
        const std::span<std::uint8_t> region = regions[in.u8() % regions.size()];
        const std::size_t place = in.u32() % region.size();
        if (const std::uint8_t value = in.u8(); in.ok())
            region[place] = value;
    }
}

Seeds firstEdits(std::size_t regionCount)
{
    Seeds seeds;
    for (std::size_t region = 0; region < regionCount; ++region)
        seeds.push_back({static_cast<std::uint8_t>(region), 16, 0, 0, 0, 1});
    return seeds;
}

} // namespace fuzz
