#pragma once

/// The help window. A help file is plain text:
///
///     @34 Playing a game       a topic, with its context number and its title
///     # Batting                a heading
///     Space<tab>Swing          a row of a table; the first column is set in bold
///     Anything else is a paragraph. Its lines are joined up to the next empty line.

#include "platform/windows/Window.h"

#include <string_view>

namespace platform {

/// Modal: the game waits while the player reads. Opens at the topic of that context, or else at the first.
/// False when the file is missing or holds no topic.
bool showHelp(Window owner, std::string_view fileName, int context = 0);

} // namespace platform
