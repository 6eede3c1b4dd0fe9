/*
 * Loads a BMP file as the desktop's picture and draws it centred. Loading drops the old picture
 * first, then reads the file, puts its colours into the palette and makes the image. A step that
 * fails returns false with no picture, so the search for the largest size goes on to the next.
 */
#include "launcher/DesktopPicture.h"

#include "libraries/palette/Tintbox.h"
#include "platform/Files.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/drawing/Dib.h"

#include <fmt/format.h>

namespace launcher {

using namespace platform;

namespace {

constexpr std::size_t FixedColors = 20;

/// Eight reds, eight greens and four blues, for a picture that has no table of its own.
std::vector<Color> evenColors()
{
    constexpr int PaletteSize = 256;
    std::vector<Color> colors;
    colors.reserve(PaletteSize);
    // Red steps fastest, then green, then blue: entry 100 has red 128, green 128 and blue 64.
    for (int i = 0; i < PaletteSize; ++i)
        colors.push_back(Color::hex((i % 8 * 32) << 16 | (i / 8 % 8 * 32) << 8 | i / 64 * 64));
    return colors;
}

void setPalette(const DibHeader& header)
{
    const std::vector<Color> colors = header.colors.empty() && header.bitsPerPixel == 24 ? evenColors() : header.colors;
    // A table of 20 or fewer has nothing to set, and below 20 the subtraction would wrap. One of
    // 256 sets 236 entries.
    if (colors.size() > FixedColors) {
        tintbox::palSetColors(tintbox::FirstOwnEntry,
                              std::span(colors).subspan(tintbox::FirstOwnEntry, colors.size() - FixedColors));
    }
}

bool complain(std::string_view text)
{
    messageBox({}, text, "Error", BoxIcon::Warning);
    return false;
}

} // namespace

bool DesktopPicture::SetDesktopPicture(std::string_view fileName)
{
    remove();
    const std::optional<Bytes> bytes = files::read(fileName);
    if (!bytes)
        return false;
    const std::optional<DibFile> file = DibFile::read(*bytes);
    if (!file)
        return complain(fmt::format("{} is not a legitimate DIB file.", fileName));

    setPalette(file->header);
    image_ = file->header.image(file->pixels);
    if (image_.empty())
        return complain(file->header.isCompressed() ? "Could not load RLE!" : "Could not create bitmap!");
    return true;
}

std::optional<int> DesktopPicture::loadLargest(std::string_view prefix, std::string_view suffix, int screenWidth)
{
    // A width of 1024 tries 10 first, then 9, down to 1; a width under 100 tries nothing.
    for (int number = screenWidth / 100; number > 0; --number) {
        if (SetDesktopPicture(fmt::format("{}{}{}.BMP", prefix, number, suffix)))
            return number;
    }
    return std::nullopt;
}

void DesktopPicture::PaintDesktop(const Canvas& canvas, Rect client) const
{
    canvas.draw(image_, client.centered(image_.size()).origin());
}

} // namespace launcher
