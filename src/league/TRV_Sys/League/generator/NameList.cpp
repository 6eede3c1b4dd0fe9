/*
 * Reads and writes lists of names: a head of four 32-bit numbers, of which the reader skips the
 * second, and then entries of equal size. NameListContents produces the layout that DrawName
 * expects.
 */
#include "league/TRV_Sys/League/generator/NameList.h"

#include "engine/Utility/streams/VolumeAwareReader.h"
#include "league/Records/PlayerRecordData.h"
#include "league/TRV_Sys/League/generator/Dice.h"

namespace league {
namespace {

constexpr std::uint32_t Mark = 0x12345678;
/// A draw has 15 bits.
constexpr std::uint32_t MostNames = 0x8000;

} // namespace

std::string DrawName(std::string_view file)
{
    const platform::Bytes bytes = engine::VolumeAwareReader::load(file).value_or(platform::Bytes{});
    platform::ByteReader list(bytes);
    const std::uint32_t mark = list.u32();
    list.skip(4);
    const std::uint32_t count = std::min(list.u32(), MostNames);
    const std::size_t entrySize = list.u32();
    if (mark != Mark || count == 0 || entrySize == 0)
        return {};
    // Entries have a fixed size, so the drawn one is reached without reading the others: number 3
    // of 16-byte entries starts 48 bytes after the head.
    list.skip(entrySize * static_cast<std::size_t>(RandomRange(0, static_cast<int>(count) - 1)));
    // The entry size comes from the file and may exceed what a player's record holds.
    return list.text(entrySize).substr(0, PlayerRecordData::NameSize - 1);
}

platform::Bytes NameListContents(const std::vector<std::string>& names)
{
    platform::ByteWriter list;
    list.u32(Mark);
    list.u32(0);
    list.u32(std::ssize(names));
    list.u32(PlayerRecordData::NameSize);
    for (const std::string& name : names)
        list.text(name, PlayerRecordData::NameSize);
    return list.take();
}

} // namespace league
