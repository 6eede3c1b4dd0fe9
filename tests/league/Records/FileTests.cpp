/*
 * Tests the game, results, player, glue and settings files on real files in the test's home
 * folder. The tests write a file through the code under test, then compare its raw bytes or read
 * it back, and several damage a copy to see it refused. Game and results files are chains of
 * records, each a four-byte tag, a 32-bit length and that many bytes. A game's body is scrambled
 * under two key bytes at its start, so tests that look inside must decode it first.
 */
#include "engine/Utility/coding/RecordScrambler.h"
#include "league/Events/Events.h"
#include "league/Records/Codec.h"
#include "league/Records/GameRecord.h"
#include "league/Records/GlueRecord.h"
#include "league/Records/Paths.h"
#include "league/Records/PlayerFile.h"
#include "league/Records/ShellSettings.h"
#include "platform/headless/Headless.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace league;
using namespace std::literals;
using support::readFile;
using testing::ElementsAre;

// With batSize left Unset the game has no difficulty to store, and no DIF record is written for
// it.
GameRecord someGame(SeasonPhase phase, int batSize = DifficultyBlock::Unset)
{
    GameRecord game;
    game.data().type = GameType::Normal;
    game.data().phase = phase;
    game.data().difficulty.sides[HomeSide].batSize = batSize;
    game.data().date = {.day = {1998, 7, 4}, .gameNumber = 11};
    game.block(HomeSide).name = "Seattle";
    return game;
}

// Gives each record as its tag and payload size, such as "GDI:1031". Nothing is decoded, because
// tags and lengths are stored plain.
std::vector<std::string> recordsOf(std::string_view name)
{
    const Bytes file = readFile(name);
    std::vector<std::string> records;
    for (platform::ByteReader reader(file); !reader.atEnd();) {
        const std::string tag = reader.text(4);
        records.push_back(tag + std::to_string(reader.bytes(reader.u32()).size()));
    }
    return records;
}

TEST(GameRecord, IsWrittenOnceAndReadsBackThroughTheGamesDecoder)
{
    // An empty record is refused and leaves no file behind.
    EXPECT_FALSE(GameRecord().appendTo(GameFile::In));
    EXPECT_FALSE(platform::files::exists("game.in"));

    GameRecord game = someGame(SeasonPhase::RegularSeason, 250);
    EXPECT_FALSE(game.write("nowhere\\game.in"));
    // The seed option is shared by all records and is read while appending, so it is set just for
    // this write and then put back to 0.
    GameRecord::setSeedOption(0x1234);
    EXPECT_TRUE(game.appendTo(GameFile::In)) << "a failed write does not spend the record";
    GameRecord::setSeedOption(0);
    EXPECT_FALSE(game.appendTo(GameFile::In));
    EXPECT_TRUE(someGame(SeasonPhase::Arcade).appendTo(GameFile::In));
    // The first game gives GDI, DIF and ADI. The arcade game has the same date set but writes no
    // ADI, so the phase decides whether a date is stored.
    ASSERT_THAT(recordsOf("game.in"), ElementsAre("GDI:1031", "DIF:72", "ADI:12", "GDI:1031"));

    Bytes file = readFile("game.in");
    engine::Decoder decoder;
    // Bytes 8 and 9, the first two after the header, are the key. Decoding runs over the whole
    // buffer, plain headers included, so the seeks below step over the 8 header bytes of DIF and
    // ADI.
    decoder.build(file[8], file[9]);
    decoder.decode(file);
    platform::ByteReader plain(ByteView(file).subspan(10));
    // Offsets now count from the end of the key. The home team's block starts at 490, and its name
    // 12 bytes into that.
    plain.seek(490 + 12);
    EXPECT_EQ(plain.text(17), "Seattle");
    plain.seek(996);
    EXPECT_EQ(plain.u16(), 0x1234);
    // Past the 1029 bytes of the game and the DIF header lie 36 bytes for the first side; batSize
    // opens the second.
    plain.seek(1029 + 8 + 36);
    EXPECT_EQ(plain.i32(), 250);
    plain.seek(1029 + 8 + 72 + 8);
    // From 4 July 1998, 184 days back is 1 January, and 4 * 365 + 1 more, with the leap day of
    // 1996, is 1 January 1994, whose day number is the base.
    EXPECT_EQ(plain.u32(), 728'294U + 4 * 365 + 1 + 184);
}

TEST(GameRecord, LosesItsDifficultyAndItsSeedWhenItIsRewritten)
{
    ASSERT_TRUE(someGame(SeasonPhase::Postseason).appendTo(GameFile::In));
    ASSERT_TRUE(someGame(SeasonPhase::Postseason, 250).appendTo(GameFile::In));
    const std::vector<StoredGame> stored = ReadGames("game.in");
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_FALSE(stored[0].hasDifficulty);
    EXPECT_EQ(stored[1].difficulty.sides[HomeSide].batSize, 250);

    GameRecord game;
    // Games are numbered from 1, so 3 is past the two stored, and the failed read leaves the type
    // at None.
    EXPECT_FALSE(game.readGameIn(3));
    EXPECT_EQ(game.gameType(), GameType::None);
    ASSERT_TRUE(game.readGameIn(2));
    EXPECT_EQ(game.data().date.gameNumber, 11);
    ASSERT_TRUE(game.appendTo(GameFile::Temporary));
    // The destination comes first: the one rewritten game replaces both games in game.in.
    ASSERT_TRUE(CopyGameFile(GameFile::In, GameFile::Temporary));
    EXPECT_THAT(recordsOf("game.in"), ElementsAre("GDI:1031", "ADI:12"));
    EXPECT_NE(ReadGames("game.in").at(0).seed, stored[1].seed);
}

TEST(GameRecord, DoesNotReadFromACutFile)
{
    ASSERT_TRUE(someGame(SeasonPhase::RegularSeason).appendTo(GameFile::In));
    const Bytes whole = readFile("game.in");
    // The whole file is 8 + 1031 + 8 + 12 = 1059 bytes. The cuts fall in the first header, inside
    // the key, one byte short of the game, right after it with the date gone, inside the date, and
    // one byte short of the end.
    for (const std::size_t length : {0, 7, 9, 1038, 1039, 1050, 1058}) {
        support::writeFile("game.in", ByteView(whole).first(length));
        EXPECT_FALSE(GameRecord().readGameIn(1)) << length;
    }
}

TEST(GameFile, IsRefusedWhenARecordCannotBeAGames)
{
    ASSERT_TRUE(someGame(SeasonPhase::Exhibition).appendTo(GameFile::In));
    const Bytes game = readFile("game.in");
    const auto withTail = [&](ByteView tail) {
        Bytes file = game;
        file.insert(file.end(), tail.begin(), tail.end());
        return file;
    };
    // The length 1031 is 0x0407, so raising its low byte gives 1032, and the added zero keeps the
    // file long enough for it.
    Bytes longerGame = game;
    longerGame[4] += 1;
    longerGame.push_back(0);
    // The sv suffix keeps the zero bytes that would end a plain C string. The ADI tail is
    // consistent in itself, with 11 bytes announced and 11 present, but a date takes 12.
    const struct {
        const char* damage;
        Bytes file;
    } cases[] = {
        {"zeros after it", withTail(Bytes(1 << 20))},
        {"a record of another tag", withTail(platform::bytesOf("GDO:\0\0\0\0"sv))},
        {"a game record one byte longer", longerGame},
        {"a date of another length", withTail(platform::bytesOf("ADI:\x0b\0\0\0elevenbytes"sv))},
    };
    // Where only a tail was added, game 1 itself is intact; the change is refused all the same,
    // and the file keeps its bytes.
    for (const auto& [damage, file] : cases) {
        support::writeFile("game.in", file);
        EXPECT_THAT(ReadGames("game.in"), testing::IsEmpty()) << damage;
        EXPECT_FALSE(IsWholeGameFile("game.in")) << damage;
        EXPECT_FALSE(ChangeGameType("game.in", 1, GameType::Simulated)) << damage;
        EXPECT_EQ(readFile("game.in"), file) << damage;
    }

    // A sparse file holds almost nothing, whatever its length, and is refused without being read.
    support::writeFile("game.in", game);
    // The LL matters, because 4 << 30 does not fit in an int.
    std::filesystem::resize_file(support::homePath() + "/game.in", 4LL << 30);
    EXPECT_THAT(ReadGames("game.in"), testing::IsEmpty());
    EXPECT_FALSE(IsWholeGameFile("game.in"));
}

TEST(GameFile, ResultsAreWholeGamesOrNone)
{
    const EventRecord game[] = {EnterGameEvent{}, PitchingEvent{}, ExitGameEvent{.outs = 51}};
    const Bytes events = writeEvents(game);
    platform::ByteWriter writer;
    for (int number = 0; number < 2; ++number) {
        writer.tag("GDO:");
        writer.u32(std::ssize(events));
        writer.bytes(events);
    }
    const Bytes whole = writer.take();
    support::writeFile("game.out", whole);
    EXPECT_TRUE(IsWholeResultsFile("game.out"));
    EXPECT_EQ(SplitResults(whole).size(), 2U);

    // A cut exactly between the two records leaves a whole file of one game, the one cut that is
    // accepted. SplitResults still gives the games that end before a cut, so one byte short of
    // both gives 1.
    const std::size_t recordSize = whole.size() / 2;
    for (const Bytes& cut : support::cutCopies(whole)) {
        support::writeFile("game.out", cut);
        EXPECT_EQ(IsWholeResultsFile("game.out"), cut.size() == recordSize) << cut.size();
        EXPECT_EQ(SplitResults(cut).size(), cut.size() / recordSize) << cut.size();
    }

    const auto bytes = [](std::string_view text) {
        const ByteView view = platform::bytesOf(text);
        return Bytes(view.begin(), view.end());
    };
    // The payload of "no end" is the words 0 and 4, an opening record with nothing after it.
    const struct {
        const char* damage;
        Bytes file;
    } cases[] = {
        {"another tag", bytes("GDI:\0\0\0\0"sv)},
        {"no end", bytes("GDO:\4\0\0\0\0\0\4\0"sv)},
        {"no start", Bytes(whole.begin() + 8 + 4, whole.begin() + recordSize)},
        {"nothing", bytes("GDO:\0\0\0\0"sv)},
    };
    for (const auto& [damage, file] : cases) {
        support::writeFile("game.out", file);
        EXPECT_FALSE(IsWholeResultsFile("game.out")) << damage;
    }
    platform::files::remove("game.out");
    EXPECT_FALSE(IsWholeResultsFile("game.out"));
    platform::files::makeFolder("game.out");
    EXPECT_FALSE(IsWholeResultsFile("game.out"));
}

TEST(GameFile, ChangesOneGamesTypeAndNothingElse)
{
    GameRecordData game = someGame(SeasonPhase::RegularSeason, 100).data();
    const Bytes first = EncodeGame(game, 3, 5);
    support::writeFile("game.in", first);
    platform::files::append("game.in", EncodeGame(game, 7, 9));
    EXPECT_TRUE(ChangeGameType("game.in", 2, GameType::Simulated));
    EXPECT_FALSE(ChangeGameType("game.in", 3, GameType::Simulated));

    // Encoding the changed game with the same 7 and 9 gives the bytes to expect, so the change
    // must keep those two numbers and leave the first record alone.
    game.type = GameType::Simulated;
    support::writeFile("expected", first);
    platform::files::append("expected", EncodeGame(game, 7, 9));
    EXPECT_EQ(readFile("game.in"), readFile("expected"));
}

TEST(GameFile, NamesALeagueGameByItsDay)
{
    // The extension has one character each for month, day and game. The month is a letter counted
    // on from D, so April is H and December P. The day less one and the game number are base-36
    // digits, so day 31 is U and game 35 is Z. Values out of range give a question mark.
    EXPECT_EQ(LeagueGameName("MAIN", 4, 1, 0), "MAIN.H00");
    EXPECT_EQ(LeagueGameName("MAIN", 12, 31, 35), "MAIN.PUZ");
    EXPECT_EQ(LeagueGameName("MAIN", 0, 0, 36), "MAIN.???");
    EXPECT_EQ(PlayerFilePath("..\\MAIN"), "") << "a name from a file cannot lead out of its folder";
}

TEST(GameRecord, KnowsWhereEachBatterPlaysAndRebuildsTheRoster)
{
    GameRecord game;
    game.setStarter(HomeSide, 101);
    // Fielders run from catcher to designated hitter, without the pitcher, who comes from
    // setStarter. Player 555 is in neither, so he bats from the bench.
    game.setFielders(HomeSide, {102, 103, 104, 105, 106, 107, 108, 109, 110});
    game.setBattingOrder(HomeSide, {110, 102, 101, 555});
    // The new player comes first, then the one he replaces; he takes over both the place in the
    // order and the position.
    game.replacePlayer(HomeSide, 202, 102);
    EXPECT_EQ(game.batterAt(HomeSide, 0).position, FieldPosition::DesignatedHitter);
    EXPECT_EQ(game.batterAt(HomeSide, 1).id, 202);
    EXPECT_EQ(game.batterAt(HomeSide, 1).position, FieldPosition::Catcher);
    EXPECT_EQ(game.batterAt(HomeSide, 2).position, FieldPosition::Pitcher);
    EXPECT_EQ(game.batterAt(HomeSide, 3).position, FieldPosition::Bench);

    game.block(HomeSide).roster[25] = 125;
    game.block(HomeSide).uniformNumbers[25] = 42;
    const RosterRecord roster = game.getRosterRecord(HomeSide);
    EXPECT_EQ(roster.slots[25], (RosterSlot{125, ReserveStatus::Active, 42}));
    EXPECT_EQ(roster.slots[26].status, ReserveStatus::Empty);
}

TEST(PlayerFile, GrowsByItsRecordsAndOpensCutWithFewer)
{
    PlayerFile file;
    // openExisting refuses a file that is not there, while open creates it with just its four-byte
    // header.
    EXPECT_FALSE(file.openExisting("new.pyr"));
    ASSERT_TRUE(file.open("new.pyr"));
    EXPECT_EQ(readFile("new.pyr").size(), 4U);
    EXPECT_EQ(file.recordCount(), 99);
    EXPECT_FALSE(file.read(100));

    const PlayerRecordData player{.id = 101, .lastName = "Quackenbush"};
    // Records are numbered from 100, so 99 has no place in the file.
    EXPECT_FALSE(file.writeRecord({.id = 99}));
    EXPECT_TRUE(file.writeRecord({.id = 100}) && file.writeRecord(player));
    ASSERT_TRUE(file.open("new.pyr"));
    EXPECT_EQ(file.recordCount(), 102);
    EXPECT_EQ(file.read(101), player);

    Bytes bytes = readFile("new.pyr");
    EXPECT_THAT(std::string(platform::textOf(bytes)), testing::Not(testing::HasSubstr("Quack")));
    // The lost byte belongs to the last record, so 101 can no longer be read but 100 still can.
    bytes.pop_back();
    support::writeFile("cut.pyr", bytes);
    ASSERT_TRUE(file.open("cut.pyr"));
    EXPECT_TRUE(file.read(100) && !file.read(101));

    // Byte 3 is in the header. A file refused for it leaves the object with no records, and its
    // own bytes stay as they were.
    bytes[3] = 2;
    support::writeFile("foreign.pyr", bytes);
    EXPECT_FALSE(file.open("foreign.pyr"));
    EXPECT_EQ(file.recordCount(), 0);
    EXPECT_EQ(readFile("foreign.pyr"), bytes);
}

TEST(GlueRecord, CarriesWhatTheLauncherWrote)
{
    GlueRecord glue;
    platform::headless::answerBox("Glue Error: 2");
    EXPECT_FALSE(glue.startShell(3));

    // The filler 0x55 shows up any byte that is changed without need.
    Bytes bytes(24, 0x55);
    bytes[18] = bytes[21] = 0;
    support::writeFile("glue.dat", bytes);
    EXPECT_TRUE(glue.startShell(-3));
    EXPECT_EQ(glue.autoAdvanceCount(), -3);
    glue.setLastModule(10);
    // The module number takes two bytes, low byte first, so the filler in byte 15 must go too.
    // Byte 19 holds -3 as 256 - 3 = 0xFD.
    bytes[14] = 10;
    bytes[15] = 0;
    bytes[18] = 1;
    bytes[19] = 0xFD;
    EXPECT_EQ(readFile("glue.dat"), bytes);
}

TEST(ShellSettings, ChangesOnlyWhatItIsAskedTo)
{
    Bytes bytes = encode(SettingsRecord::defaults());
    const std::pair<std::size_t, int> defaults[] = {{0, 0xEB}, {2, '_'}, {16, 1},   {18, 1},  {20, '_'},
                                                    {34, 18},  {50, 26}, {68, 2},   {72, 3},  {84, 0},
                                                    {97, 1},   {101, 6}, {104, 72}, {110, 1}, {112, 6}};
    for (const auto& [offset, value] : defaults)
        EXPECT_EQ(bytes.at(offset), value) << offset;
    support::writeFile("kd.cfg", bytes);

    ShellSettings settings;
    // Joystick 0 is reported missing and any other as present.
    settings.setJoystickCheck([](int number) { return number != 0; });
    EXPECT_EQ(settings.toggleMusic(), "Music is on");
    bytes[111] = 1;
    EXPECT_EQ(readFile("kd.cfg"), bytes);

    // Toggling the music left byte 68 alone; it is get that checks the joystick and saves the
    // change from 2 to 1.
    settings.get();
    bytes[68] = 1;
    EXPECT_EQ(readFile("kd.cfg"), bytes) << "the missing joystick gives way to the keyboard";

    platform::files::remove("kd.cfg");
    // Without a file, get works from defaults and does not create one.
    settings.get();
    EXPECT_EQ(ShellSettings().get().teamNumber, 0);
    EXPECT_FALSE(platform::files::exists("kd.cfg"));
}

} // namespace
