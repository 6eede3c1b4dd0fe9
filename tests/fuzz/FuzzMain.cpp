/// FeedReader READER PATH [libFuzzer's own arguments]: fuzzes a reader. When PATH is a folder, the seeds go into it.

#include "fuzz/Reader.h"

#include <fmt/format.h>
#include <fstream>

namespace {

const fuzz::Reader* theReader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    char** const arguments = *argv;
    theReader = &fuzz::Reader::named(*argc > 2 ? arguments[1] : "");
    int number = 0;
    for (const fuzz::Bytes& seed : theReader->prepare())
        std::ofstream(fmt::format("{}/seed{}", arguments[2], ++number), std::ios::binary) << platform::textOf(seed);

    // libFuzzer would take the reader's name for a folder.
    arguments[1] = arguments[0];
    ++*argv;
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    theReader->feed({bytes, size});
    return 0;
}
