/*
 * Appends notes on substitutions to one file and keeps a table of pitch results, by balls and
 * strikes, in another. Both logs are off until switched on. rememberCount has to run before
 * logPitchResult, since it picks the row that the next result goes into. The table lives only in
 * its file: each logged result loads it, changes it and saves it, and the report loads it again.
 */
#include "modules/KDSim/records/roster/RosterLogs.h"

#include "engine/Math/Integer.h"
#include "engine/Utility/files/File.h"
#include "platform/Bytes.h"

#include <fmt/format.h>

#include <numeric>

namespace ballpark {
namespace {

constexpr std::string_view ResultFile = "pitchres.log";
constexpr int BallCounts = 4;
constexpr int StrikeCounts = 3;

using ResultRow = std::array<std::uint32_t, PitchResultCount>;
/// By strikes, and within those by balls.
using ResultTable = std::array<ResultRow, BallCounts * StrikeCounts>;

bool subsLogOn = false;
bool pitchResultLogOn = false;
int rememberedRow = 0;
PitchResult lastLogged = PitchResult::Ball;

std::optional<ResultTable> readResults()
{
    // A missing file is read as no bytes, and ok() after the last of the 60 counts decides between
    // a table and nothing.
    const platform::Bytes bytes = File::load(ResultFile).value_or(platform::Bytes());
    platform::ByteReader file(bytes);
    ResultTable table;
    for (ResultRow& row : table) {
        for (std::uint32_t& count : row)
            count = file.u32();
    }
    return file.ok() ? std::optional(table) : std::nullopt;
}

void writeResults(const ResultTable& table)
{
    platform::ByteWriter file;
    for (const ResultRow& row : table) {
        for (const std::uint32_t count : row)
            file.u32(count);
    }
    File::save(ResultFile, file.data());
}

// The total is ignored; it is there so that tableText can take either cell function.
std::string totalCell(std::uint64_t count, std::uint64_t)
{
    return fmt::format(" {:10} |", count);
}

std::string percentCell(std::uint64_t count, std::uint64_t total)
{
    // This also keeps a row without pitches from dividing by a total of 0. Other shares are cut,
    // not rounded: 2 of 3 gives 66.66.
    if (count == 0)
        return "   0        |";
    return fmt::format(" {:3}.{:02}     |", count * 100 / total, count * 10000 / total % 100);
}

std::string tableText(const ResultTable& table, std::string (*cell)(std::uint64_t, std::uint64_t))
{
    std::string text = "Count | balls      | s strikes  | c strikes  | foul       | in play    |\r\n";
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Row 6 is printed as 2-1, from 6 % 4 balls and 6 / 4 strikes, which undoes the sum in
        // rememberCount.
        text += fmt::format("{}-{}   |", i % BallCounts, i / BallCounts);
        const std::uint64_t total = std::accumulate(table[i].begin(), table[i].end(), std::uint64_t{0});
        for (const std::uint32_t count : table[i])
            text += cell(count, total);
        text += "\r\n";
    }
    return text;
}

} // namespace

void SetSubsLog(bool on)
{
    subsLogOn = on;
}

bool SubsLogOn()
{
    return subsLogOn;
}

void SetPitchResultLog(bool on)
{
    pitchResultLogOn = on;
}

bool PitchResultLogOn()
{
    return pitchResultLogOn;
}

void logSubsEntry(std::string_view text)
{
    File file;
    if (subsLogOn && file.append("sub.log"))
        file.print(text);
}

void logSubCheck(std::string_view lines, int chance)
{
    if (subsLogOn && chance > 0)
        logSubsEntry(fmt::format("??? Check For Sub ???\r\n{} Chance = {}\r\n\r\n", lines, chance));
}

void rememberCount(int balls, int strikes)
{
    // The clamps keep a finished count, such as a fourth ball, inside the table. One ball and two
    // strikes give row 9.
    rememberedRow = ClampInt(strikes, 0, StrikeCounts - 1) * BallCounts + ClampInt(balls, 0, BallCounts - 1);
}

void logPitchResult(PitchResult result)
{
    if (!pitchResultLogOn)
        return;
    // Without a readable table the counts start from 0.
    ResultTable table = readResults().value_or(ResultTable{});
    ResultRow& row = table[rememberedRow];
    std::uint32_t& countedAtContact = row[static_cast<int>(lastLogged)];
    if (result == PitchResult::Foul && countedAtContact > 0)
        --countedAtContact;
    ++row[static_cast<int>(result)];
    lastLogged = result;
    writeResults(table);
}

void writePitchResultReport()
{
    // With the log off, or no readable table, no report is written.
    if (const std::optional<ResultTable> table = pitchResultLogOn ? readResults() : std::nullopt) {
        const std::string text = fmt::format("Totals\r\n{}\r\nPercentages\r\n{}", tableText(*table, totalCell),
                                             tableText(*table, percentCell));
        File::save("prlog.txt", platform::bytesOf(text));
    }
}

} // namespace ballpark
