#pragma once

/// For a manager who plays his league from afar: the day's games in one file, to send to its commissioner.

#include "league/TRV_Sys/League/Association.h"

namespace tallyman {

/// Only in the remote mode that "-xp" chooses. Nothing depends on it, so a failure is passed over.
void ExportRemoteGames(const league::Association& association);

} // namespace tallyman
