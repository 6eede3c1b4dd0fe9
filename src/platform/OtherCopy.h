#pragma once

namespace platform {

/// True once after another copy of the program has asked this one to come to the front.
bool takeCallFromOtherCopy();

} // namespace platform
