#pragma once

/// Turns content/rules/injuries.toml into "injury.dat".

namespace content {

class Build;

void buildInjuries(Build& build);

} // namespace content
