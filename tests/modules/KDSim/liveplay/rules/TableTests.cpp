/*
 * Checks the fixed tables and small files that fielding relies on: the nearest base, the rows of
 * the logic table, the catch frame of a motion and each club's saved alignments. The inputs are
 * built by hand, so that each expected row, offset or byte can be worked out from the test itself.
 * The two file formats are also given damaged or outdated contents, to see them refused or
 * replaced.
 */
#include "modules/KDSim/Bases.h"
#include "modules/KDSim/liveplay/fielding/LogicTable.h"
#include "modules/KDSim/liveplay/fielding/Sync.h"
#include "modules/KDSim/pitchbat/fielding/AlignmentFile.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

#include <gtest/gtest.h>

using namespace ballpark;

TEST(Bases, ThePointNearestByTheQuickMeasureWins)
{
    EXPECT_EQ(NearestBase({955, 2864}), FirstBase) << "a tie goes to the earlier base";
    EXPECT_EQ(NearestBase({1000, 1000}), FirstBase);
    EXPECT_EQ(NearestBase({-1200, 3500}), SecondBase);
    EXPECT_EQ(BasePoint(NoBase), BasePoint(HomePlate));
}

TEST(LogicTable, FindsEachPlaysRowAndRefusesADamagedFile)
{
    // Every row holds its table and the two digits of its own number, to base 14.
    platform::ByteWriter file;
    file.zeros(2 * LogicTableCount);
    for (int table = 0; table < LogicTableCount; ++table) {
        // The file opens with a two-byte offset for each table, filled in here once the table's
        // start is known.
        file.patchU16(2 * table, file.size());
        for (int row = 0; row < LogicRowCounts[table]; ++row) {
            for (const int job : {table, row / LogicCodeCount, row % LogicCodeCount})
                file.u8(job);
            file.zeros(FielderCount - 3);
        }
    }
    LogicTable logic;
    ASSERT_TRUE(logic.read(file.data()));

    // The last argument of the play has a bit for each occupied base: 3 is first and second, 7 is
    // all three. Row 58 is stored as the digits 4 and 2, since 4 * 14 + 2 = 58.
    const struct {
        LogicCase play;
        int table;
        int row;
        const char* described;
    } cases[] = {
        {battedBallCase(BallKind::PopFly, SlotSS, 3), 0, 58, "Infield\r\n  Popfly to SS.  Runners on 1st & 2nd.\r\n"},
        {battedBallCase(BallKind::ExtraBase, SlotLF, 7), 1, 68, "Outfield\r\n  Extra Base to LF.  Bases loaded.\r\n"},
        {battedBallCase(BallKind::Bunt, SlotP, 1), 2, 6, "Bunt\r\n  Bunt to P.  Runner on 1st.\r\n"},
        {specialCase(PICKOFF_2B, 2), 3, 34, "Special\r\n  PICKOFF_2B - Runner on 2nd.\r\n"},
        {{}, 4, 0, "Batting Practice\r\n  No logic for BP.\r\n"},
    };
    for (const auto& [play, table, row, described] : cases) {
        const LogicRow& jobs = logic.readRow(play);
        EXPECT_EQ(jobs[0], table);
        EXPECT_EQ(jobs[1] * LogicCodeCount + jobs[2], row);
        EXPECT_EQ(LogicTable::describe(play), std::string("DEBUG - Logic Table: ") + described);
    }

    platform::Bytes damaged = file.data();
    // Codes run from 0 to LogicCodeCount - 1, so this is the lowest bad one. Dropping that byte
    // afterwards leaves a file whose only fault is being a byte short.
    damaged.back() = LogicCodeCount;
    EXPECT_FALSE(logic.read(damaged));
    damaged.pop_back();
    EXPECT_FALSE(logic.read(damaged));
}

TEST(SyncRecord, TakesTheLastMarkedFrameAndTurnsTheGloveWithTheFielder)
{
    std::vector<MotionFrame> frames(4);
    frames[0].points[RootPoint] = {0, 10, 90};
    frames[1].events = frames[2].events = CatchEvent;
    frames[2].points[GloveHand] = {-20, 70, 130};
    const SyncRecord move{MotionPath(frames)};

    EXPECT_EQ(move.catchFrame(), 2);
    // The glove in frame 2 is measured from the root in frame 0 across the ground, 70 - 10 = 60,
    // but its height of 130 is kept whole. Mirrored, x becomes 20, and a quarter turn takes (20,
    // 60) to (-60, 20).
    EXPECT_EQ(move.catchOffset(0, false), Vec3(-20, 60, 130));
    EXPECT_EQ(move.catchOffset(QuarterTurn, true), Vec3(-60, 20, 130));
    // The answer must be waiting before tagFrame is called, because no frame is marked for a tag
    // and the call puts up this box.
    platform::headless::answerBox("Invalid tag frame");
    EXPECT_EQ(move.tagFrame(), -1);
}

TEST(AlignmentFile, KeepsEachClubsOwnAndReplacesAnotherVersion)
{
    platform::files::makeFolder("assn");
    const std::string path = AlignmentFile::pathFor("TEST");
    Alignment usual{};
    usual[SlotCF] = {69, -48};
    const ClubAlignments unchanged{usual, usual, usual};
    ClubAlignments shifted = unchanged;
    shifted[2][SlotLF] = {95, 5466};

    EXPECT_FALSE(AlignmentFile::save(path, 7, shifted)) << "only loading makes the file";
    EXPECT_EQ(AlignmentFile::load(path, 7, usual), unchanged);
    EXPECT_TRUE(AlignmentFile::save(path, 7, shifted));
    // Clubs run from 1 to 48, so 0 and 49 lie just outside.
    EXPECT_FALSE(AlignmentFile::save(path, 0, shifted));
    EXPECT_FALSE(AlignmentFile::save(path, 49, shifted));
    EXPECT_EQ(AlignmentFile::load(path, 7, usual), shifted);
    EXPECT_EQ(AlignmentFile::load(path, 8, usual), unchanged);

    platform::Bytes file = support::readFile(path);
    // Two bytes lead, then 49 blocks of 108 bytes: 2 + 5292 = 5294. Club 7's block ends at byte
    // 865, and its last four bytes hold the left fielder of the third alignment.
    ASSERT_EQ(file.size(), 5294u);
    EXPECT_EQ(file[2 + 108 * 8 - 4], 95);
    file[0] = 2;
    support::writeFile(path, file);
    // A different leading byte makes loading give up the stored alignments, hand back the usual
    // ones and write the file anew.
    EXPECT_EQ(AlignmentFile::load(path, 7, usual), unchanged);
    EXPECT_EQ(support::readFile(path)[0], 1);
}
