/*
 * Reads a picture's PNG from the program's art folder; a failed read gives an empty image.
 */
#include "platform/drawing/Art.h"

#include "platform/Files.h"

namespace platform {

Image loadArt(std::string_view name)
{
    const auto file = files::read(files::programFolder() + "art\\" + std::string(name) + ".png");
    return file ? Image::fromPng(*file) : Image();
}

} // namespace platform
