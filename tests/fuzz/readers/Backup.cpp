/// The copies that an unfinished update leaves, "NAME.BAK" and "NAME.UND": they are put back, and the association is
/// opened from what they left.

#include "modules/Tallyman/Backup.h"
#include "fuzz/Reader.h"
#include "league/Records/FreePlayerList.h"
#include "league/TRV_Sys/League/Association.h"
#include "modules/Tallyman/DatedFiles.h"

#include <map>
#include <stdexcept>

namespace fuzz {
namespace {

using namespace league;

constexpr std::string_view Name = DefaultAssociation;
// The undo file's start and the start of each entry get regions of their own of at most this many
// bytes, so that edits also fall on names and lengths and not just on the long contents.
constexpr std::size_t HeadSize = 64;

std::map<std::string, Bytes> theLeague;
Bytes theUndo;
Bytes theCopy;
/// Where each file's entry in the undo file begins.
std::vector<std::size_t> theEntries;

std::string undoPath()
{
    return AssociationPath(AssociationFolder, Name, ".UND");
}

std::string copyPath()
{
    return AssociationPath(AssociationFolder, Name, ".BAK");
}

// After three 32-bit words, at byte 12, each entry is a text, a 32-bit length and that many bytes.
// Skipping all three leads to the next entry's start.
void findEntries()
{
    platform::ByteReader in(theUndo);
    in.seek(3 * sizeof(std::uint32_t));
    while (!in.atEnd() && in.ok()) {
        theEntries.push_back(in.position());
        in.terminatedText();
        in.bytes(in.u32());
    }
}

Seeds prepare()
{
    if (FreePlayerList list; list.open(FreePlayerListPath(Name))) {
        list.append(FirstPlayerId);
        std::ignore = list.close();
    }
    for (const std::string& path :
         {SuperFilePath(Name), PlayerFilePath(Name), FreePlayerListPath(Name), StatisticsPath(Name)})
        theLeague[path] = contentsOf(path);
    if (!tallyman::Backup(std::string(Name)).make())
        throw std::runtime_error("The association could not be copied.");
    theUndo = contentsOf(undoPath());
    theCopy = contentsOf(copyPath());
    findEntries();
    // The count must match the regions that `read` lists: the whole undo file, its head, the copy,
    // and one for each entry. Four entries make 7.
    return firstEdits(theEntries.size() + 3);
}

void read(ByteView edits)
{
    // An earlier input may have changed these files, so each run starts by putting the league
    // back.
    for (const auto& [path, contents] : theLeague)
        files::write(path, contents);
    for (const tallyman::DatedFile& daily : tallyman::FindDatedFiles(StatisticsFolder, Name))
        files::remove(daily.path);

    Bytes undo = theUndo;
    Bytes copy = theCopy;
    // The regions are views into `undo` and `copy`, so neither may be resized before the edits are
    // applied.
    std::vector<std::span<std::uint8_t>> regions = {undo, std::span(undo).first(HeadSize), copy};
    // An entry that begins 20 bytes before the end gets a region of 20 bytes, not 64.
    for (const std::size_t entry : theEntries)
        regions.push_back(std::span(undo).subspan(entry, std::min(HeadSize, undo.size() - entry)));
    applyEdits(edits, regions);
    files::write(undoPath(), undo);
    files::write(copyPath(), copy);

    std::ignore = tallyman::Backup(std::string(Name)).undoUnfinishedUpdate();
    if (Association association; association.open(AssociationFolder, Name, Association::Mode::Whole) == 0) {
        association.openStats().openAll();
        association.teamList();
    }
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
