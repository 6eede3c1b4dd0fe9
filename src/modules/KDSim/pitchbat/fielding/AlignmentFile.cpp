/*
 * Keeps the whole association as one table in memory: a version word, then a record of three
 * alignments for each club number, each entry a distance followed by a heading. Loading takes one
 * club's record out of the table, falls back on the usual alignment, and writes a new file when
 * none can be read. Saving reads the table, replaces one record and writes everything back.
 */
#include "modules/KDSim/pitchbat/fielding/AlignmentFile.h"

#include "engine/Utility/files/File.h"

namespace ballpark {
namespace {

constexpr int Version = 1;
constexpr int RecordCount = 49;

using Records = std::array<ClubAlignments, RecordCount>;

// Record 0 has its place in the file but is never handed out, so the clubs that can be kept are 1
// to 48.
bool hasRecord(int club)
{
    return club > 0 && club < RecordCount;
}

/// What a short file lacks stays as it was. False if there is no file of this version.
bool read(std::string_view path, Records& records)
{
    const auto file = File::load(path);
    if (!file)
        return false;
    platform::ByteReader in(*file);
    if (in.u16() != Version)
        return false;
    for (ClubAlignments& record : records) {
        for (Alignment& alignment : record) {
            for (AlignmentEntry& entry : alignment) {
                // Braces fix the order of the two reads, distance before heading, which has to
                // match write().
                const AlignmentEntry stored{in.i16(), in.i16()};
                entry = in.ok() ? stored : entry;
            }
        }
    }
    return true;
}

bool write(std::string_view path, const Records& records)
{
    platform::ByteWriter out;
    out.u16(Version);
    for (const ClubAlignments& record : records) {
        for (const Alignment& alignment : record) {
            for (const AlignmentEntry& entry : alignment) {
                out.i16(entry.distance);
                out.i16(entry.heading);
            }
        }
    }
    return File::save(path, out.data());
}

} // namespace

std::string AlignmentFile::pathFor(std::string_view association)
{
    return "assn\\" + std::string(platform::files::lastPart(association)) + ".def";
}

ClubAlignments AlignmentFile::load(std::string_view path, int club, const Alignment& usual)
{
    const ClubAlignments unchanged{usual, usual, usual};
    Records records;
    records.fill(unchanged);
    if (!read(path, records))
        write(path, records);
    return hasRecord(club) ? records[club] : unchanged;
}

bool AlignmentFile::save(std::string_view path, int club, const ClubAlignments& alignments)
{
    Records records;
    records.fill(alignments);
    // The club is checked first, so club 0 fails before the file is touched. No file is created
    // here; load() does that.
    if (!hasRecord(club) || !read(path, records))
        return false;
    records[club] = alignments;
    return write(path, records);
}

} // namespace ballpark
