/*
 * Tests the drawing of injuries from the table in the data file and their effect on players in a
 * game. The fixture makes the volume available before it loads the table, and the tests then
 * either ask the table directly or go through the checks that the game makes. Since the table is
 * global and keeps its state between calls, it is reset for each test.
 */
#include "engine/Utility/files/File.h"
#include "engine/Utility/files/Volume.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/records/Books.h"
#include "modules/KDSim/records/InjuryFile.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

namespace ballpark {
namespace {

using platform::headless::answerBox;

class InjuryTest : public Books {
public:
    InjuryTest()
    {
        volume.open("sim.dat");
        VolFile::setVolume(&volume);
        // Clears what an earlier test may have left, such as a forced injury, before the file is
        // read.
        theInjuryTable = {};
        theInjuryTable.load();
    }
    // Runs before the volume member is destroyed, so the global pointer is not left pointing at
    // it.
    ~InjuryTest() override { VolFile::setVolume(nullptr); }

    Volume volume;
};

TEST_F(InjuryTest, EveryKindDrawsSomethingThatTheLeagueCanKeep)
{
    int careersEnded = 0;
    for (int kind = 0; kind < InjuryKindCount; ++kind) {
        for (int i = 0; i < 2000; ++i) {
            const Injury injury = theInjuryTable.draw(static_cast<InjuryKind>(kind)).value();
            // The type has to fit into one byte and may not be 0.
            ASSERT_TRUE(injury.type >= 1 && injury.type <= 255 && injury.duration >= 1 && injury.severity >= 1);
            careersEnded += injury.duration >= 9999;
        }
    }
    // A duration of 9999 or more counts as the end of a career. It must be possible, but come up
    // fewer than 40 times in all the draws.
    EXPECT_THAT(careersEnded, testing::AllOf(testing::Gt(0), testing::Lt(40)));
}

TEST_F(InjuryTest, ARestoredGameHasTheSameLuck)
{
    const auto beanings = [] {
        constexpr int Pitches = 7000;
        std::vector<bool> hurt;
        hurt.reserve(Pitches);
        for (int i = 0; i < Pitches; ++i)
            hurt.push_back(theInjuryTable.roll(InjuryKind::HitOnUpperBody));
        return hurt;
    };
    MemBuf buffer;
    buffer.allocate(4);
    theInjuryTable.saveStream(buffer);
    const std::vector<bool> first = beanings();
    // The expected 1000 of 7000 is a chance of one in seven.
    EXPECT_NEAR(std::ranges::count(first, true), 1000, 200);

    // The state was saved before the first run, so loading it again must replay the same rolls.
    buffer.rewind();
    theInjuryTable.loadStream(buffer);
    EXPECT_EQ(beanings(), first);
}

TEST_F(InjuryTest, AForcedInjuryStrikesOnceAndWeakensHim)
{
    theInjuryTable.force(40);
    // With injuries switched off the check does nothing and leaves the forced injury waiting. It
    // then strikes 106, the first man checked afterwards, and is used up before 107.
    options &= ~Injuries;
    CheckInjuryById(InjuryKind::Batting, Visitors, 102);
    options |= Injuries;
    CheckInjuryInPlay(InjuryKind::Running, Visitors, 106);
    CheckInjuryInPlay(InjuryKind::Running, Visitors, 107);

    EXPECT_EQ(takeEvents(), "Injury");
    EXPECT_THAT(updates, testing::HasSubstr("Away injury report:\r\n  V6(SS) suffered a 40% injury.\r\n"));
    // The usual 50 less 40 percent.
    EXPECT_EQ(visitors.entryById(106).skills.at(Skill::Speed), 30);
    EXPECT_TRUE(visitors.hasInjuredStarter());
    EXPECT_FALSE(visitors.needsForcedSub());
}

// The bench has a shortstop but no catcher, so only 106 may be hurt. A single event after 200
// rounds shows that he is not hurt a second time either.
TEST_F(InjuryTest, OnlyAManWhoCouldBeReplacedIsHurtAtThePlate)
{
    for (int i = 0; i < 200; ++i) {
        for (const int id : {102, 106})
            CheckInjuryById(InjuryKind::HitOnUpperBody, Visitors, id);
    }
    EXPECT_EQ(takeEvents(), "Injury");
    EXPECT_NE(visitors.conditionOf(106), 0);
}

TEST_F(InjuryTest, ADamagedFileIsReportedAndHurtsNobody)
{
    const platform::Bytes whole = File::load("injury.dat").value();
    // With the head whole and the data cut short, loading brings up no box, and the damage shows
    // only when an injury is drawn. A file cut within the head, as below, is reported by load
    // itself.
    support::writeFile("injury.dat", std::span(whole).first(injuryfile::HeadSize + 200));
    theInjuryTable.load();
    answerBox("Assertion Failed");
    EXPECT_FALSE(theInjuryTable.draw(InjuryKind::Running));

    support::writeFile("injury.dat", std::span(whole).first(injuryfile::HeadSize - 1));
    answerBox("Error loading INJURY.DAT file.");
    theInjuryTable.load();
    EXPECT_FALSE(theInjuryTable.roll(InjuryKind::Running));
}

} // namespace
} // namespace ballpark
