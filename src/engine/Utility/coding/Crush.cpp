/*
 * Unpacks in one pass, checking `in` and `out` against their spans before each item, so that input
 * cut short ends the loop instead of being read past its end.
 */
#include "engine/Utility/coding/Crush.h"

#include <algorithm>

namespace engine {

using namespace crush;

std::size_t Uncrush(std::span<std::uint8_t> output, std::span<const std::uint8_t> crushed)
{
    if (crushed.size() < HeadSize)
        return 0;
    const auto wordAt = [crushed](std::size_t at) { return crushed[at] | (std::size_t{crushed[at + 1]} << 8); };
    // A head of 2, 0, 3 means 2 * 8 + 3 = 19 items.
    const std::size_t items = wordAt(0) * GroupItems + std::min<std::size_t>(crushed[2], GroupItems);

    std::size_t in = HeadSize;
    std::size_t out = 0;
    unsigned flags = 0;
    for (std::size_t item = 0; item < items && out < output.size(); ++item, flags <<= 1) {
        if (item % GroupItems == 0 && in < crushed.size())
            flags = crushed[in++];
        const bool isReference = (flags & FirstItemFlag) != 0;
        if (crushed.size() - in < (isReference ? 2U : 1U))
            break;
        if (!isReference) {
            output[out++] = crushed[in++];
            continue;
        }

        const std::size_t reference = wordAt(in);
        in += 2;
        // The word 0x0025 gives distance 2 + 1 = 3 and length 5 + 3 = 8, so after abc it writes
        // abcabcab.
        const std::size_t distance = (reference >> LengthBits) + 1;
        const std::size_t length = std::min((reference & (MaxLength - MinLength)) + MinLength, output.size() - out);
        // Such a distance would reach back before the first byte written.
        if (distance > out)
            break;
        // Byte by byte: a reference may overlap what it writes, which is how a run is stored.
        for (const std::size_t end = out + length; out < end; ++out)
            output[out] = output[out - distance];
    }
    return out;
}

} // namespace engine
