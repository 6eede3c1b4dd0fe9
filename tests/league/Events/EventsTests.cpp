/*
 * Checks the byte format of the event stream in both directions. Expected bytes are spelled out as
 * 16-bit words, compared with what writeEvents makes and then fed back through readEvents. A
 * damaged stream must keep the records before the damage, and readExitGame must give a result only
 * when it is the last record.
 */
#include "league/Events/Events.h"

#include <gtest/gtest.h>

namespace league {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores each value in two bytes, low byte first, so 300 becomes 2C 01 and -1 becomes FF FF.
Bytes words(std::initializer_list<int> values)
{
    Bytes bytes;
    for (const int value : values)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
    return bytes;
}

ExitGameEvent result()
{
    // The leading 0 and 2 of the first line are stored as single bytes, which is why the expected
    // words show them together as 0x0200.
    ExitGameEvent event{9000, 51};
    event.lines[0] = {{0, 2}, 2, 7, 1, 5};
    event.lines[1] = {{3}, 3, 9, 0, 8};
    return event;
}

TEST(Events, HaveTheLayoutsOfTheFile)
{
    // In the pitching case, 0x913 holds the code 0x13 in its low byte and the first and fourth
    // flags in bits 8 and 11.
    const struct {
        EventRecord record;
        Bytes bytes;
    } cases[] = {
        {EnterGameEvent{}, words({0, 4})},
        {result(), words({1, 9000, 51, 0x0200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 7, 1,
                          5, 3,    0,  0,      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 9, 0, 8})},
        {PlateAppearanceEvent{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 20, 21, {22, 0, 24}},
         words({2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 0, 24})},
        {SubstitutionEvent{{1, 300}, SubstitutionKind::ReliefPitcher, -1, 1, 2}, words({3, 1, 300, 2, -1, 1, 2})},
        {TeamEvent{1, TeamCode::DoublePlay}, words({4, 1, 3})},
        {PitchingEvent{{0, 101}, PitchingCode::PitchThrown, {true, false, false, true}}, words({5, 0, 101, 0x913})},
        {BattingEvent{{1, 102}, BattingCode::PickedOff}, words({6, 1, 102, 16})},
        {FieldingEvent{{0, 103}, FieldingCode::Error, 6}, words({7, 0, 103, 2, 6})},
        {InjuryEvent{{1, 104}, 7, 15, 40}, words({8, 1, 104, 7, 15, 40})},
    };
    for (const auto& [record, bytes] : cases) {
        SCOPED_TRACE(nameOf(record));
        EXPECT_EQ(writeEvents({&record, 1}), bytes);
        EXPECT_EQ(storedSize(record), bytes.size());
        EXPECT_TRUE(readEvents(bytes).records == std::vector{record});
    }
}

TEST(Events, ReadingStopsAtWhatNoGameWrites)
{
    const Bytes afterEnterGame[] = {
        words({9, 0}),                  // type
        words({0, 3}),                  // version
        words({4, 2, 0}),               // team
        words({5, 0, 101, 22}),         // pitching code
        words({7, 0, 101, 0, 0}),       // position
        words({3, 0, 101, 0, 9, 1, 0}), // batting slot
        words({6, 0, 101}),             // cut short
        {6},
    };
    for (const Bytes& bad : afterEnterGame) {
        // A good opening record goes first, so a count of 1 shows that it was kept and the bad
        // record was not.
        Bytes bytes = words({0, 4});
        bytes.insert(bytes.end(), bad.begin(), bad.end());
        const EventStream stream = readEvents(bytes);
        EXPECT_FALSE(stream.isWhole);
        EXPECT_EQ(stream.records.size(), 1U);
    }
}

TEST(Events, TheResultIsReadFromTheEndOfAFinishedGameOnly)
{
    std::vector<EventRecord> game = {EnterGameEvent{}, result()};
    EXPECT_TRUE(readExitGame(writeEvents(game)) == result());
    // With another record after it, the result no longer ends the stream.
    game.emplace_back(TeamEvent{});
    EXPECT_FALSE(readExitGame(writeEvents(game)));
    EXPECT_FALSE(readExitGame(words({0, 4})));
}

} // namespace
} // namespace league
