/*
 * Builds the catalogue by opening each archive in the folder and reading its info record, then
 * keeps one entry selected with its archive open as this object's own volume. The lookups by file
 * name and display name end in select, which does the opening. Members are read inside an
 * InStadiumArchive scope, which makes the list the current volume and afterwards puts the former
 * one back.
 */
#include "modules/KDSim/stadium/park/StadiumList.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/DirFile.h"
#include "engine/Utility/files/File.h"
#include "engine/Utility/memory/MemBuf.h"
#include "platform/Text.h"
#include "platform/dialogs/MessageBox.h"

namespace ballpark {

using namespace engine;

StadiumList theStadiumList;

namespace {

constexpr std::string_view Folder = "stadia\\";

void askForTheCd(platform::Window owner)
{
    using namespace platform;
    const Answer answer = messageBox(owner, "Please insert the Pennantry CD into your drive.",
                                     "Failure finding stadiums", BoxIcon::Warning, BoxButtons::RetryCancel);
    if (answer == Answer::Cancel)
        engine::FatalError("CD not present.  Required for Pennantry");
}

template <typename Matches>
int indexWhere(const std::vector<StadiumEntry>& entries, Matches matches)
{
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

void StadiumList::scan(platform::Window owner)
{
    DirFile search;
    // Retry searches again, and Cancel ends in FatalError, so the code below has at least one file
    // to probe.
    while (!search.findFirst(std::string(Folder) + "*.dat"))
        askForTheCd(owner);

    entries_.clear();
    do
        probe(search.name());
    while (search.findNext());
    // Probing uses this same volume and closes each archive again, so the chosen one has to be
    // reopened.
    select(0);
}

void StadiumList::probe(std::string_view foundName)
{
    // The terminator takes one of the 14 places: a name of 13 characters fits, and one of 14 is
    // cut short here and then skipped.
    const std::string name(foundName.substr(0, FileNameSize - 1));
    // An archive whose name does not fit could never be opened again, and a stray one may have any number of members.
    freeDirectory();
    if (name != foundName || !openArchive(name))
        return;

    const InStadiumArchive inArchive(*this);
    if (const auto info = File::load(StadiumInfoName)) {
        if (const auto record = StadiumRecord::read(*info))
            entries_.push_back({name, *record});
    }
    close();
    freeDirectory();
}

bool StadiumList::openArchive(std::string_view fileName)
{
    return open(std::string(Folder).append(fileName));
}

void StadiumList::select(int index)
{
    // With three entries, 7 becomes 2 and -1 becomes 0. The outer max also turns the -1 that an
    // empty list gives into 0.
    current_ = std::max(0, std::min(index, count() - 1));
    if (entries_.empty())
        AssertionFailed("Could not find any stadium files.");
    else if (!openArchive(fileName()))
        AssertionFailed("Could not open stadium file.");
}

int StadiumList::indexOfFile(std::string_view fileName) const
{
    return indexWhere(entries_,
                      [&](const StadiumEntry& entry) { return platform::equalIgnoringCase(entry.fileName, fileName); });
}

bool StadiumList::selectFile(std::string_view fileName)
{
    const int index = indexOfFile(fileName);
    if (index >= 0)
        select(index);
    return index >= 0;
}

bool StadiumList::selectName(std::string_view displayName)
{
    const int index = indexWhere(entries_, [&](const StadiumEntry& entry) {
        return platform::equalIgnoringCase(entry.record.displayName, displayName);
    });
    if (index >= 0)
        select(index);
    return index >= 0;
}

const StadiumEntry& StadiumList::current() const
{
    // Static because callers such as fileName pass on references into it.
    static const StadiumEntry none;
    return entries_.empty() ? none : entries_[current_];
}

Surface StadiumList::ownSurface()
{
    const InStadiumArchive inArchive(*this);
    StadiumFields fields;
    // If the member is missing, the answer is the surface that StadiumFields starts with.
    if (const auto info = File::load(StadiumInfoName))
        fields.read(*info);
    return fields.surface;
}

bool StadiumList::saveCurrent(MemBuf& buffer) const
{
    // A copy, since text takes the same string for saving and loading and this method is const.
    std::string name = fileName();
    return Transfer(buffer, Transfer::Direction::Save).text(name, FileNameSize).ok();
}

bool StadiumList::loadCurrent(MemBuf& buffer)
{
    std::string name;
    if (!Transfer(buffer, Transfer::Direction::Load).text(name, FileNameSize).ok())
        return false;
    // An unknown name arrives as -1, which select clamps to 0. A failed read has returned before
    // this, leaving the selection alone.
    select(indexOfFile(name));
    return true;
}

// Scopes can be nested, because each remembers the volume it replaced and they end in reverse
// order.
InStadiumArchive::InStadiumArchive(StadiumList& list) : before_(VolFile::currentVolume())
{
    VolFile::setVolume(&list.volume());
}

InStadiumArchive::~InStadiumArchive()
{
    VolFile::setVolume(before_);
}

std::optional<platform::Bytes> loadStadiumMember(std::string_view name)
{
    const InStadiumArchive inArchive;
    return File::load(name);
}

} // namespace ballpark
