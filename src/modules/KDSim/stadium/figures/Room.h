#pragma once

#include "engine/Utility/Reporter.h"

#include <new>
#include <vector>

namespace ballpark {

/// Reserves a list's elements before a file is read into it. When memory is short it reports that text and gives false.
template <typename Element>
bool makeRoom(std::vector<Element>& list, std::size_t count, std::string_view lack,
              std::source_location where = std::source_location::current())
{
    try {
        list.reserve(count);
        return true;
    } catch (const std::bad_alloc&) {
        return engine::AssertionFailed(lack, where);
    }
}

} // namespace ballpark
