#pragma once

/// The pictures, by their file names. Each is loaded when it is first asked for, and kept.

#include "modules/quickplay/pictures/Dib.h"
#include "modules/quickplay/pictures/PictureNames.h"
#include "platform/windows/Window.h"

#include <map>

namespace clubhouse {

class ResLibr {
public:
    /// The window that is asked to leave the program when a picture is missing.
    void setMainWindow(platform::Window window) { mainWindow_ = window; }

    /// Without pixels when the name is empty, or the file damaged or missing.
    const Dib& picture(std::string_view name);
    const Dib& buttonPicture(ButtonFace face, ButtonState state) { return picture(buttonFileName(face, state)); }
    void release(std::string_view name) { cache_.erase(std::string(name)); }

private:
    void reportMissing(std::string_view name);

    std::map<std::string, Dib> cache_;
    platform::Window mainWindow_;
    bool isLeaving_ = false;
};

} // namespace clubhouse
