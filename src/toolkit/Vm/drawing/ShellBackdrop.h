#pragma once

/// The picture behind a shell's screens: one of a numbered set, by chance, and none twice until all have been seen.

namespace toolkit {

class ShellBackdrop {
public:
    /// Chooses the set that suits the display's 256 colours.
    static void setDirectory();

    /// The last user to leave takes the picture with him.
    static void acquire();
    static void release();

    /// Both are false when there is no picture to draw.
    static bool showNew();
    static bool redraw();
};

} // namespace toolkit
