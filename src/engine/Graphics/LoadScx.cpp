/*
 * Checks the header, unpacks the strips one after another into a single buffer, and puts that on
 * the draw page in one go, so a file that ends early leaves the page untouched.
 */
#include "engine/Graphics/LoadScx.h"

#include "engine/Graphics/VmGraph.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/coding/Crush.h"
#include "engine/Utility/files/File.h"
#include "platform/Bytes.h"

namespace engine {

bool LoadScx(std::string_view fileName, int firstRow)
{
    const auto file = File::load(fileName);
    platform::ByteReader in(file ? platform::ByteView(*file) : platform::ByteView());
    if (!in.matches("SCR:"))
        return false;
    in.u32(); // The chunk's length adds nothing to what the strips say.
    const int width = in.i32();
    const int height = in.i32();
    if (std::min(width, height) <= 0 || std::max(width, height) > VmGraph::MaxSide)
        return false;

    platform::Bytes pixels(static_cast<std::size_t>(width) * height);
    bool whole = true;
    for (std::span<std::uint8_t> rest = pixels; !rest.empty() && in.ok();) {
        // The last strip may be shorter: 25 rows come as 10, 10 and 5.
        const auto strip = rest.first(std::min<std::size_t>(rest.size(), std::size_t{ScxStripRows} * width));
        // A stored size of 0 marks a raw strip. A strip that unpacks badly does not stop the loop,
        // since its stored size still leads to the next; the picture is drawn even so.
        if (const std::uint32_t crushedSize = in.u32(); crushedSize == 0)
            in.read(strip);
        else
            whole &= Uncrush(strip, in.bytes(crushedSize)) == strip.size();
        rest = rest.subspan(strip.size());
    }
    if (!in.ok())
        return false;
    VmGraph::putBlock(pixels, 0, firstRow, width, height);
    return whole || AssertionFailed();
}

} // namespace engine
