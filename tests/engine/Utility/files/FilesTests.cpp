/*
 * Checks error boxes, file lookup, chunks, volumes, string pools and unpacking, on files built by
 * the content library. A test announces the message boxes it expects with answerBox before the
 * call that shows them, and boxesShown tells what appeared. Damage is tried in two ways: a cut
 * file has to be refused or come out short, while a corrupted one may pass but must stay within
 * its bounds. Roots, the current volume and the shutdown routine are global, so they are set
 * before the files are opened.
 */
#include "content/formats/Chunks.h"
#include "content/formats/Compression.h"
#include "content/formats/TextFiles.h"
#include "content/formats/Volumes.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/coding/Crush.h"
#include "engine/Utility/files/DirFile.h"
#include "engine/Utility/files/File.h"
#include "engine/Utility/files/StrPool.h"
#include "engine/Utility/files/Volume.h"
#include "platform/FatalError.h"
#include "platform/headless/Headless.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

namespace engine {
namespace {

using platform::Answer;
using platform::Bytes;
using platform::headless::answerBox;
using platform::headless::boxesShown;
using support::writeFile;
using support::writeText;
using testing::StartsWith;

Bytes bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// The folder roots and the shutdown routine outlive a test, so the destructor puts them back even
// after a failure. Otherwise the next test would search the wrong folders or call a routine that
// is not its own.
class GameFiles : public testing::Test {
protected:
    ~GameFiles() override
    {
        DosFile::setLocalRoot("");
        DosFile::setCdRoot("");
        SetShutdownRoutine(nullptr);
    }
};

TEST_F(GameFiles, AnAssertionGoesOnButAFatalErrorDoesNot)
{
    static int shutdowns = 0;
    SetShutdownRoutine([](int) { ++shutdowns; });
    answerBox("Assertion Failed");
    // The expected text holds the line of the call to AssertionFailed, so that call must stay on
    // the line directly below this one.
    const int line = __LINE__ + 1;
    EXPECT_FALSE(AssertionFailed("two men on third"));
    EXPECT_THAT(boxesShown().back().text,
                StartsWith(fmt::format("FilesTests.cpp:{}\r\n[two men on third]\r\n\r\nAn error has", line)));

    answerBox("System Error");
    EXPECT_THROW(FatalError("no ball"), platform::FatalError);
    EXPECT_THAT(boxesShown().back().text, StartsWith("no ball\r\n\r\nAn error has occurred in Pennantry.\r\n"));
    // The routine ran once for the assertion, which then returned false, and once for the fatal
    // error, which threw.
    EXPECT_EQ(shutdowns, 2);
}

TEST_F(GameFiles, ANameIsLookedForLocallyThenOnTheCdThenInTheVolume)
{
    platform::files::makeFolder("local");
    platform::files::makeFolder("cd");
    DosFile::setLocalRoot("local");
    // One root is given with its closing backslash and the other without; both have to work.
    DosFile::setCdRoot("cd\\");
    writeText("local\\a.txt", "local");
    writeText("cd\\a.txt", "cd");
    writeText("cd\\b.txt", "cd");
    // The names overlap on purpose, with different contents: what is loaded shows which place won.
    // The volume itself is found through the CD root, so the roots come first.
    writeFile("cd\\v.dat", content::keyedVolume({{"b.txt", bytes("volume")}, {"c.txt", bytes("volume")}}));
    Volume volume;
    ASSERT_TRUE(volume.open("v.dat"));
    VolFile::setVolume(&volume);

    EXPECT_EQ(File::load("A.TXT"), bytes("local"));
    EXPECT_EQ(File::load("B.TXT"), bytes("cd"));
    EXPECT_EQ(File::load("C.TXT"), bytes("volume"));
    EXPECT_EQ(File::load("D.TXT"), std::nullopt);
    // The size tells the folder: 5 is the local a.txt, found before the CD's, and 2 is b.txt,
    // which is on the CD and not in the local folder.
    EXPECT_EQ(DirFile::firstSize("*.txt"), 5);
    EXPECT_EQ(DirFile::firstSize("b.*"), 2);
}

TEST_F(GameFiles, ARequiredFileAsksForTheCdUntilThePlayerGivesUp)
{
    // The boxes come in this order: trying again leads to the request for the CD, and cancelling
    // that leads to the last message and the fatal error.
    answerBox("Failure opening gone.dat", Answer::Retry);
    answerBox("Please insert the Pennantry CD", Answer::Cancel);
    answerBox("CD not present.");
    EXPECT_THROW(Volume().open("gone.dat"), platform::FatalError);
    EXPECT_EQ(boxesShown().size(), 3U);
}

TEST_F(GameFiles, ChunksAreWrittenTwoDeepAndACutOneIsReported)
{
    File file;
    ASSERT_TRUE(file.create("chunks"));
    // A tag has to have four characters, and a third level is refused without harming the two that
    // are open.
    EXPECT_FALSE(file.beginChunk("GDO"));
    EXPECT_TRUE(file.beginChunk("OUT:") && file.beginChunk("INN:") && file.print("ab"));
    EXPECT_FALSE(file.beginChunk("TOO:"));
    EXPECT_TRUE(file.endChunk() && file.endChunk());
    EXPECT_FALSE(file.endChunk());

    Bytes written = support::readFile("chunks");
    // The outer length of 10 is the inner chunk's header of 8 and its 2 bytes. The top bit of the
    // length, 0x80 in its last byte, is set on the chunk that holds another.
    EXPECT_EQ(written, (Bytes{'O', 'U', 'T', ':', 10, 0, 0, 0x80, 'I', 'N', 'N', ':', 2, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(written, content::nestedChunk("OUT:", {content::chunk("INN:", bytes("ab"))}));
    file.seek(0);
    // The first call meets the outer chunk and finds the wrong tag, but it has read past that
    // header, so the same call then finds the inner chunk.
    EXPECT_EQ(file.readChunk("INN:"), std::nullopt);
    EXPECT_EQ(file.readChunk("INN:"), bytes("ab"));

    // With one byte gone the outer chunk still claims 10 bytes and just 9 are left. That has to be
    // reported once and give no data.
    written.pop_back();
    writeFile("cut", written);
    file.open("cut");
    answerBox("Assertion Failed");
    EXPECT_EQ(file.readChunk("OUT:"), std::nullopt);
    EXPECT_EQ(boxesShown().size(), 1U);
}

TEST_F(GameFiles, AVolumeGivesBackEveryMemberAndNothingBeyondIt)
{
    static_assert(keyed::nameKey("info.dat", {0, 1, 2, 3}) == 0x494DEE52);
    // Numbers that differ only in their order need other key positions than the usual ones.
    constexpr int PlayerCount = 100;
    std::vector<content::Member> members;
    members.reserve(PlayerCount);
    for (int number = 0; number < PlayerCount; ++number)
        members.push_back({fmt::format("player{:02}.dbm", number), bytes(fmt::format("number {}", number))});
    writeFile("v.dat", content::keyedVolume(members));
    Volume volume;
    ASSERT_TRUE(volume.open("v.dat"));
    VolFile::setVolume(&volume);
    for (const content::Member& member : members)
        EXPECT_EQ(File::load(member.name), member.bytes);

    VolFile member;
    EXPECT_FALSE(member.open("player007.dbm"));
    ASSERT_TRUE(member.open("PLAYER07.DBM"));
    // A position before the start becomes 0. The member holds \"number 7\", 8 bytes, so two before
    // the end is 6.
    EXPECT_EQ(member.seek(-5), 0);
    EXPECT_EQ(member.seek(-2, SeekOrigin::End), 6);
    Bytes three(3);
    // Two bytes are left, so reading three fails, and the position stays at 6.
    EXPECT_FALSE(member.read(three));
    EXPECT_EQ(member.tell(), 6);
    answerBox("Can't write to volume.");
    EXPECT_FALSE(member.write(three));
}

TEST_F(GameFiles, ACopyGoesPieceByPieceAndFailsWhereTheSourceRunsOut)
{
    Bytes big(40'000);
    // The pattern repeats after 251 bytes, a prime, so a piece of some round size copied twice or
    // out of order would not match.
    for (std::size_t at = 0; at < big.size(); ++at)
        big[at] = static_cast<std::uint8_t>(at % 251);
    writeFile("v.dat", content::keyedVolume({{"big.dat", big}}));
    Volume volume;
    ASSERT_TRUE(volume.open("v.dat"));
    VolFile::setVolume(&volume);

    File source;
    ASSERT_TRUE(source.open("big.dat"));
    source.seek(100);
    File copy;
    ASSERT_TRUE(copy.create("copy.dat"));
    EXPECT_TRUE(copy.copyFrom(source, 39'000));
    // From 100 on, 39,000 bytes are copied and 900 remain, one fewer than asked for. The
    // comparison below shows that none of those 900 reach the copy.
    EXPECT_FALSE(copy.copyFrom(source, 901));
    copy.close();
    EXPECT_EQ(File::load("copy.dat"), Bytes(big.begin() + 100, big.begin() + 39'100));
}

TEST_F(GameFiles, TheBuilderRefusesMembersThatCannotBeToldApart)
{
    // The first two pairs differ in just one bit, the one that tells small letters from capitals:
    // '[' is 0x5B and '{' is 0x7B. The name after them has 13 characters.
    const std::vector<content::Member> refused[] = {
        {{"a.dat", {}}, {"A.DAT", {}}},
        {{"a[.dat", {}}, {"a{.dat", {}}},
        {{"thirteen1.dat", {}}},
        {{"game.sav", {}}},
        {{" ", {}}},
    };
    for (const auto& members : refused)
        EXPECT_THROW(content::keyedVolume(members), content::Error) << members[0].name;
    EXPECT_NO_THROW(content::keyedVolume({{"lens.cfg", {}}}));
}

TEST_F(GameFiles, ADamagedVolumeIsRefusedOrStaysInsideItsFile)
{
    const Bytes file = content::keyedVolume({{"a.dat", bytes("first")}, {"b.dat", bytes("second")}});
    for (const Bytes& cut : support::cutCopies(file)) {
        writeFile("v.dat", cut);
        EXPECT_FALSE(Volume().open("v.dat")) << cut.size();
    }
    for (const Bytes& corrupted : support::corruptedCopies(file)) {
        writeFile("v.dat", corrupted);
        Volume volume;
        // The result is ignored because either outcome is allowed. If a member can still be
        // opened, though, it must be readable to its end.
        volume.open("v.dat");
        VolFile::setVolume(&volume);
        if (VolFile member; member.open("a.dat") || member.open("b.dat")) {
            EXPECT_TRUE(member.readRest());
        }
    }
}

TEST_F(GameFiles, AStringPoolIsKeptOnlyWhenItIsSound)
{
    const Bytes file = content::stringPool({"a", "bc"});
    EXPECT_EQ(file, (Bytes{1, 0, 2, 0, 0, 0, 2, 0, 5, 0, 'a', 0, 'b', 'c', 0}));
    writeFile("p.str", file);
    StrPool pool("p.str");
    EXPECT_STREQ(pool.string(1), "bc");
    // Strings are numbered from 0, so 2 is just past the last and gives null.
    EXPECT_EQ(pool.string(2), nullptr);

    // The same pool is loaded again and again, so a refused file must also clear the strings from
    // the load before: the count is 2 or 0, never a leftover. The box is announced each time,
    // since a damaged file may raise an assertion.
    const auto load = [&pool](const Bytes& damaged) {
        writeFile("p.str", damaged);
        answerBox("Assertion Failed");
        const bool loaded = pool.load("p.str");
        EXPECT_EQ(pool.count(), loaded ? 2 : 0);
        return loaded;
    };
    for (const Bytes& cut : support::cutCopies(file))
        EXPECT_FALSE(load(cut));
    // Some corrupted copies may still load, so the result is not judged here, just the count
    // checked inside load.
    std::ranges::for_each(support::corruptedCopies(file), load);
}

// Uncrush returns how many bytes it wrote, and room is the space it may fill.
Bytes uncrushed(const Bytes& crushed, std::size_t room)
{
    Bytes plain(room);
    plain.resize(Uncrush(plain, crushed));
    return plain;
}

TEST(Crush, UnpacksLiteralsAndOverlappingRepeats)
{
    EXPECT_EQ(uncrushed({0, 0, 2, 0, 'A', 'B'}, 20), bytes("AB"));
    // A single stored A comes out as four, because the repeat copies bytes that it has itself just
    // written.
    EXPECT_EQ(uncrushed({1, 0, 0, 0x40, 'A', 0, 0, '1', '2', '3', '4', '5', '6'}, 20), bytes("AAAA123456"));
}

TEST(Crush, GivesBackWhatWasCrushedAndStaysInBoundsOnDamage)
{
    // The seed is fixed and the standard defines this generator's sequence, so the picture is the
    // same in each run. Runs of 1 to 9 equal bytes give the packer something to shorten.
    std::minstd_rand random(1);
    Bytes picture;
    while (picture.size() < 30'000) {
        const auto colour = static_cast<std::uint8_t>(random() % 16);
        picture.insert(picture.end(), 1 + random() % 9, colour);
    }
    EXPECT_LT(content::crushed(picture).size(), picture.size() / 2);
    for (const std::size_t size : {30'000, 200, 8, 1, 0}) {
        const Bytes plain(picture.data(), picture.data() + size);
        // The spare byte of room would reveal an unpacker that writes one byte too many. The sizes
        // go down to an empty input.
        EXPECT_EQ(uncrushed(content::crushed(plain), size + 1), plain);
    }

    const Bytes crushed = content::crushed(std::span(picture).first(200));
    for (const Bytes& cut : support::cutCopies(crushed))
        EXPECT_LT(uncrushed(cut, 200).size(), 200U);
    // Corrupted data may unpack to anything that fits, so nothing is compared; the call has to
    // return without leaving its buffers.
    for (const Bytes& corrupted : support::corruptedCopies(crushed))
        uncrushed(corrupted, 200);
}

// Kept last in the file: the line number that follows stands for a source file this long.
TEST_F(GameFiles, AnAssertionShowsALineBeyond32767AsANegativeNumber)
{
    // The line number is shown as a signed 16-bit value: 40000 - 65536 is -25536. The directive
    // numbers the line right after it, so the call has to stay directly beneath.
    answerBox("Assertion Failed");
#line 40000
    AssertionFailed();
    EXPECT_THAT(boxesShown().back().text, StartsWith("FilesTests.cpp:-25536\r\n\r\nAn error has"));
}

} // namespace
} // namespace engine
