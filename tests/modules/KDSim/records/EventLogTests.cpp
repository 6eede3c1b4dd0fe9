/*
 * Tests the event log's save points, its file and its text form. Hits by made-up ids serve as
 * markers: a test adds them around calls of mark, rollBack and flush, then reads the file back to
 * see which ones arrived. The text tests compare whole strings, either echoed through the host's
 * updates or returned by describe.
 */
#include "engine/Utility/files/File.h"
#include "modules/KDSim/records/Books.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

namespace ballpark {
namespace {

// Acts as the host whose save files consist of the log alone. The test of the full log relies on
// this, as it never calls flush itself.
class EventLogTest : public Books {
public:
    void writeSaveFiles() override { theEventLog.flush(); }

    // Adds no matching pitching event, so takeEvents shows such a hit as unmirrored.
    static void addHitBy(int id) { theEventLog.addBatting(Visitors, id, BattingCode::Single); }

    // std::get throws on any other kind of record, so a file holding something besides batting
    // events fails the test.
    static std::vector<int> hittersIn(std::string_view file)
    {
        std::vector<int> ids;
        for (const league::EventRecord& record : league::readEvents(support::readFile(file)).records)
            ids.push_back(std::get<league::BattingEvent>(record).player);
        return ids;
    }
};

TEST_F(EventLogTest, TheFileHoldsWhatCameBeforeTheLastSavePoint)
{
    addHitBy(1);
    theEventLog.mark();
    addHitBy(2);
    theEventLog.rollBack();
    addHitBy(3);
    theEventLog.mark();
    addHitBy(4);
    // Only marked records are written. The hit by 2 was rolled back, and the one by 4 has no mark
    // after it, so it stays in memory.
    theEventLog.flush();
    EXPECT_EQ(hittersIn("game.evt"), (std::vector{1, 3}));

    const std::size_t lengthAtSave = EventLog::fileLength();
    File output;
    output.create("game.out");
    EXPECT_TRUE(theEventLog.writeGameOutput(output));
    // Unlike flush, the game's output also takes the record that was not yet marked.
    EXPECT_EQ(hittersIn("game.out"), (std::vector{1, 3, 4}));
    EXPECT_TRUE(EventLog::cutFileTo(lengthAtSave));
    EXPECT_EQ(hittersIn("game.evt"), (std::vector{1, 3}));
}

TEST_F(EventLogTest, AFailedFlushKeepsTheRecords)
{
    // A folder of the same name keeps the file from being created. Once it is gone, the second
    // flush must still find the record that the first could not write.
    platform::files::makeFolder("game.evt");
    addHitBy(1);
    theEventLog.mark();
    platform::headless::answerBox("game.evt");
    EXPECT_FALSE(theEventLog.flush());

    platform::files::removeFolder("game.evt");
    EXPECT_TRUE(theEventLog.flush());
    EXPECT_EQ(hittersIn("game.evt"), std::vector{1});
}

TEST_F(EventLogTest, AFullLogIsFlushedIfItCanBe)
{
    // A single takes up 8 of the log's capacity, so this many fill it and the next one overflows.
    constexpr int Fit = EventLog::Capacity / 8;
    for (int i = 0; i < Fit; ++i)
        addHitBy(1);
    platform::headless::answerBox("EventLog buffer full");
    addHitBy(2);
    theEventLog.mark();
    addHitBy(3);
    // The full log went to the file although nothing had been marked. The hit by 2, which brought
    // up the box, is in neither the file nor the log.
    EXPECT_EQ(hittersIn("game.evt"), std::vector(Fit, 1));
    EXPECT_EQ(takeEvents(), "B1:3(unmirrored)");
}

TEST_F(EventLogTest, EchoesItsRecordsAsText)
{
    goTo({.inning = 2, .batting = HomeTeam, .outs = 1, .runners = "2"});
    theEventLog.addPlateAppearance(theSituation.ids);
    theEventLog.addPitching(Visitors, 101, PitchingCode::PitchThrown, {.closeAndLate = true, .scoringPosition = true});
    theEventLog.addFielding(Visitors, 102, FieldingCode::PassedBall, SlotC);
    // The echo is switched on after the records are added and still shows them, because they are
    // echoed by mark. The second mark has nothing new to echo, so each text appears once.
    theEventLog.setDebugEcho(true);
    theEventLog.mark();
    theEventLog.mark();
    theEventLog.setDebugEcho(false);
    EXPECT_EQ(updates, "EVENT: Plate Appearance\r\nInn: B2   Outs: 1\r\n\r\nFielders\r\n P : V1 (101)\r\n"
                       " C : V2 (102)\r\n 1B: V3 (103)\r\n 2B: V4 (104)\r\n 3B: V5 (105)\r\n SS: V6 (106)\r\n"
                       " LF: V7 (107)\r\n CF: V8 (108)\r\n RF: V9 (109)\r\n"
                       "\r\nRunners\r\n AB: H2 (202)\r\n 2B: H8 (208)\r\n"
                       "EVENT: Pitching Away\r\nPT V1\r\nCL SP \r\n"
                       "EVENT: Fielding Away\r\nPB C  V2\r\n");
}

TEST_F(EventLogTest, WritesEachKindOfRecordInItsOwnWords)
{
    using namespace league;
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, which checks that minutes and seconds are
    // padded to two digits.
    ExitGameEvent end{.seconds = 3723, .outs = 54};
    end.lines[Visitors] = {.runs = 3, .hits = 7, .errors = 1, .leftOnBase = 5};
    end.lines[HomeTeam] = {.runs = 10, .hits = 12, .errors = 0, .leftOnBase = 8};
    // The last three numbers of a substitution are slot, position and runners on base. Position 4
    // prints as 2B, while the pinch hitter's 10 leaves the position blank.
    const struct {
        EventRecord record;
        const char* text;
    } cases[] = {
        {BattingEvent{{.team = Visitors, .player = 103}, BattingCode::Double}, "EVENT: Batting Away\r\nB2 V3\r\n"},
        {TeamEvent{.team = HomeTeam, .code = TeamCode::DoublePlay}, "EVENT: Team Home\r\nDP\r\n"},
        {SubstitutionEvent{{.team = Visitors, .player = 104}, SubstitutionKind::PinchRunner, 3, 4, 2},
         "EVENT: Substitution Away\r\nPR V4\r\n2B  BO:3  BR:2\r\n"},
        {SubstitutionEvent{{.team = HomeTeam, .player = 205}, SubstitutionKind::PinchHitter, 8, 10, 0},
         "EVENT: Substitution Home\r\nPH H5\r\n  BO:8  BR:0\r\n"},
        {InjuryEvent{{.team = HomeTeam, .player = 203}, 2, 15, 3},
         "EVENT: Injury Home\r\nH3 Type:2 Duration:15 Severity:3\r\n"},
        {end, "EVENT: Exit Game\r\nOuts: 54   Game Time: 1:02:03\r\n      R  H  E  LOB\r\n"
              "Away: 3  7  1   5 \r\nHome: 10 12 0   8 \r\n"},
    };
    for (const auto& [record, text] : cases)
        EXPECT_EQ(theEventLog.describe(record), text);
}

} // namespace
} // namespace ballpark
