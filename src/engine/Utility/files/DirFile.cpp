/*
 * Takes the whole list of matches at the start of a search and then hands them out one at a time.
 */
#include "engine/Utility/files/DirFile.h"

#include "engine/Utility/files/DosFile.h"

namespace engine {

std::int32_t DirFile::firstSize(std::string_view pattern)
{
    DirFile search;
    search.findFirst(pattern);
    return search.size();
}

bool DirFile::findFirst(std::string_view pattern)
{
    matches_ = platform::files::list(DosFile::localPath(pattern));
    if (matches_.empty() && !platform::files::isAbsolute(pattern))
        matches_ = platform::files::list(DosFile::cdRoot() + std::string(pattern));
    next_ = 0;
    // Without this, a search that finds nothing would still show the match of the search before.
    match_ = {};
    return findNext();
}

bool DirFile::findNext()
{
    // After the last match the current entry stays as it was.
    if (next_ == matches_.size())
        return false;
    match_ = matches_[next_++];
    return true;
}

} // namespace engine
