/// FeedReader READER PATH [libFuzzer's own arguments]: fuzzes a reader. When PATH is a folder, the seeds go into it.

#include "fuzz/Reader.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// libFuzzer makes no input longer than the longest seed, and a reader's list of edits would then hold only one. Each
/// edit is a byte for the region, four for the place and one for the value.
constexpr std::size_t EditSize = 6;
constexpr std::size_t ShortestLimit = 16 * EditSize;

const fuzz::Reader* theReader = nullptr;
std::vector<char*> theArguments;
std::string theLimit;
std::string theGrowth = "-len_control=0";

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    char** const arguments = *argv;
    theReader = &fuzz::Reader::named(*argc > 2 ? arguments[1] : "");
    int number = 0;
    std::size_t longest = 0;
    for (const fuzz::Bytes& seed : theReader->prepare()) {
        std::ofstream(fmt::format("{}/seed{}", arguments[2], ++number), std::ios::binary) << platform::textOf(seed);
        longest = std::max(longest, seed.size());
    }

    // libFuzzer would take the reader's name for a folder.
    theArguments.assign(arguments, arguments + *argc);
    theArguments.erase(theArguments.begin() + 1);
    const bool isLimited =
        std::ranges::any_of(theArguments, [](std::string_view argument) { return argument.starts_with("-max_len="); });
    if (!isLimited && longest < ShortestLimit) {
        theLimit = fmt::format("-max_len={}", ShortestLimit);
        theArguments.push_back(theLimit.data());
        // Nor would it soon make longer ones, at the few inputs a second of a reader that plays a game.
        theArguments.push_back(theGrowth.data());
    }
    theArguments.push_back(nullptr);
    *argc = static_cast<int>(theArguments.size()) - 1;
    *argv = theArguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    theReader->feed({bytes, size});
    return 0;
}
