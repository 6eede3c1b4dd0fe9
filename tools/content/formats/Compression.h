#pragma once

/// The three codings that the game can unpack.

#include "content/common/Build.h"

namespace content {

/// For sprites and screen images; engine::Uncrush undoes it. Noise grows by an eighth.
Bytes crushed(ByteView plain);

/// For the entries of the shells' archives; engine::DecodeEntry undoes them.
Bytes runLengthCoded(ByteView plain);
Bytes lzhufCoded(ByteView plain);

} // namespace content
