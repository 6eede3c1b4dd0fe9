/*
 * Packs bytes in three ways. The crushed and the lzhuf coding both start from RepeatFinder, which
 * splits the data into literals and back references, and differ in how they write these: as
 * flagged groups of whole bytes, or as an adaptive bit code. The run-length coding works on the
 * bytes directly and needs no finder.
 */
#include "content/formats/Compression.h"

#include "engine/Utility/coding/Crush.h"
#include "engine/Utility/coding/Lzhuf.h"
#include "engine/Utility/streams/EntryCoding.h"

#include <limits>

namespace content {
namespace {

namespace crush = engine::crush;
namespace lzhuf = engine::lzhuf;

/// One byte as it is, or a repeat of earlier ones.
struct Item {
    std::uint8_t literal = 0;
    std::size_t distance = 0;
    // A literal covers one byte, so `items` can advance by `length` for both kinds. A distance of
    // 0 is what marks a literal.
    std::size_t length = 1;

    bool isRepeat() const { return distance != 0; }
};

/// Splits data into literals and repeats, taking the longest repeat that it finds at each place.
class RepeatFinder {
public:
    static constexpr std::size_t MinLength = 3;

    RepeatFinder(ByteView data, std::size_t maxDistance, std::size_t maxLength)
        : data_(data), maxDistance_(maxDistance), maxLength_(maxLength), earlier_(data.size(), None)
    {
        // Places whose three bytes hash alike are chained, each to the one before: in "abcabc",
        // place 3 links to 0. Different bytes can share a hash, so a link is only a candidate. The
        // last two places begin no triple and keep None.
        std::vector<std::size_t> latest(HashCount, None);
        for (std::size_t at = 0; at + MinLength <= data.size(); ++at) {
            const std::size_t hash = (data[at] * 961U + data[at + 1] * 31U + data[at + 2]) % HashCount;
            earlier_[at] = latest[hash];
            latest[hash] = at;
        }
    }

    std::vector<Item> items() const
    {
        std::vector<Item> items;
        for (std::size_t at = 0; at < data_.size(); at += items.back().length)
            items.push_back(itemAt(at));
        return items;
    }

private:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t HashCount = 4093;
    /// Looking further back than this many candidates costs much and gains little.
    static constexpr int MaxTries = 64;

    Item itemAt(std::size_t at) const
    {
        // Limits a repeat to both the longest length the format can express and the data that is
        // left.
        const ByteView wanted = data_.subspan(at, std::min(maxLength_, data_.size() - at));
        Item best{data_[at]};
        std::size_t from = earlier_[at];
        // The chain only leads further back, so the first candidate that is too far ends the
        // search. None has to be ruled out before the subtraction.
        for (int tries = 0; tries < MaxTries && from != None && at - from <= maxDistance_; ++tries) {
            // The source may run into the place being filled. In "aaaa", place 1 matches place 0
            // for three bytes at distance 1.
            const auto length =
                static_cast<std::size_t>(std::ranges::mismatch(wanted, data_.subspan(from)).in1 - wanted.begin());
            // Only a strictly longer match replaces the best, so among equals the nearest stays.
            if (length >= MinLength && length > best.length)
                best = {.distance = at - from, .length = length};
            if (length == wanted.size())
                break;
            from = earlier_[from];
        }
        return best;
    }

    ByteView data_;
    std::size_t maxDistance_;
    std::size_t maxLength_;
    std::vector<std::size_t> earlier_; ///< For each place, the last one before it that may begin alike.
};

// Both formats have the same shortest repeat, which lets one finder serve them.
static_assert(crush::MinLength == RepeatFinder::MinLength && lzhuf::MinMatch == RepeatFinder::MinLength);

void writeCrushedGroup(ByteWriter& out, std::span<const Item> group)
{
    // The flags precede the items they describe, with the first item in the highest flag.
    unsigned flags = 0;
    for (std::size_t place = 0; place < group.size(); ++place)
        flags |= group[place].isRepeat() ? crush::FirstItemFlag >> place : 0;
    out.u8(flags);
    for (const Item& item : group) {
        if (item.isRepeat())
            out.u16(static_cast<int>((item.distance - 1) << crush::LengthBits | (item.length - crush::MinLength)));
        else
            out.u8(item.literal);
    }
}

/// Packs bits into bytes, the most significant first.
class BitWriter {
public:
    void bit(bool set)
    {
        // Every eighth bit opens a new zero byte, so an unfinished last byte is padded with zeros.
        if (count_ % 8 == 0)
            bytes_.push_back(0);
        if (set)
            bytes_.back() |= static_cast<std::uint8_t>(0x80 >> count_ % 8);
        ++count_;
    }

    void bits(std::size_t value, int count)
    {
        while (count-- > 0)
            bit(((value >> count) & 1) != 0);
    }

    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
    std::size_t count_ = 0;
};

void writeDistance(BitWriter& out, std::size_t distance)
{
    // The upper part of the distance gets a prefix code and the lower bits follow plainly. Codes
    // are numbered in sequence within each length, starting with length 0. If the table held 0, 1
    // and 2 codes, ranks 0, 1 and 2 would become 0, 10 and 11.
    std::size_t rank = (distance - 1) >> lzhuf::PlainDistanceBits;
    std::size_t firstCode = 0;
    int length = 0;
    for (const unsigned codes : lzhuf::DistanceCodesOfLength) {
        if (rank < codes)
            break;
        rank -= codes;
        firstCode = (firstCode + codes) << 1;
        ++length;
    }
    out.bits(firstCode + rank, length);
    out.bits(distance - 1, lzhuf::PlainDistanceBits);
}

// A count shares its byte with RunFlag and so has to stay below it.
constexpr std::size_t MaxRun = engine::RunFlag - 1;

std::size_t leadingRun(ByteView bytes)
{
    // `bytes` must not be empty, and the result is at least 1.
    std::size_t length = 1;
    while (length < std::min(bytes.size(), MaxRun) && bytes[length] == bytes[0])
        ++length;
    return length;
}

} // namespace

Bytes crushed(ByteView plain)
{
    const std::vector<Item> items = RepeatFinder(plain, crush::MaxDistance, crush::MaxLength).items();
    const std::size_t fullGroups = items.size() / crush::GroupItems;
    // The count of full groups is stored in 16 bits. Empty input gives just the three zero bytes
    // of the head.
    require(fullGroups <= std::numeric_limits<std::uint16_t>::max(), "crushed data has at most 65,535 groups");

    ByteWriter out;
    out.u16(static_cast<int>(fullGroups));
    out.u8(static_cast<int>(items.size() % crush::GroupItems));
    for (std::size_t first = 0; first < items.size(); first += crush::GroupItems)
        writeCrushedGroup(out, std::span(items).subspan(first, std::min(crush::GroupItems, items.size() - first)));
    return out.take();
}

Bytes runLengthCoded(ByteView plain)
{
    constexpr std::size_t ShortestUsefulRun = 3;
    ByteWriter out;
    while (!plain.empty()) {
        std::size_t count = leadingRun(plain);
        if (count >= ShortestUsefulRun) {
            out.u8(engine::RunFlag | static_cast<int>(count));
            out.u8(plain[0]);
        } else {
            // A plain stretch goes on until a run worth coding begins, since a shorter run would
            // cost as much and split the stretch. "abbbb" becomes 1, "a", then RunFlag | 4, "b".
            while (count < std::min(plain.size(), MaxRun) && leadingRun(plain.subspan(count)) < ShortestUsefulRun)
                ++count;
            out.u8(static_cast<int>(count));
            out.bytes(plain.first(count));
        }
        plain = plain.subspan(count);
    }
    return out.take();
}

Bytes lzhufCoded(ByteView plain)
{
    BitWriter out;
    lzhuf::AdaptiveCode code;
    // The items hold no reference to the finder, so it may be gone before the loop starts. `code`
    // lives for the whole input, and its symbols must be encoded in order, once each.
    for (const Item& item : RepeatFinder(plain, lzhuf::RingSize - lzhuf::MaxMatch, lzhuf::MaxMatch).items()) {
        const std::size_t symbol =
            item.isRepeat() ? lzhuf::FirstMatchSymbol + item.length - lzhuf::MinMatch : item.literal;
        for (const bool bit : code.encode(symbol))
            out.bit(bit);
        if (item.isRepeat())
            writeDistance(out, item.distance);
    }
    return out.take();
}

} // namespace content
