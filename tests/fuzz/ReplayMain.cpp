/// FeedReader READER [FOLDER]: feeds a reader its seeds, and then every file of the folder.

#include "fuzz/Reader.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>

int main(int argc, char** argv)
{
    const fuzz::Reader& reader = fuzz::Reader::named(argc > 1 ? argv[1] : "");
    for (const fuzz::Bytes& seed : reader.prepare())
        reader.feed(seed);

    if (argc < 3 || !std::filesystem::exists(argv[2]))
        return EXIT_SUCCESS;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
        fmt::print(stderr, "{}\n", entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        reader.feed(fuzz::Bytes(std::istreambuf_iterator<char>(file), {}));
    }
    return EXIT_SUCCESS;
}
