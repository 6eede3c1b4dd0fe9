/*
 * Decodes a PCX file into palette indices and draws them, whole or in part, through vm_drawImage,
 * where index 0 leaves the screen as it was. Each row passes through readLine, once for whole
 * bytes or once per plane. A failure leaves no image, and drawing then does nothing. One shared
 * picture serves MenuPictureRestore, which loads it when needed, until MenuPictureRelease drops
 * it.
 */
#include "toolkit/Vm/drawing/PcxPicture.h"

#include "engine/Utility/streams/VolumeAwareReader.h"
#include "toolkit/Vm/drawing/VirtualScreen.h"

namespace toolkit {
namespace {

constexpr std::uint8_t Manufacturer = 10;
constexpr std::uint8_t Version = 5;
constexpr std::size_t PlanesField = 65;
constexpr std::size_t HeaderSize = 128;
constexpr std::uint8_t RunMark = 0xC0;
constexpr int MostPlanes = 8;
constexpr int LeastBitsOfWholeBytes = 5;

PcxPicture menuPicture;

struct Header {
    platform::Size size;
    bool planar = false;
    int planes = 0;
    std::size_t bytesPerLine = 0;
};

Header readHeader(platform::ByteReader& in)
{
    Header header;
    if (in.u8() != Manufacturer || in.u8() != Version)
        in.fail();
    in.skip(1);
    header.planar = in.u8() < LeastBitsOfWholeBytes;
    const Point first{in.u16(), in.u16()};
    const Point last{in.u16(), in.u16()};
    // Both corners belong to the picture, hence the + 1: columns 0 to 639 make a width of 640.
    header.size = {last.x - first.x + 1, last.y - first.y + 1};
    in.seek(PlanesField);
    header.planes = in.u8();
    header.bytesPerLine = in.u16();
    in.seek(HeaderSize);

    // A line has to cover the picture's width, or the copying of rows would read past its end. In
    // planes, 80 bytes cover 640 pixels.
    const std::size_t pixelsPerLine = header.bytesPerLine * (header.planar ? 8 : 1);
    if (Rect::of(header.size).empty() || pixelsPerLine < static_cast<std::size_t>(header.size.width))
        in.fail();
    // The plane's number is used as a shift within one byte, which leaves room for 8.
    if (header.planar && (header.planes < 1 || header.planes > MostPlanes))
        in.fail();
    return header;
}

platform::Bytes readLine(platform::ByteReader& in, std::size_t length)
{
    platform::Bytes line;
    while (line.size() < length && in.ok()) {
        const std::uint8_t code = in.u8();
        // Codes from 0xC0 up are runs: 0xC5 0x07 stands for five bytes of 7. Lower codes are
        // pixels themselves.
        if (code >= RunMark)
            line.insert(line.end(), code - RunMark, in.u8());
        else
            line.push_back(code);
    }
    // Cuts off a run that overshoots the line, and pads with zeroes after a failed read, so
    // callers can index the full length.
    line.resize(length);
    return line;
}

platform::Bytes readPlanes(platform::ByteReader& in, const Header& header)
{
    platform::Bytes row(header.size.width);
    for (int plane = 0; plane < header.planes; ++plane) {
        const platform::Bytes bits = readLine(in, header.bytesPerLine);
        // Plane 0 supplies the lowest bit: a pixel set in planes 0 and 2 alone becomes 5.
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] |= (bits[x / 8] >> (7 - x % 8) & 1) << plane;
    }
    return row;
}

std::optional<ImageBlock> decode(platform::ByteView file)
{
    platform::ByteReader in(file);
    const Header header = readHeader(in);
    ImageBlock image{header.size, {}};
    for (int y = 0; y < header.size.height && in.ok(); ++y) {
        const platform::Bytes row = header.planar ? readPlanes(in, header) : readLine(in, header.bytesPerLine);
        image.pixels.insert(image.pixels.end(), row.begin(), row.begin() + header.size.width);
    }
    return in.ok() ? std::optional(std::move(image)) : std::nullopt;
}

} // namespace

void PcxPicture::load(std::string_view path)
{
    // Only a successful load is remembered, so a file that failed is tried again at the next call.
    if (image_)
        return;
    if (const auto file = engine::VolumeAwareReader::load(path))
        image_ = decode(*file);
}

void PcxPicture::draw(Point at) const
{
    if (image_)
        vm_drawImage(*image_, at);
}

void PcxPicture::drawPart(Rect area) const
{
    const Rect shown = area.intersected(ShellScreen);
    if (image_)
        vm_drawImage(DrawCutImage(*image_, shown), shown.origin());
}

void MenuPictureRestore(Rect area)
{
    menuPicture.load("WBMenu.Pcx");
    menuPicture.drawPart(area);
}

void MenuPictureRelease()
{
    menuPicture.release();
}

} // namespace toolkit
