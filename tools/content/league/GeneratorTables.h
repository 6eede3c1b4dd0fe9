#pragma once

#include "league/TRV_Sys/League/generator/PgdBlock.h"

namespace content {

class Build;

/// PGenD.dat and the two lists of names, from league/generator.toml and league/names.toml.
league::PgdBlock buildGeneratorTables(Build& build);

} // namespace content
