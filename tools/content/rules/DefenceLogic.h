#pragma once

/// Turns the coach's rules of content/rules/defence.toml into the rows of "logic.dat".

namespace content {

class Build;

void buildDefenceLogic(Build& build);

} // namespace content
