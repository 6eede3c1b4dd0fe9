#pragma once

/// The files that hold palettes and 256-colour pictures.

#include "content/common/Build.h"
#include "content/common/Image.h"

namespace content {

/// The engine's "PAL:" file.
Bytes paletteFile(const ColourTable& colours);

/// The engine's "SCR:" picture. It holds no colours.
Bytes scxFile(const IndexedImage& picture);

/// The RIFF palette that the launcher and the shells read.
Bytes riffPaletteFile(const ColourTable& colours);

enum class DibCoding { Plain, RunLengths };
/// The information header and the colour table, which a BMP file and a movie have alike.
void writeDibHeader(ByteWriter& out, const IndexedImage& picture, const ColourTable& colours, DibCoding coding);

/// An uncompressed BMP with all 256 colours, so that its pixels begin at byte 1078.
Bytes bmpFile(const IndexedImage& picture, const ColourTable& colours);

/// A run-length coded PCX with its colours at the end. Rows are padded to an even width.
Bytes pcxFile(const IndexedImage& picture, const ColourTable& colours);

} // namespace content
