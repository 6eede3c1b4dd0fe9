#pragma once

#include "platform/Files.h"

namespace engine {

/// A search for the files that match a pattern: under the local root or, when none does there, under the CD root.
class DirFile {
public:
    static bool exists(std::string_view pattern) { return DirFile().findFirst(pattern); }

    /// The size of the first match; 0 when there is none.
    static std::int32_t firstSize(std::string_view pattern);

    bool findFirst(std::string_view pattern);
    bool findNext();

    /// The current match; an empty entry before the first.
    const platform::FileEntry& match() const { return match_; }
    const std::string& name() const { return match_.name; }
    std::int32_t size() const { return static_cast<std::int32_t>(match_.size); }

private:
    std::vector<platform::FileEntry> matches_;
    std::size_t next_ = 0;
    platform::FileEntry match_;
};

} // namespace engine
