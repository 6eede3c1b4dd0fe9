#pragma once

/// F6 keeps the shell's screen as it stands: the back buffer and the shell palette, in an IFF picture ("PBM ", one
/// byte a pixel, rows packed by runs) that the paint programs of the day open as they are.

#include "platform/Bytes.h"
#include "platform/drawing/Color.h"
#include "toolkit/Vm/drawing/ImageBlock.h"

#include <optional>
#include <string>

namespace toolkit {

/// The picture file of these pixels in these colours.
platform::Bytes EncodeLbm(const ImageBlock& picture, const platform::ColorTable& colours);

/// Writes the screen into the first of "kd0.LBM" to "kd99.LBM" that does not exist yet, counting on from the last
/// one that this run wrote. The name written, or none when all are taken or the disk would not have it.
std::optional<std::string> CaptureScreen();

} // namespace toolkit
