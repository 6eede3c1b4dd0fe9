#pragma once

/// While the ball is in play no menu shows, and from Standard up the man who gets the ball holds it until the person
/// throws. The main window's caption then says which of his keys throw where.

#include <optional>
#include <string>

namespace ballpark {

/// The keys that throw, on that device, as the standard controls have them.
std::string throwPrompt(int device);
/// When the person's man holds the ball and waits for his throw.
std::optional<std::string> waitingThrowPrompt();

} // namespace ballpark
