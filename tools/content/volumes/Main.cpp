/// Packs what the other families have staged: a ".vol" file as one of the shells' archives, any other as a keyed
/// volume.

#include "content/formats/Volumes.h"

#include <fmt/core.h>

#include <map>

namespace content {
namespace {

namespace fs = std::filesystem;

/// Of "<family>/<volume>/<member>". Both names may hold folders; the volume's ends at the first part with an extension.
std::pair<fs::path, fs::path> volumeAndMember(const fs::path& staged)
{
    fs::path volume;
    fs::path member;
    for (auto part = std::next(staged.begin()); part != staged.end(); ++part)
        (volume.has_extension() ? member : volume) /= *part;
    require(!member.empty(), fmt::format("{}: a volume's name has an extension", staged.string()));
    return {volume, member};
}

std::map<fs::path, std::vector<Member>> stagedVolumes(const fs::path& staging)
{
    std::map<fs::path, std::vector<Member>> volumes;
    if (!fs::exists(staging))
        return volumes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(staging)) {
        if (entry.is_regular_file()) {
            const auto [volume, member] = volumeAndMember(entry.path().lexically_relative(staging));
            volumes[volume].push_back({member.string(), readBuilt(entry.path())});
        }
    }
    return volumes;
}

void packVolumes(Build& build)
{
    for (auto& [name, members] : stagedVolumes(build.buildFolder() / "staging")) {
        std::ranges::sort(members, {}, &Member::name);
        try {
            build.writeData(name.string(), name.extension() == ".vol" ? volmArchive(members) : keyedVolume(members));
        } catch (const Error& error) {
            throw Error(fmt::format("{}: {}", name.string(), error.what()));
        }
    }
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("volumes", argc, argv, content::packVolumes);
}
