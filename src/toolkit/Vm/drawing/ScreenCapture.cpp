/*
 * Writes the back buffer and the shell palette to disk as an IFF picture. CaptureScreen finds a
 * free name, copies the screen and hands pixels and colours to EncodeLbm. There each chunk's body
 * is built in a writer of its own, because its length must be written before it, and the finished
 * chunks are then wrapped in one FORM.
 */
#include "toolkit/Vm/drawing/ScreenCapture.h"

#include "libraries/palette/Tintbox.h"
#include "platform/Files.h"
#include "platform/drawing/Palette.h"
#include "toolkit/Vm/drawing/VirtualScreen.h"

#include <fmt/format.h>

#include <algorithm>

namespace toolkit {
namespace {

constexpr int CaptureNames = 100;

/// IFF numbers are big-endian, and every chunk is padded to an even length.
class IffWriter {
public:
    void u8(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void u16(unsigned value)
    {
        u8(value >> 8);
        u8(value);
    }
    void u32(std::size_t value)
    {
        u16(static_cast<unsigned>(value >> 16) & 0xFFFF);
        u16(static_cast<unsigned>(value) & 0xFFFF);
    }
    void tag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
    void bytes(platform::ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    void chunk(std::string_view name, platform::ByteView body)
    {
        tag(name);
        // The length leaves out the padding: a body of 5 bytes is announced as 5 but takes up 6.
        u32(body.size());
        bytes(body);
        if (body.size() % 2 != 0)
            u8(0);
    }

    platform::Bytes& data() { return bytes_; }

private:
    platform::Bytes bytes_;
};

/// A row in runs: a count n below 128 says that n + 1 bytes follow as they are, and 257 - n that the next byte repeats.
void packRow(IffWriter& out, platform::ByteView row)
{
    constexpr std::size_t LongestRun = 128;
    constexpr std::size_t ShortestRepeat = 3; // A pair costs as much either way.

    std::size_t at = 0;
    while (at < row.size()) {
        std::size_t repeat = 1;
        // Counts how often the byte at `at` repeats, stopping at 128 or at the end of the row.
        while (at + repeat < row.size() && repeat < LongestRun && row[at + repeat] == row[at])
            ++repeat;
        if (repeat >= ShortestRepeat) {
            // Three equal bytes give the count 254, and 128 of them give 129.
            out.u8(257 - repeat);
            out.u8(row[at]);
            at += repeat;
            continue;
        }
        std::size_t literal = 0;
        // Gathers bytes until three equal ones lie ahead, which the next round packs as a repeat.
        // The row 1 2 2 3 3 3 becomes 2, 1 2 2, then 254, 3. At least one byte is always taken,
        // since three equal bytes at `at` were dealt with above, so `literal - 1` cannot wrap
        // below zero.
        while (at + literal < row.size() && literal < LongestRun) {
            const std::size_t next = at + literal;
            if (next + 2 < row.size() && row[next] == row[next + 1] && row[next] == row[next + 2])
                break;
            ++literal;
        }
        out.u8(literal - 1);
        out.bytes(row.subspan(at, literal));
        at += literal;
    }
}

platform::Bytes header(platform::Size size)
{
    constexpr unsigned PlanesOfAByte = 8;
    constexpr unsigned NoMask = 0;
    constexpr unsigned RunsByRow = 1;
    constexpr unsigned SquarePixels = 1;

    IffWriter out;
    out.u16(size.width);
    out.u16(size.height);
    // The 32 bits are two 16-bit coordinates, left and top.
    out.u32(0); // Placed at the corner.
    out.u8(PlanesOfAByte);
    out.u8(NoMask);
    out.u8(RunsByRow);
    out.u8(0);
    out.u16(0); // The transparent colour, which a full picture does not use.
    out.u8(SquarePixels);
    out.u8(SquarePixels);
    out.u16(size.width);
    out.u16(size.height);
    return std::move(out.data());
}

} // namespace

platform::Bytes EncodeLbm(const ImageBlock& picture, const platform::ColorTable& colours)
{
    IffWriter map;
    for (const platform::Color& colour : colours) {
        map.u8(colour.red);
        map.u8(colour.green);
        map.u8(colour.blue);
    }
    IffWriter body;
    const platform::ByteView pixels(picture.pixels);
    const auto width = static_cast<std::size_t>(picture.size.width);
    // Rows are packed one at a time, so that no run reaches into the next row and a reader can
    // unpack each by its width.
    for (int y = 0; y < picture.size.height; ++y)
        packRow(body, pixels.subspan(y * width, width));

    IffWriter form;
    form.tag("PBM ");
    form.chunk("BMHD", header(picture.size));
    form.chunk("CMAP", map.data());
    form.chunk("BODY", body.data());

    IffWriter file;
    file.chunk("FORM", form.data());
    return std::move(file.data());
}

std::optional<std::string> CaptureScreen()
{
    // Outlives the call, so names already passed are not looked for again in this run.
    static int next = 0;
    for (; next < CaptureNames; ++next) {
        const std::string name = fmt::format("kd{}.LBM", next);
        if (platform::files::exists(name))
            continue;
        // Moves on before the write, so a number whose write fails is used up too.
        ++next;
        const platform::Palette* palette = tintbox::palGetHPal();
        // Without a shell palette the picture is written with a default colour table.
        const platform::Bytes file =
            EncodeLbm(vm_saveArea(ShellScreen), palette ? palette->colors() : platform::ColorTable{});
        return platform::files::write(name, file) ? std::optional(name) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace toolkit
