#include "modules/Tallyman/Backup.h"

#include "league/TRV_Sys/League/Association.h"
#include "modules/Tallyman/DatedFiles.h"
#include "platform/Text.h"

#include <map>

namespace tallyman {

using namespace league;
namespace files = platform::files;

namespace {

constexpr std::string_view UndoTag = "UND:";

std::string copyPath(std::string_view association)
{
    return AssociationPath(AssociationFolder, association, ".BAK");
}

std::string undoPath(std::string_view association)
{
    return AssociationPath(AssociationFolder, association, ".UND");
}

std::string extensionOf(std::string_view path)
{
    return platform::upperCase(path.substr(path.rfind('.')));
}

std::array<std::string, 3> lastingFiles(std::string_view association)
{
    return {PlayerFilePath(association), FreePlayerListPath(association), StatisticsPath(association)};
}

/// Those that are there now, but for the superfile.
std::vector<std::string> filesOf(std::string_view association)
{
    std::vector<std::string> paths;
    std::ranges::copy_if(lastingFiles(association), std::back_inserter(paths), files::exists);
    for (const DatedFile& file : FindDatedFiles(StatisticsFolder, association))
        paths.push_back(file.path);
    return paths;
}

/// Empty for an extension that none of an association's files has.
std::string pathWith(const std::string& extension, std::string_view association)
{
    for (const std::string& path : lastingFiles(association))
        if (extensionOf(path) == extension)
            return path;
    const bool isDaily = extension.rfind('.') == 0 && DayInFileName(extension);
    return isDaily ? AssociationPath(StatisticsFolder, association, extension) : std::string();
}

/// Opening a superfile takes back what a crash left half written in it. Only then can it be copied, or replaced.
/// Gives the association's date, or 0 if it does not open.
std::uint32_t settleSuperFiles(std::string_view name)
{
    StatSuperFile().open(StatisticsPath(name));
    Association association;
    association.open(AssociationFolder, name, Association::Mode::RecordOnly);
    return association.currentDate().value();
}

struct UndoFile {
    std::uint32_t date = 0;
    std::map<std::string, Bytes> contents; ///< By extension.

    Bytes encode() const
    {
        platform::ByteWriter out;
        out.tag(UndoTag);
        out.u32(date);
        out.u32(std::ssize(contents));
        for (const auto& [extension, bytes] : contents) {
            out.terminatedText(extension);
            out.u32(std::ssize(bytes));
            out.bytes(bytes);
        }
        return out.take();
    }

    static std::optional<UndoFile> decode(ByteView bytes, std::string_view association)
    {
        platform::ByteReader in(bytes);
        if (!in.matches(UndoTag))
            return std::nullopt;
        UndoFile undo{in.u32()};
        for (std::uint32_t count = in.u32(); count > 0 && in.ok(); --count) {
            const std::string extension = in.terminatedText();
            const ByteView contents = in.bytes(in.u32());
            undo.contents[extension].assign(contents.begin(), contents.end());
            if (pathWith(extension, association).empty())
                in.fail();
        }
        return in.ok() && in.atEnd() ? std::optional(std::move(undo)) : std::nullopt;
    }
};

/// What has not changed is not written: the disk may well be full.
bool putBack(const std::string& path, const Bytes& contents)
{
    return files::read(path) == contents || files::writeDurably(path, contents);
}

/// What the association's files hold, and which of them there are, on the disk.
bool flushAll(std::string_view association)
{
    const std::vector<std::string> paths = filesOf(association);
    return std::ranges::all_of(paths, [](const std::string& path) { return files::flush(path); }) &&
           files::flush(SuperFilePath(association)) && files::flush(AssociationFolder) &&
           files::flush(StatisticsFolder);
}

/// The update is unfinished for as long as its undo file is there.
bool removeUndoFile(std::string_view association)
{
    return files::remove(undoPath(association)) && files::flush(AssociationFolder);
}

bool restore(const UndoFile& undo, std::string_view association)
{
    bool isRestored = true;
    for (const std::string& path : filesOf(association))
        if (!undo.contents.contains(extensionOf(path)))
            isRestored &= files::remove(path);
    for (const auto& [extension, contents] : undo.contents)
        isRestored &= putBack(pathWith(extension, association), contents);
    const std::optional<Bytes> superFile = files::read(copyPath(association));
    if (!superFile || putBack(SuperFilePath(association), *superFile))
        return isRestored;
    // Its schedule must not say that the day was played, and this takes no room.
    return files::rename(copyPath(association), SuperFilePath(association)) && isRestored;
}

} // namespace

bool Backup::undoUnfinishedUpdate() const
{
    const std::optional<Bytes> file = files::read(undoPath(association_));
    if (!file)
        return true;
    const std::uint32_t date = settleSuperFiles(association_);
    const std::optional<UndoFile> undo = UndoFile::decode(*file, association_);

    // The schedule is written last, and the date moves only when it has the day as played. So if the league has gone
    // on since, that update had done all its work, and going back would lose what came after it.
    const bool hasGoneOn = undo && date != 0 && date != undo->date;
    if (undo && !hasGoneOn && !restore(*undo, association_))
        return false;
    return removeUndoFile(association_);
}

bool Backup::make() const
{
    UndoFile undo{settleSuperFiles(association_)};
    for (const std::string& path : filesOf(association_)) {
        std::optional<Bytes> contents = files::read(path);
        if (!contents)
            return false;
        undo.contents[extensionOf(path)] = std::move(*contents);
    }
    return files::copyDurably(SuperFilePath(association_), copyPath(association_)) &&
           files::writeDurably(undoPath(association_), undo.encode());
}

bool Backup::discard() const
{
    // The superfiles are written in place, and a rollback journal that comes back after a power cut undoes its
    // transaction, so all must be on the disk before the update is final.
    if (!flushAll(association_) || !removeUndoFile(association_))
        return false;
    files::remove(copyPath(association_));
    return true;
}

} // namespace tallyman
