#pragma once

#include "libraries/palette/Tintbox.h"

namespace launcher {

/// Puts the palette back as it was, at the end of the scope.
class SavedPalette {
public:
    SavedPalette() { tintbox::palGetColorsPE(tintbox::FirstOwnEntry, entries_); }
    SavedPalette(const SavedPalette&) = delete;
    SavedPalette& operator=(const SavedPalette&) = delete;
    ~SavedPalette() { tintbox::palSetColorsPE(tintbox::FirstOwnEntry, entries_); }

private:
    std::array<tintbox::PaletteEntry, tintbox::OwnEntryCount> entries_{};
};

} // namespace launcher
