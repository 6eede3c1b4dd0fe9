#pragma once

/// sound.dat: the bat and the gloves, the umpires, the fans and the hecklers.

namespace content {

class Build;

void buildBank(Build& build);

} // namespace content
