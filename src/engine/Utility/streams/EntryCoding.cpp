/*
 * Turns an archive entry into its decoded bytes, by one of three routes that the kind selects. The
 * two decoders stop once they have enough bytes or the source is no longer ready, and do not
 * report a failure themselves. DecodeEntry looks at the source's sticky status at the end and cuts
 * the result to the exact size.
 */
#include "engine/Utility/streams/EntryCoding.h"

#include "engine/Utility/coding/Lzhuf.h"
#include "platform/Bytes.h"

namespace engine {
namespace {

using platform::Bytes;

/// Gives a stream's bits, the most significant first.
class BitReader {
public:
    explicit BitReader(Stream& source) : source_(source) {}

    unsigned bit()
    {
        if (left_ == 0) {
            byte_ = source_.readU8();
            left_ = 8;
        }
        return (byte_ >> --left_) & 1;
    }

    unsigned bits(int count)
    {
        unsigned value = 0;
        while (count-- > 0)
            value = (value << 1) | bit();
        return value;
    }

private:
    Stream& source_;
    unsigned byte_ = 0;
    int left_ = 0;
};

std::size_t readDistance(BitReader& in)
{
    // In a canonical code the codes of one length are consecutive numbers, after those of the shorter lengths.
    unsigned passed = 0;
    unsigned rank = 0;
    for (const unsigned codes : std::span(lzhuf::DistanceCodesOfLength).subspan(1)) {
        rank = (rank << 1) | in.bit();
        // A rank below the count is a code of this length. Otherwise what is left after taking
        // those codes off is the start of a longer one.
        if (rank < codes)
            break;
        rank -= codes;
        passed += codes;
    }
    // The prefix code gives the upper part of the distance and plain bits the lower. The 1 makes
    // the smallest distance mean the byte written last.
    return (((passed + rank) << lzhuf::PlainDistanceBits) | in.bits(lzhuf::PlainDistanceBits)) + 1;
}

Bytes decodeLzhuf(Stream& source, std::size_t size)
{
    BitReader in(source);
    lzhuf::AdaptiveCode code;
    Bytes bytes;
    // Before the first byte the ring holds blanks, but for the stretch that is written first.
    const auto earlier = [&bytes](std::size_t distance) -> std::uint8_t {
        if (distance <= bytes.size())
            return bytes[bytes.size() - distance];
        return distance - bytes.size() <= lzhuf::RingSize - lzhuf::MaxMatch ? ' ' : 0;
    };

    while (bytes.size() < size && source.ready()) {
        const std::size_t symbol = code.decode([&in] { return in.bit(); });
        if (symbol < lzhuf::FirstMatchSymbol) {
            bytes.push_back(static_cast<std::uint8_t>(symbol));
            continue;
        }
        const std::size_t distance = readDistance(in);
        // The output grows with each step, so a match may reach into itself: distance 1 repeats
        // the last byte for the whole length.
        for (std::size_t left = symbol - lzhuf::FirstMatchSymbol + lzhuf::MinMatch; left > 0; --left)
            bytes.push_back(earlier(distance));
    }
    return bytes;
}

Bytes decodeRuns(Stream& source, std::size_t size)
{
    Bytes bytes;
    while (bytes.size() < size && source.ready()) {
        const std::uint8_t control = source.readU8();
        // Cutting the count keeps the last run within the size. A control byte of 0x83 followed by
        // 0x41 gives three bytes of 0x41, while 0x03 takes the next three bytes as they are.
        const std::size_t count = std::min<std::size_t>(control & ~RunFlag, size - bytes.size());
        if ((control & RunFlag) != 0) {
            bytes.insert(bytes.end(), count, source.readU8());
        } else {
            bytes.resize(bytes.size() + count);
            source.read(std::span(bytes).last(count));
        }
    }
    return bytes;
}

} // namespace

std::optional<Bytes> DecodeEntry(Stream& source, StreamKind kind, std::size_t size)
{
    Bytes bytes;
    switch (kind) {
    case StreamKind::Stored: bytes = source.readBytes(size); break;
    case StreamKind::RunLength: bytes = decodeRuns(source, size); break;
    case StreamKind::Lzhuf: bytes = decodeLzhuf(source, size); break;
    default: return std::nullopt;
    }
    if (!source.ready())
        return std::nullopt;
    // A last match is written whole and may have gone past the size.
    bytes.resize(size);
    return bytes;
}

} // namespace engine
