#pragma once

/// An association's ".pyf" file: one "PPD:" record, with a count and then the ids of the players who have no team.

#include "league/Records/Terms.h"

#include <span>
#include <string>
#include <vector>

namespace league {

class FreePlayerList {
public:
    /// A file that is missing, or shorter than its header, is started afresh. One that is cut keeps the ids it has.
    bool open(std::string_view path);
    void append(PlayerId id) { ids_.push_back(id); }
    /// Only this writes the list.
    [[nodiscard]] bool close();

    std::span<const PlayerId> ids() const { return ids_; }

private:
    std::string path_;
    std::vector<PlayerId> ids_;
};

} // namespace league
