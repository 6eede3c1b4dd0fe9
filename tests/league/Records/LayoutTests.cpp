/// Each record is read from bytes that hold their own offsets, so that a field's value says where it came from.

#include "league/Records/AssociationRecords.h"
#include "league/Records/Codec.h"
#include "league/Records/GameRecordData.h"
#include "league/Records/PlayerRecordData.h"
#include "league/Records/StatLines.h"

#include <gmock/gmock.h>
#include <numeric>

namespace {

using namespace league;

/// A record must take all of its bytes, and no fewer.
template <class Record>
Record fromOffsets(std::initializer_list<std::pair<std::size_t, std::uint8_t>> exceptions = {})
{
    Bytes bytes(Record::Size);
    // The counter is a byte and wraps, so offset 256 holds 0 and offset 297 holds 41.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    // Some offsets would be refused as a value or would read as true where a false is wanted, so
    // callers choose those bytes themselves.
    for (const auto& [offset, value] : exceptions)
        bytes[offset] = value;
    EXPECT_FALSE(decode<Record>(ByteView(bytes).first(Record::Size - 1)));
    return decode<Record>(bytes).value();
}

struct Field {
    // Numbers are stored low byte first, so the cast leaves the byte at the field's own offset: a
    // 16-bit field at 20 reads as 0x1514 and gives 0x14, which is 20.
    Field(auto value, int offset) : firstByte(static_cast<std::uint8_t>(value)), offset(offset) {}
    // Text is judged by its first character. An empty string makes at() throw, which fails the
    // test.
    Field(const std::string& text, int offset) : Field(text.at(0), offset) {}

    // Kept as an int, so that a mismatch is printed as a number and not as a character.
    int firstByte;
    int offset;
};

void expectOffsets(std::initializer_list<Field> fields)
{
    // The remainder matches the wrapped bytes from fromOffsets: a field at 490 must hold 234.
    for (const Field& field : fields)
        EXPECT_EQ(field.firstByte, field.offset % 256) << "the field at " << field.offset;
}

TEST(Layout, OfAPlayer)
{
    // Byte 68 holds a position, and 68 itself is out of range, so a 9 stands there to let the
    // record decode.
    const auto p = fromOffsets<PlayerRecordData>({{68, 9}});
    // clang-format off
    expectOffsets({{p.gamesAt[FieldPosition::Catcher], 4}, {p.gamesPlayed, 20}, {p.birthDate.value(), 26},
                   {p.firstName, 30}, {p.lastName, 47}, {p.experience, 64}, {p.bats, 65}, {p.throws, 66}, {p.skin, 67},
                   {p.potential.contact, 70}, {p.current.contact, 93}, {p.current.arm, 96}, {p.current.endurance, 98},
                   {p.current.pitches[Ratings::Changeup], 104}, {p.current.fielding[0], 107}, {p.pull, 116},
                   {p.movement, 119}, {p.batting.vsLeft, 121}, {p.batting.months[0], 125}, {p.pitching.vsLeft, 131},
                   {p.workload, 141}, {p.restDays, 142}, {p.injury.duration, 143}, {p.injury.severity, 146},
                   {p.shellValue, 148}, {p.freshness, 150}});
    // clang-format on
    for (std::size_t i = 0; i < Ratings::Count; ++i)
        EXPECT_EQ(p.current[i], 93 + i);
    // With every byte at 10 the position is 10 as well, one past the last, and the whole record is
    // refused.
    EXPECT_FALSE(decode<PlayerRecordData>(Bytes(PlayerRecordData::Size, 10))) << "there is no tenth position";
}

TEST(Layout, OfAGame)
{
    // Byte 485 is the third of the option flags from 483 on. A single false among them shows that
    // each flag comes from its own byte.
    const auto b = fromOffsets<TeamBlock>({{6, 0}, {8, 1}, {9, 2}, {7, 0}, {485, 0}});
    // clang-format off
    expectOffsets({{b.name, 12}, {b.nickname, 29}, {b.shortName, 63}, {b.password, 68}, {b.stadium.fileName, 110},
                   {b.colours[0][0], 119}, {b.roster[0], 217}, {b.battingOrder[0], 297},
                   {b.fielders[FieldPosition::DesignatedHitter], 331}, {b.lineups.orderVsRight[0], 351},
                   {b.lineups.fieldersVsLeft[0], 369}, {b.starter, 405}, {b.staff.longRelievers[0], 417},
                   {b.staff.closers[0], 429}, {b.uniformNumbers[0], 433}, {b.association, 473},
                   {b.controller.code, 482}});
    // clang-format on
    EXPECT_EQ(b.options, (TeamOptions{true, true, false, true, true, true, true}));
    // The codes in bytes 7, 8 and 9 were set to 0, 1 and 2 and read as Basic, Standard and
    // Advanced. The two after them keep their offsets, 10 and 11, and numbers that large read as
    // Computer.
    EXPECT_EQ(b.control, (TeamControl{true, false, true, ControlCode::Basic, ControlCode::Standard,
                                      ControlCode::Advanced, ControlCode::Computer, ControlCode::Computer}));

    const auto g = fromOffsets<GameInfo>();
    // clang-format off
    expectOffsets({{g.teams[1].number, 490}, {g.weather.windSpeed, 981}, {g.weather.temperature, 983},
                   {g.weather.delayTimes[0], 988}, {g.weather.delayMinutes[0], 992}, {g.seed, 996}, {g.type, 998},
                   {g.phase, 999}, {g.month, 1000}, {g.stadium, 1003}, {g.name, 1012}, {g.altitude, 1027}});
    // clang-format on
    EXPECT_EQ(g.weather.sky, Sky::Clear) << "what indexes a table is kept in range";
    // The byte read for the count is far larger, but the tables at 988 and 992 have four one-byte
    // places each, so it is held at 4.
    EXPECT_EQ(g.weather.delayCount, 4);

    const auto d = fromOffsets<GameDifficulty>();
    // Each side takes 36 bytes, so smartThrow of the second side, at 68, lies 32 bytes into its
    // own half.
    expectOffsets({{d.sides[0].fielderSpeed, 8}, {d.sides[0].pitchSpeed, 16}, {d.sides[1].smartThrow, 68}});
    expectOffsets({{fromOffsets<GameDate>().gameNumber, 8}});
}

TEST(Layout, OfTheAssociationsTables)
{
    // Bytes 6 and 170 are zeroed to give a false for computerManaged and turf, as a nonzero offset
    // reads as true. Byte 6 of the association does the same for fatigue.
    const auto t = fromOffsets<TeamRecord>({{6, 0}, {170, 0}});
    // Uniform numbers take one byte each from 2. The ids of the first 25 slots take two bytes each
    // from 42, so slot 24 is at 90. Later slots take four bytes each from 92, with the status two
    // bytes after the id, so slot 26 is at 96 and slot 40 at 152.
    const auto r = fromOffsets<RosterRecord>();
    const auto a = fromOffsets<AssociationRecord>({{6, 0}});
    const auto l = fromOffsets<LeagueRecord>();
    const auto d = fromOffsets<DivisionRecord>();
    const auto xs = fromOffsets<StandingsRecord>();
    const auto s = fromOffsets<ScheduleRecord>();
    const auto tr = fromOffsets<TransactionRecord>();
    const auto po = fromOffsets<PostseasonRecord>();
    // clang-format off
    expectOffsets({{t.city, 4}, {t.name, 18}, {t.stadium.name, 83}, {t.stadium.fileName, 116},
                   {t.colours.sets[ColourBlock::Road][0][0], 140},
                   {r.slots[39].uniformNumber, 41}, {r.slots[24].id, 90}, {r.slots[26].id, 96},
                   {r.slots[26].status, 98}, {r.slots[40].id, 152}, {r.lineups.orderVsLeft[0], 196},
                   {r.staff.rotation[0], 268},
                   {a.seasonStage, 2}, {a.currentDate.value(), 14}, {a.name, 18}, {a.leagues[0], 84},
                   {l.shortName, 37}, {l.divisions[0], 42}, {d.name, 3}, {d.teams[0], 20},
                   {xs.overall.losses, 2}, {xs.inDivision.wins, 11}, {xs.lastResults, 14},
                   {s.month, 1}, {s.visitors.team, 6}, {s.home.team, 10}, {s.status, 14}, {s.innings, 16},
                   {tr.date.value(), 2}, {tr.parties[0].team, 12}, {tr.kind, 20},
                   {po.brackets[3].finalists[0], 218}, {po.brackets[3].series[0].wins[0], 227},
                   {fromOffsets<SuperFileHeader>().key1, 9}});
    // clang-format on
    EXPECT_TRUE(t.control.manageOnly && !t.control.computerManaged && !t.stadium.turf);
    EXPECT_TRUE(a.injuries && !a.fatigue);
    // The record has room for 40 uniform numbers, in bytes 2 to 41, so the 41st slot gets 255
    // instead of a byte from the ids that follow.
    EXPECT_EQ(r.slots[40].uniformNumber, 255);
}

TEST(Layout, OfTheStatistics)
{
    // Totals and splits are checked apart because a counter they share moves: outs lie at 42 in
    // the pitching totals but at 26 in a split.
    const auto bt = fromOffsets<BattingTotals>();
    const auto pt = fromOffsets<PitchingTotals>();
    const auto ps = fromOffsets<PitchingSplit>();
    const auto ft = fromOffsets<FieldingTotals>();
    // clang-format off
    expectOffsets({{bt.key.id, 4}, {bt.runsBattedIn, 16}, {bt.hitByPitch, 22}, {bt.runs, 32}, {bt.stolenBases, 34},
                   {bt.groundedIntoDoublePlays, 38}, {fromOffsets<BattingSplit>().strikeouts, 20},
                   {pt.gamesStarted, 38}, {pt.outs, 42}, {pt.wins, 46}, {pt.saves, 50}, {pt.earnedRuns, 58},
                   {pt.saveOpportunities, 66}, {ps.outs, 26}, {ps.earnedRuns, 34},
                   {ft.positions[1].outsPlayed, 22}, {ft.positions[1].errors, 32}});
    // clang-format on
}

TEST(Transaction, SortsItsPlayersAroundAnEmptyPlace)
{
    // Kind 6 must leave the order of the players alone, while kind 1 sorts them. The second party
    // has a zero in the middle, which keeps 300 and 100 from changing places even under kind 1.
    TransactionRecord deal{.parties = {{{{300, 200, 100}}, {{300, 0, 100}}}}, .kind = 6};
    deal.normalise();
    EXPECT_THAT(deal.parties[0].players, testing::ElementsAre(300, 200, 100));
    deal.kind = 1;
    deal.normalise();
    EXPECT_THAT(deal.parties[0].players, testing::ElementsAre(100, 200, 300));
    EXPECT_THAT(deal.parties[1].players, testing::ElementsAre(300, 0, 100));
}

} // namespace
