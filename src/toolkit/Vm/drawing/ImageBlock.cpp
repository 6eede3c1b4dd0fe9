/*
 * Cuts rectangles out of images and reads sets of them from a file. A cut keeps the size asked
 * for, padded with transparent pixels, and a set comes back complete or empty.
 */
#include "toolkit/Vm/drawing/ImageBlock.h"

namespace toolkit {

ImageBlock DrawCutImage(const ImageBlock& source, platform::Rect area)
{
    ImageBlock cut{area.size(), {}};
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x)
            cut.pixels.push_back(platform::Rect::of(source.size).contains(platform::Point{x, y}) ? source.at(x, y) : 0);
    }
    return cut;
}

std::vector<ImageBlock> ReadImageSet(platform::ByteView file, std::size_t count)
{
    constexpr std::size_t HeaderSize = 10;

    platform::ByteReader in(file);
    std::vector<ImageBlock> images;
    // Each header is a 32-bit offset, a width, a height and two bytes that are not read. The
    // offset counts from its own header, so the third image's pixels start at 20 + offset.
    for (std::size_t header = 0; images.size() < count; header += HeaderSize) {
        in.seek(header);
        const std::size_t offset = in.u32();
        const platform::Size size{in.u16(), in.u16()};
        in.seek(header + offset);
        const platform::ByteView pixels = in.bytes(static_cast<std::size_t>(size.width) * size.height);
        if (!in.ok())
            return {};
        images.push_back({size, {pixels.begin(), pixels.end()}});
    }
    return images;
}

} // namespace toolkit
