/*
 * Loads the weather file into three lists, writes them back, and looks up a city together with the
 * tables it needs. Cities refer to regions and calm tables by their place in these lists, counted
 * from 1, so the order within a list must survive loading and saving.
 */
#include "league/Records/Climate.h"

#include "engine/Utility/files/ChunkHead.h"
#include "engine/Utility/streams/ChunkReader.h"
#include "league/Records/Codec.h"

namespace league {
namespace {

constexpr std::string_view CityTag = "WeC:";
constexpr std::string_view RegionTag = "WeR:";
constexpr std::string_view CalmTag = "WeW:";

template <class Record>
std::vector<Record> readRecords(std::string_view tag)
{
    std::vector<Record> records;
    engine::ChunkReader file;
    file.open(ClimateFileName);
    // The next number is one more than what has been read. Reading ends at the first record that
    // is missing, too short or refused; skipping it instead would shift the numbers of those
    // behind it. Of a longer record, only the first Size bytes are used.
    while (file.findRecord(tag, static_cast<int>(records.size()) + 1) != engine::ChunkReader::NotFound &&
           file.recordLength() >= static_cast<int>(Record::Size)) {
        const std::optional<Record> record = decode<Record>(file.readBytes(Record::Size));
        if (!record)
            break;
        records.push_back(*record);
    }
    return records;
}

template <class Record>
void writeRecords(platform::ByteWriter& file, std::string_view tag, const std::vector<Record>& records)
{
    for (const Record& record : records) {
        file.bytes(engine::ChunkHead{std::string(tag), Record::Size}.encode());
        file.bytes(encode(record));
    }
}

bool isAmong(std::size_t number, std::size_t count)
{
    // A negative int cast by the caller becomes a huge number, so it fails here just as 0 does.
    return number >= 1 && number <= count;
}

} // namespace

void PercentRange::transfer(engine::Transfer& io)
{
    io(low, high);
}

void CityClimate::transfer(engine::Transfer& io)
{
    io.text(name, 22)(temperature, rainChance, region, windDie, windOffset, calmTable, altitude);
}

void RainRegion::transfer(engine::Transfer& io)
{
    io(kinds);
}

void CalmTable::transfer(engine::Transfer& io)
{
    io(speeds);
}

Climate Climate::load()
{
    return {readRecords<CityClimate>(CityTag), readRecords<RainRegion>(RegionTag), readRecords<CalmTable>(CalmTag)};
}

Bytes Climate::fileContents() const
{
    platform::ByteWriter file;
    writeRecords(file, CityTag, cities);
    writeRecords(file, RegionTag, regions);
    writeRecords(file, CalmTag, calmTables);
    return file.take();
}

const CityClimate* Climate::city(int number) const
{
    if (!isAmong(static_cast<std::size_t>(number), cities.size()))
        return nullptr;
    const CityClimate& found = cities[static_cast<std::size_t>(number - 1)];
    // Tables beyond MaxCount do not count even if the file holds them: with 20 regions loaded, a
    // city in region 19 is refused.
    const bool complete = isAmong(found.region, std::min(regions.size(), RainRegion::MaxCount)) &&
                          isAmong(found.calmTable, std::min(calmTables.size(), CalmTable::MaxCount));
    return complete ? &found : nullptr;
}

} // namespace league
