/*
 * Builds the two kinds of archive: a volume that finds its members by a key made from four
 * characters of the name, and a "VOLM" archive that lists names and folders and packs its entries.
 * keyedVolume first searches for character positions that give its members distinct keys, then
 * writes the directory and the bytes in key order. volmArchive splits each path through a
 * FolderTable, codes the entries in parallel, and writes the directory once their sizes are known.
 * Both check names before they write, and throw when a rule is broken.
 */
#include "content/formats/Volumes.h"

#include "content/formats/Compression.h"
#include "engine/Utility/files/VolumeKey.h"
#include "engine/Utility/streams/VolumeSet.h"

#include <fmt/core.h>

#include <cctype>
#include <map>
#include <optional>

namespace content {
namespace {

namespace keyed = engine::keyed;
namespace volm = engine::volm;
using engine::StreamKind;

/// While one of these is missing the game looks for it in the current volume, and would take a member with its key
/// for it. lens.cfg is not here: its defaults are meant to be found that way.
constexpr std::string_view RunTimeFiles[] = {
    "game.in", "game.out", "game.sav",     "game.evt", "game.upd",  "game.txt", "game.tmp",
    "hit.log", "sub.log",  "pitchres.log", "mem.log",  "input.log", "mono.log", "pb.txt",
};

// Brings a name to one form for comparison: "Art/Logo" and "art\logo" are the same. The cast to
// unsigned char is needed because tolower is undefined for negative values.
std::string folded(std::string name)
{
    for (char& c : name)
        c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void requireDistinctNames(const std::vector<Member>& members)
{
    std::set<std::string> names;
    for (const Member& member : members)
        require(names.insert(folded(member.name)).second, fmt::format("{}: is in the archive twice", member.name));
}

void requireShortName(std::string_view name)
{
    require(!name.empty() && name.size() <= keyed::MaxNameLength && name.find_first_of("/\\") == name.npos,
            fmt::format("{}: a member's name has 1 to {} characters", name, keyed::MaxNameLength));
}

/// What is wrong with these positions, if anything.
std::optional<std::string> keyClash(const std::vector<Member>& members, const keyed::KeyPositions& positions)
{
    // Key 0 is taken from the start, so no member can have it; keyedVolume closes its directory
    // with that key.
    std::map<std::uint32_t, std::string_view> owners{{0, "a name that is too long"}};
    for (const std::string_view name : RunTimeFiles)
        owners.emplace(keyed::nameKey(name, positions), name);
    // emplace keeps the earlier owner of a key, which is the name that the message then gives.
    for (const Member& member : members) {
        const auto [owner, isNew] = owners.emplace(keyed::nameKey(member.name, positions), member.name);
        if (!isNew)
            return fmt::format("{}: has the key of {}", member.name, owner->second);
    }
    return std::nullopt;
}

keyed::KeyPositions chooseKeyPositions(const std::vector<Member>& members)
{
    constexpr keyed::KeyPositions Usual{0, 1, 2, 3};
    // Four flags are set, one for each position in use. They begin in descending order, so
    // prev_permutation passes through every choice of four places, from 0, 1, 2, 3 to 0, 1, 2, 4
    // and onward, and reports `found` as false once it wraps round.
    std::array<bool, keyed::MaxNameLength> chosen{true, true, true, true};
    do {
        keyed::KeyPositions positions{};
        std::size_t filled = 0;
        for (std::size_t place = 0; place < chosen.size(); ++place) {
            if (chosen[place])
                positions.at(filled++) = static_cast<std::uint8_t>(place);
        }
        if (!keyClash(members, positions))
            return positions;
    } while (std::ranges::prev_permutation(chosen).found);
    // The usual positions were the first to be tried and failed, so there is a clash here to
    // report.
    throw Error(*keyClash(members, Usual) + ", and no other key positions serve");
}

Bytes volmEntry(const Bytes& plain)
{
    const std::pair<StreamKind, Bytes> codings[] = {{StreamKind::Stored, plain},
                                                    {StreamKind::RunLength, runLengthCoded(plain)},
                                                    {StreamKind::Lzhuf, lzhufCoded(plain)}};
    // Of equal sizes min_element takes the first, so data that coding does not shrink is stored
    // plain. The order of `codings` therefore matters.
    const auto& [kind, coded] =
        *std::ranges::min_element(codings, {}, [](auto& coding) { return coding.second.size(); });
    ByteWriter out;
    out.u8(static_cast<int>(kind));
    out.u32(std::ssize(plain));
    out.u32(std::ssize(coded));
    out.bytes(coded);
    return out.take();
}

/// The folder names of a "VOLM" archive, each with its last backslash.
class FolderTable {
public:
    struct Listing {
        std::string name;
        int folder = volm::NoFolder;
    };

    // Without a backslash rfind gives npos, and adding 1 wraps it to 0: the whole path is the
    // name, and the folder stays NoFolder. "Art/Logo.bmp" gives the name "Logo.bmp" and the folder
    // "Art\".
    Listing add(std::string path)
    {
        std::ranges::replace(path, '/', '\\');
        const std::size_t nameStart = path.rfind('\\') + 1;
        Listing listing{path.substr(nameStart)};
        if (nameStart > 0) {
            path.resize(nameStart);
            // Folders are numbered as they first appear, the order in which names_ holds them.
            // Case is ignored in the lookup, and the first spelling is the one stored.
            const auto [known, isNew] = indexes_.emplace(folded(path), static_cast<int>(indexes_.size()));
            if (isNew)
                names_.terminatedText(path);
            listing.folder = known->second;
        }
        return listing;
    }

    void write(ByteWriter& out) const
    {
        // An index equal to NoFolder would read as no folder at all.
        require(indexes_.size() < volm::NoFolder, "an archive has fewer than 255 folders");
        out.u8(std::ssize(indexes_));
        out.u16(std::ssize(names_));
        out.bytes(names_.data());
    }

private:
    std::map<std::string, int> indexes_;
    ByteWriter names_;
};

} // namespace

Bytes keyedVolume(const std::vector<Member>& members)
{
    require(std::ssize(members) <= keyed::MaxMembers, "a volume has at most 4,094 members");
    requireDistinctNames(members);
    for (const Member& member : members)
        requireShortName(member.name);

    const keyed::KeyPositions positions = chooseKeyPositions(members);
    // Sorts the members by key. The chosen positions give no two members the same key, so none is
    // lost here and the count written below holds.
    std::map<std::uint32_t, ByteView> byKey;
    for (const Member& member : members)
        byKey[keyed::nameKey(member.name, positions)] = member.bytes;

    ByteWriter out;
    out.bytes(positions);
    out.u16(std::ssize(members));
    std::int64_t offset = keyed::HeadSize + keyed::EntrySize * (std::ssize(members) + 1);
    for (const auto& [key, bytes] : byKey) {
        out.u32(key);
        out.u32(offset);
        offset += std::ssize(bytes);
    }
    // The closing entry gives the end of the last member, and is the one added to the count in the
    // offset above.
    out.u32(0);
    out.u32(offset);
    for (const auto& [key, bytes] : byKey)
        out.bytes(bytes);
    return out.take();
}

Bytes volmArchive(const std::vector<Member>& members, int priority)
{
    constexpr int Type = 1; // Any but 0 serves: the shells register every type.
    require(members.size() <= UINT16_MAX, "an archive has at most 65,535 entries");
    requireDistinctNames(members);

    FolderTable folders;
    std::vector<FolderTable::Listing> listings;
    for (const Member& member : members) {
        listings.push_back(folders.add(member.name));
        requireShortName(listings.back().name);
    }
    std::vector<Bytes> entries(members.size());
    // Each task fills only its own slot of a vector that already has its full size, so no lock is
    // needed.
    parallelFor(members.size(), [&](std::size_t index) { entries[index] = volmEntry(members[index].bytes); });

    ByteWriter out;
    out.tag(volm::Tag);
    out.u32(Type);
    out.u8(priority);
    folders.write(out);
    const auto directorySize = static_cast<std::int64_t>(members.size() * volm::DirectoryEntrySize);
    out.u16(std::ssize(members));
    out.u32(directorySize);
    // Positions count from the start of the file, so this has to follow the last field before the
    // directory. The entries must then be written in the directory's order.
    std::int64_t position = std::ssize(out) + directorySize;
    for (std::size_t index = 0; index < members.size(); ++index) {
        out.text(listings[index].name, volm::NameSize);
        out.u8(listings[index].folder);
        out.u32(position);
        position += std::ssize(entries[index]);
    }
    for (const Bytes& entry : entries)
        out.bytes(entry);
    return out.take();
}

} // namespace content
