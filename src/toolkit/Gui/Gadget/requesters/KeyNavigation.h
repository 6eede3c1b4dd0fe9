#pragma once

/// The arrow keys move the place of an input cycle from gadget to gadget. The pointer on the screen stays where it is.

#include "toolkit/Gui/Gadget/Gadget.h"

namespace toolkit {

/// `at` is within the requester. False for a key that has no direction.
bool NavigateByKey(Gadget& ring, Point& at, ScanCode key);

} // namespace toolkit
