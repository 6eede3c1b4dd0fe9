/*
 * Keeps a list of open archives and answers lookups from their directories. RegisterVolumes opens
 * the files, reads the directories into memory and sorts the list by priority. find and count then
 * walk it in that order, and find alone goes back to the file for an entry's data. The list and
 * the buffer size are shared by the whole module until ReleaseVolumes resets them.
 */
#include "engine/Utility/streams/VolumeSet.h"

#include "engine/Utility/streams/BufferedReader.h"
#include "engine/Utility/streams/EntryCoding.h"
#include "engine/Utility/streams/FileStream.h"
#include "engine/Utility/streams/Path.h"
#include "platform/Text.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using platform::equalIgnoringCase;

constexpr std::size_t MaxArchives = 10;
constexpr std::size_t DefaultBufferSize = 1024;
constexpr std::size_t MinBufferSize = 128;

class Archive {
public:
    struct Listing {
        std::string folder;
        std::string name;
        std::int32_t position = 0;
    };

    // The members are initialised in the order of their declaration, which must stay: file_ opens
    // path_, and in_ is given the address of file_.
    Archive(std::string path, std::size_t bufferSize) : path_(std::move(path)), file_(path_), in_(&file_, bufferSize) {}

    const std::string& path() const { return path_; }
    std::uint32_t type() const { return type_; }
    int priority() const { return priority_; }
    const std::vector<Listing>& directory() const { return directory_; }

    // Reads the head from front to back: tag, type, priority, folder names, then the entries. A
    // failed number read gives 0 and its status sticks, so one check at the end covers the reads
    // before it. After false the directory may be partly filled, and RegisterVolumes discards the
    // archive.
    bool readDirectory()
    {
        if (platform::textOf(in_.readBytes(volm::Tag.size())) != volm::Tag)
            return false;
        type_ = in_.readU32();
        priority_ = in_.readU8();

        std::vector<std::string> folders(in_.readU8());
        const auto folderBlock = in_.readBytes(in_.readU16());
        platform::ByteReader folderNames(folderBlock);
        for (std::string& folder : folders)
            folder = folderNames.terminatedText();

        const std::size_t count = in_.readU16();
        // The stored size must agree with the count: 3 entries need 54 bytes.
        if (in_.readU32() != count * volm::DirectoryEntrySize)
            return false;
        const auto directoryBlock = in_.readBytes(count * volm::DirectoryEntrySize);
        platform::ByteReader entries(directoryBlock);
        // The 18 bytes of an entry are 13 for the name, 1 for the folder's number and 4 for the
        // position.
        while (!entries.atEnd()) {
            std::string name = entries.text(volm::NameSize);
            const std::uint8_t folder = entries.u8();
            if (folder != volm::NoFolder && folder >= folders.size())
                return false;
            directory_.push_back({folder == volm::NoFolder ? "" : folders[folder], std::move(name), entries.i32()});
        }
        return type_ != 0 && in_.ready() && folderNames.ok();
    }

    bool readEntry(const Listing& listing, VolumeEntry& entry)
    {
        // A stream that has failed stays so, which would let one bad listing spoil all of the others.
        if (listing.position < 0 || !in_.seek(listing.position))
            return false;
        entry.kind = static_cast<StreamKind>(in_.readU8());
        const std::size_t size = in_.readU32();
        in_.readU32(); // spare
        auto bytes = DecodeEntry(in_, entry.kind, size);
        if (bytes)
            entry.bytes = std::move(*bytes);
        return bytes.has_value();
    }

private:
    std::string path_;
    FileReader file_;
    BufferedReader in_;
    std::uint32_t type_ = 0;
    int priority_ = 0;
    std::vector<Listing> directory_;
};

// Held by pointer, so that sorting and erasing leave each archive at its address, which its
// reader's link to file_ depends on.
std::vector<std::unique_ptr<Archive>> archives;
std::size_t archiveBufferSize = DefaultBufferSize;

// The name is compared only up to the star, and what follows the star in it is ignored; the folder
// and extension must match whole. For "Shell*.pcx" the star is at 5, so "SHELL12.PCX" matches and
// "SHEL.PCX" does not.
bool matchesPattern(const Archive::Listing& listing, const PathParts& pattern)
{
    const std::size_t star = pattern.name.find('*');
    const PathParts own = SplitPath(listing.name);
    return star != std::string_view::npos &&
           equalIgnoringCase(listing.folder, JoinPath({pattern.drive, pattern.folder})) &&
           equalIgnoringCase(own.name.substr(0, star), pattern.name.substr(0, star)) &&
           equalIgnoringCase(own.extension, pattern.extension);
}

} // namespace

StreamStatus VolumeSet::find(std::string_view path, VolumeEntry& entry)
{
    for (const auto& archive : archives) {
        for (const Archive::Listing& listing : archive->directory()) {
            // The first hit decides. When its entry cannot be read, archives of lower priority are
            // not tried.
            if (equalIgnoringCase(listing.folder + listing.name, path))
                return archive->readEntry(listing, entry) ? StreamStatus::Ready : StreamStatus::Damaged;
        }
    }
    return StreamStatus::Failed;
}

int VolumeSet::count(std::string_view pattern)
{
    const PathParts parts = SplitPath(pattern);
    int matches = 0;
    for (const auto& archive : archives) {
        for (const Archive::Listing& listing : archive->directory())
            matches += matchesPattern(listing, parts) ? 1 : 0;
    }
    return matches;
}

void RegisterVolumes(std::uint32_t typeMask, std::string_view extension)
{
    std::erase_if(archives, [typeMask](const auto& archive) { return (archive->type() & typeMask) == 0; });

    for (const platform::FileEntry& file : platform::files::list("*" + std::string(extension))) {
        const bool known = std::ranges::find(archives, file.name, &Archive::path) != archives.end();
        // Only archives that were read successfully count towards the limit, since the others are
        // never added.
        if (known || archives.size() == MaxArchives)
            continue;
        auto archive = std::make_unique<Archive>(file.name, archiveBufferSize);
        if (archive->readDirectory())
            archives.push_back(std::move(archive));
    }
    // Being stable, the sort keeps archives of equal priority in the order in which they were
    // added, and so also decides which of them find asks first.
    std::ranges::stable_sort(archives, std::greater{}, &Archive::priority);
}

void ReleaseVolumes()
{
    archives.clear();
    archiveBufferSize = DefaultBufferSize;
}

void SetVolumeBufferSize(std::size_t bytes)
{
    archiveBufferSize = std::max(bytes, MinBufferSize);
}

} // namespace engine
