#pragma once

#include "content/league/Schedule.h"
#include "league/Records/Paths.h"
#include "league/TRV_Sys/League/Team.h"

namespace content {

/// The association's superfile, on the morning of opening day.
void buildAssociationFile(Build& build, const TeamTable& table, const std::vector<league::Team>& teams,
                          const Season& season);

} // namespace content
