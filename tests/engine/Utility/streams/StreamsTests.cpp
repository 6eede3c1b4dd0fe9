/*
 * Checks the file, chunk, text table and archive streams on files that are built in memory and
 * written just before. Builders and readers are held against each other, with a few byte strings
 * made by hand to anchor them. Damage comes in two kinds: a copy cut short has to show in the
 * result, while a corrupted copy is mostly read just to see that the reader gets through it.
 */
#include "content/formats/Chunks.h"
#include "content/formats/Compression.h"
#include "content/formats/TextFiles.h"
#include "content/formats/Volumes.h"
#include "engine/Utility/streams/BufferedReader.h"
#include "engine/Utility/streams/ChunkReader.h"
#include "engine/Utility/streams/ChunkWriter.h"
#include "engine/Utility/streams/EntryCoding.h"
#include "engine/Utility/streams/TextTable.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>

#include <random>

namespace engine {
namespace {

using content::chunk;
using content::nestedChunk;
using platform::Bytes;
using support::writeFile;
using support::writeText;

Bytes bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

/// Runs of up to that length, of values below that many.
Bytes noise(std::size_t size, unsigned values, unsigned longestRun)
{
    std::minstd_rand random(values);
    Bytes result;
    while (result.size() < size) {
        const auto value = static_cast<std::uint8_t>(random() % values);
        result.insert(result.end(), 1 + random() % longestRun, value);
    }
    result.resize(size);
    return result;
}

TEST(FileStreams, KeepTheirStatusUntilASeekOrAnOpenClearsIt)
{
    EXPECT_EQ(FileReader("gone").status(), StreamStatus::Failed);
    writeText("six", "abcdef");
    FileReader reader("six");
    // A read that cannot be met in full gives nothing, not the six bytes there are. The seek below
    // clears that End, but a later one does not clear a refusal.
    EXPECT_EQ(reader.readBytes(10), Bytes());
    EXPECT_EQ(reader.status(), StreamStatus::End);
    EXPECT_TRUE(reader.seek(4));
    EXPECT_EQ(reader.readBytes(2), bytes("ef"));
    EXPECT_FALSE(reader.write(bytes("x")));
    EXPECT_FALSE(reader.seek(0));
    EXPECT_EQ(reader.status(), StreamStatus::Refused);

    FileStream both;
    // Opening a FileStream keeps what the file holds, and the write is in the file while the
    // stream is still open. A FileWriter empties the file first.
    EXPECT_TRUE(both.open("six") && both.write(bytes("X")));
    EXPECT_EQ(support::readText("six"), "Xbcdef");
    FileWriter("six").write(bytes("new"));
    EXPECT_EQ(support::readText("six"), "new");
}

TEST(FileStreams, AWriteThatTheDiskCannotTakeFails)
{
    // A file may grow to four bytes, as if the disk were full after them.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = 4;
    // Past the limit the kernel sends SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail. Limit and signal are put back before the results are asserted, since the
    // limit holds for every file the process writes, a test report too.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    FileWriter full("full");
    const bool isReady = full.ready();
    const bool isWritten = full.write(bytes("box score"));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
    ASSERT_TRUE(isReady);
    EXPECT_FALSE(isWritten);
    EXPECT_EQ(full.status(), StreamStatus::Failed);
}

TEST(BufferedReader, ReadsAcrossRefillsAndLeavesItsSourceAfterWhatWasRead)
{
    writeText("letters", "abcdefghij");
    FileReader file("letters");
    file.seek(1);
    // Nine bytes through a buffer of four take three fills. The seek to 2 counts from the start of
    // the file, not from where the reader began. detach has to give up what was read ahead, so
    // that the file goes on at 'd'.
    BufferedReader in(&file, 4);
    EXPECT_EQ(in.readBytes(9), bytes("bcdefghij"));
    in.readU8();
    EXPECT_EQ(in.status(), StreamStatus::End);
    EXPECT_TRUE(in.seek(2));
    EXPECT_EQ(in.readU8(), 'c');
    in.detach();
    EXPECT_EQ(file.readU8(), 'd');
}

Bytes requester(std::string_view gadget)
{
    return nestedChunk("REQ:", {chunk("REQ:", bytes("head")), chunk("GAD:", bytes(gadget))});
}

TEST(ChunkReader, FindsRecordsByPathAndOccurrence)
{
    writeFile("r", content::joined({requester("1"), chunk("GAD:", bytes("x")), requester("2"), requester("3")}));
    ChunkReader reader;
    ASSERT_TRUE(reader.open("r"));
    EXPECT_EQ(reader.findRecord("REQ:", ChunkReader::Next), 8);

    // The rows depend on their order. Next goes on from the last find, Again repeats it, and a
    // number counts from the start of the file. The two failed searches leave the last find alone,
    // so Again still gives '2'. A path starts at the top level: the first "GAD:" is the loose 'x',
    // not the nested '1'.
    const struct {
        const char* path;
        int occurrence;
        char body;
    } searches[] = {
        {"REQ:GAD:", ChunkReader::Next, '1'},
        {"REQ:GAD:", ChunkReader::Next, '2'},
        {"REQ:GAD:", ChunkReader::Again, '2'},
        {"REQ:GAD:", 1, '1'},
        {"REQ:GAD:", 3, '3'},
        {"REQ:GAD:", 2, '2'},
        {"REQ:GAD:", 4, 0},
        {"ABC", 0, 0},
        {"REQ:GAD:", ChunkReader::Again, '2'},
        {"GAD:", 1, 'x'},
    };
    for (const auto& [path, occurrence, body] : searches) {
        const bool found = reader.findRecord(path, occurrence) != ChunkReader::NotFound;
        EXPECT_EQ(found ? reader.readU8() : 0, body) << path << occurrence;
    }

    reader.findRecord("REQ:", 1);
    // Headers take 8 bytes, so the inner "REQ:" with its "head" spans 8 to 20. The gadget's header
    // starts there, and its body at 28.
    reader.seek(20);
    EXPECT_EQ(reader.findRecord("REQ:GAD:", ChunkReader::Next), 28);
}

TEST(ChunkReader, FindsNothingThatLiesBeyondADamagedFile)
{
    const Bytes file = requester("gadget");
    const auto find = [](const Bytes& damaged) {
        writeFile("r", damaged);
        ChunkReader reader;
        reader.open("r");
        const std::int32_t body = reader.findRecord("REQ:GAD:", 1);
        EXPECT_TRUE(body == ChunkReader::NotFound || body + reader.recordLength() <= std::ssize(damaged));
        return body;
    };
    for (const Bytes& cut : support::cutCopies(file))
        EXPECT_EQ(find(cut), ChunkReader::NotFound);
    std::ranges::for_each(support::corruptedCopies(file), find);

    writeText("r", "far too long");
    ChunkReader reader;
    reader.open("r");
    EXPECT_EQ(reader.readString(4), std::nullopt);
    EXPECT_EQ(reader.status(), StreamStatus::Damaged);
}

TEST(ChunkWriter, AppendsRecordsButNoEmptyOne)
{
    writeFile("r", requester("1"));
    ChunkWriter writer;
    ASSERT_TRUE(writer.open("r"));
    EXPECT_TRUE(writer.beginRecord("OUT:") && writer.beginRecord("INN:"));
    // An empty record cannot be ended and stays open, so the write still goes into it, and the two
    // ends that follow close the inner record and then the outer.
    EXPECT_FALSE(writer.endRecord());
    EXPECT_TRUE(writer.write(bytes("ab")) && writer.endRecord() && writer.endRecord());
    EXPECT_EQ(support::readFile("r"),
              content::joined({requester("1"), nestedChunk("OUT:", {chunk("INN:", bytes("ab"))})}));
}

TEST(TextTable, GivesItsTextsAndNoOthers)
{
    EXPECT_EQ(content::textTable({{"a"}, {"b"}}), (Bytes{12, 0, 2, 0, 3, 0, 8, 0, 10, 0, 'a', 0, 'b', 0}));
    const Bytes file = content::textTable({{"Ball", "Strike\nthree"}, {"", "Safe"}});
    writeFile("t", file);
    FileReader in("t");
    // A single text gives a line break as a backslash, whereas readGroup keeps it.
    EXPECT_EQ(TextTable::readString(in, 0, 1), "Strike\\three");
    EXPECT_EQ(TextTable::readString(in, 1, 1), "Safe");
    EXPECT_EQ(TextTable::readGroup(in, 0, 2), (std::vector<std::string>{"Ball", "Strike\nthree"}));
    for (const auto& [group, entry] : {std::pair{0, 2}, {1, 2}, {2, 0}, {-1, 0}, {1, -1}})
        EXPECT_EQ(TextTable::readString(in, group, entry), std::nullopt);

    const auto readLast = [](const Bytes& damaged) {
        writeFile("t", damaged);
        FileReader table("t");
        return TextTable::readGroup(table, 1, 2);
    };
    for (const Bytes& cut : support::cutCopies(file))
        EXPECT_EQ(readLast(cut), std::nullopt);
    std::ranges::for_each(support::corruptedCopies(file), readLast);
}

std::optional<Bytes> decoded(const Bytes& coded, StreamKind kind, std::size_t size)
{
    writeFile("coded", coded);
    FileReader file("coded");
    BufferedReader in(&file, 1024);
    return DecodeEntry(in, kind, size);
}

TEST(EntryCoding, ReadsHandMadeCodes)
{
    // The top bit marks a run: 0x83 repeats the next byte three times, while 0x02 copies the next
    // two as they are.
    EXPECT_EQ(decoded({0x83, 'A', 0x02, 'B', 'C'}, StreamKind::RunLength, 5), bytes("AAABC"));
    // In the fresh tree 'A' is 1 1100 1101. Repeating three is 1000 1100, and from 65 back 0010 000000: the blanks.
    EXPECT_EQ(decoded({0xE6, 0x80}, StreamKind::Lzhuf, 1), bytes("A"));
    EXPECT_EQ(decoded({0x8C, 0x20, 0x00}, StreamKind::Lzhuf, 3), bytes("   "));
    EXPECT_EQ(decoded({1, 2, 3}, StreamKind::Buffered, 3), std::nullopt);
}

TEST(EntryCoding, GivesBackWhatWasCoded)
{
    // The first has symbols enough for the adaptive tree to be rebuilt.
    for (const Bytes& plain : {noise(70'000, 256, 1), noise(20'000, 4, 1), noise(9'000, 200, 300), Bytes()}) {
        // The third holds runs of up to 300, more than a count of one byte can give, so they must
        // be split. Empty input has to come back as empty bytes, not as a failure.
        EXPECT_EQ(decoded(content::lzhufCoded(plain), StreamKind::Lzhuf, plain.size()), plain);
        EXPECT_EQ(decoded(content::runLengthCoded(plain), StreamKind::RunLength, plain.size()), plain);
    }
}

class Archives : public testing::Test {
protected:
    ~Archives() override { ReleaseVolumes(); }

    // Registration is shared state, so the old volumes go before rewritten archives are looked up;
    // the destructor keeps them from the next test.
    static void registerAfresh()
    {
        ReleaseVolumes();
        RegisterVolumes(~0U, ".tst");
    }

    // A little noise, one repeated byte, and noise of two values: these come to be stored,
    // run-length coded and Lzhuf coded, in that order.
    const std::vector<content::Member> members_{
        {"stored.bin", noise(20, 256, 1)}, {"Pics/Shell0.pcx", Bytes(100, 9)}, {"Pics/Shell1.pcx", noise(200, 2, 1)}};
};

TEST_F(Archives, AnEntryReadsLikeAFileHoweverItIsCoded)
{
    writeFile("a.tst", content::volmArchive(members_));
    registerAfresh();
    const struct {
        const char* path;
        StreamKind kind;
        const Bytes& plain;
    } entries[] = {{"STORED.BIN", StreamKind::Stored, members_[0].bytes},
                   {"pics\\shell0.pcx", StreamKind::RunLength, members_[1].bytes},
                   {"pics\\shell1.pcx", StreamKind::Lzhuf, members_[2].bytes}};
    for (const auto& [path, kind, plain] : entries) {
        VolumeAwareReader reader;
        ASSERT_TRUE(reader.open(path));
        EXPECT_EQ(reader.query().kind, kind);
        Bytes tail(10);
        // Only four of the ten bytes wanted are left. read reports that but still delivers them,
        // so the entry's last byte lands at index 3. The seek to 0 then has to start a coded entry
        // afresh.
        EXPECT_TRUE(reader.seek(reader.size() - 4));
        EXPECT_FALSE(reader.read(tail));
        EXPECT_EQ(tail[3], plain.back());
        EXPECT_TRUE(reader.seek(0));
        EXPECT_EQ(reader.readBytes(plain.size()), plain);
    }
    EXPECT_EQ(VolumeAwareReader::load("Shell0.pcx"), std::nullopt);
    EXPECT_EQ(VolumeSet::count("PICS\\shell*.PCX"), 2);
    // A name without a wildcard counts nothing, though the entry exists, and a wildcard does not
    // reach into folders.
    EXPECT_EQ(VolumeSet::count("Pics\\Shell0.pcx"), 0);
    EXPECT_EQ(VolumeSet::count("*.pcx"), 0);
}

TEST_F(Archives, TheDiskComesFirstThenTheHighestPriorityThenTheFirstFound)
{
    // b beats a with priority 5 against 3, and c, its equal, by being found earlier. A loose file
    // then wins without the volumes being registered anew.
    writeFile("a.tst", content::volmArchive({{"x", bytes("a")}}, 3));
    writeFile("b.tst", content::volmArchive({{"x", bytes("b")}}, 5));
    writeFile("c.tst", content::volmArchive({{"x", bytes("c")}}, 5));
    registerAfresh();
    EXPECT_EQ(VolumeAwareReader::load("x"), bytes("b"));
    writeText("x", "disk");
    EXPECT_EQ(VolumeAwareReader::load("x"), bytes("disk"));
}

TEST_F(Archives, DamageFailsWithAStatus)
{
    const Bytes file = content::volmArchive(members_);
    const auto loadAll = [](const Bytes& damaged) {
        writeFile("a.tst", damaged);
        registerAfresh();
        VolumeAwareReader::load("stored.bin");
        VolumeAwareReader::load("Pics\\Shell0.pcx");
        return VolumeAwareReader::load("Pics\\Shell1.pcx");
    };
    for (const Bytes& cut : support::cutCopies(file))
        EXPECT_EQ(loadAll(cut), std::nullopt) << cut.size();
    std::ranges::for_each(support::corruptedCopies(file), loadAll);
}

} // namespace
} // namespace engine
