#pragma once

/// The two kinds of archive: the game's keyed volumes (sim.dat, the parks) and the shells' "VOLM" files.

#include "content/common/Build.h"

namespace content {

struct Member {
    /// At most 12 characters. In a "VOLM" archive a folder may stand before them, as in "ShelPcx8/Shell00.pcx".
    std::string name;
    Bytes bytes;
};

/// Chooses the key positions so that no member's key is 0, another member's, or that of a file which the game makes
/// as it runs. It is an Error when there are no such positions.
Bytes keyedVolume(const std::vector<Member>& members);

/// Each entry is stored in the coding that makes it smallest. Of two archives the higher priority is searched first.
Bytes volmArchive(const std::vector<Member>& members, int priority = 0);

} // namespace content
