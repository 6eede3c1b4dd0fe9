/*
 * Serves effects from a single bank file, which holds a 16-bit count, a table of 32-bit offsets
 * and a WAVE image at each offset. open() keeps the table in memory and the file open; read() then
 * seeks to an entry, checks its head and loads the samples.
 */
#include "engine/Utility/sound/SoundBank.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"

namespace engine {
namespace {

using platform::ByteReader;
using platform::WaveFormat;

constexpr int CountSize = 2;
constexpr int OffsetSize = 4;
constexpr int EntryHeadSize = 44;

File bank;
std::vector<std::int32_t> offsets;

// The default argument is evaluated where the function is called, so the report names the place in
// read() that failed.
std::nullopt_t reportCutEntry(std::source_location where = std::source_location::current())
{
    AssertionFailed({}, where);
    return std::nullopt;
}

} // namespace

bool SoundBank::open(std::string_view fileName)
{
    // Cleared before anything can fail, so that after a failed open the count is 0 and read()
    // turns down every index.
    offsets.clear();
    if (!bank.open(fileName))
        return AssertionFailed();
    const auto countField = bank.readBytes(CountSize);
    if (!countField)
        return AssertionFailed();
    const int entries = ByteReader(*countField).u16();
    // The table has one offset more than there are entries. For 3 entries 16 bytes are read, and
    // the first 3 offsets are kept.
    const auto table = bank.readBytes((entries + 1) * OffsetSize);
    if (!table)
        return AssertionFailed();

    ByteReader in(*table);
    for (int entry = 0; entry < entries; ++entry)
        offsets.push_back(in.i32());
    return true;
}

int SoundBank::count()
{
    return static_cast<int>(offsets.size());
}

std::optional<SoundSample> SoundBank::read(int index)
{
    if (index < 0 || index >= count())
        return std::nullopt;
    const std::int32_t offset = offsets[static_cast<std::size_t>(index)];
    std::array<std::uint8_t, EntryHeadSize> headBytes{};
    if (offset < 0 || bank.seek(offset) != offset || !bank.read(headBytes))
        return reportCutEntry();

    ByteReader head(headBytes);
    const bool isRiff = head.matches("RIFF");
    // Steps over the RIFF length, so that the next match starts at the form type.
    head.u32();
    if (!isRiff || !head.matches("WAVE") || !head.matches("fmt ") || head.u32() != WaveFormat::StoredSize)
        return std::nullopt;
    const WaveFormat format = WaveFormat::read(head);
    if (!head.matches("data"))
        return std::nullopt;

    auto data = bank.readBytes(head.u32());
    if (!data)
        return reportCutEntry();
    return SoundSample{format, std::move(*data)};
}

} // namespace engine
