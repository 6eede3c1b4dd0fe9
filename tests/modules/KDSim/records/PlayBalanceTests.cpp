/*
 * Checks how PlayBalance reads its tuning values from PB.INI and writes them to pb.txt. The values
 * outlive a test, so each test first keeps a dump of them and ends by loading that dump as PB.INI,
 * which puts the defaults back. In between it writes a PB.INI of its own, loads it and compares
 * single values. The checks are EXPECTs, so the restoring runs even after one has failed.
 */
#include "modules/KDSim/state/PlayBalance.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace ballpark {
namespace {

TEST(PlayBalance, IsOverlaidByItsFileAndRestoredByItsDump)
{
    // This dump holds the defaults only as long as nothing has changed the values, so it must come
    // before the first load.
    PlayBalance::dump();
    const std::string defaults = support::readText("pb.txt");
    EXPECT_THAT(defaults,
                testing::StartsWith("[PlayBalance]\r\nchargeChanceBaseFirst=0\r\nchargeChanceBaseThird=-20\r\n"));

    // A key matches whatever its case, a word is no number and leaves speedPct at 5, and a key
    // under another section is passed over, so speedBase stays 19 and does not become 1.
    support::writeText("PB.INI", "[PlayBalance]\r\nHOLDCHANCEBASE=15\r\nspeedPct=fast\r\n[Other]\r\nspeedBase=1\r\n");
    PlayBalance::load();
    EXPECT_EQ(PlayBalance::value(Tune::holdChanceBase), 15);
    EXPECT_EQ(PlayBalance::value(Tune::speedPct), 5);
    EXPECT_EQ(PlayBalance::value(Tune::speedBase), 19);

    support::writeText("PB.INI", defaults);
    PlayBalance::load();
    PlayBalance::dump();
    EXPECT_EQ(support::readText("pb.txt"), defaults);
}

TEST(PlayBalance, ReadsAValueThatIsNoNumberAsItsDefault)
{
    PlayBalance::dump();
    const std::string defaults = support::readText("pb.txt");
    // Each key's default, from the list of keys.
    const struct {
        const char* line;
        Tune key;
        int value;
    } cases[] = {
        {"effCOPct=abc", Tune::effCOPct, 86},
        {"speedPct=", Tune::speedPct, 5},
        {"speedBase=0x50", Tune::speedBase, 19},
        {"holdChanceBase=1.5", Tune::holdChanceBase, 0},
        {"tagSyncDist=3 feet", Tune::tagSyncDist, 3},
        {"throwTimeSlop=+", Tune::throwTimeSlop, 6},
        {"computerCatchDist=-", Tune::computerCatchDist, 3},
        {"chargeChanceBaseThird=--20", Tune::chargeChanceBaseThird, -20},
        {"pickoffChanceLeadMult=99999999999x", Tune::pickoffChanceLeadMult, 5},
        {"controlBoxIncreaseEffCOPct= 7 7", Tune::controlBoxIncreaseEffCOPct, 15},
        // Blanks round a number and its sign are no part of it.
        {"fbSpeedBase= 40 ", Tune::fbSpeedBase, 40},
        {"cbSpeedBase=+7", Tune::cbSpeedBase, 7},
        {"holdChanceAdjust=-3", Tune::holdChanceAdjust, -3},
    };
    // The cases share one file and one load, so a key may appear in only one of them.
    std::string file = "[PlayBalance]\r\n";
    for (const auto& each : cases)
        file += std::string(each.line) + "\r\n";
    support::writeText("PB.INI", file);
    PlayBalance::load();
    // The whole text must be a decimal number, and no leading part of it is used:
    // holdChanceBase=1.5 gives the default 0, not 1.
    for (const auto& [line, key, value] : cases)
        EXPECT_EQ(PlayBalance::value(key), value) << line;

    support::writeText("PB.INI", defaults);
    PlayBalance::load();
}

TEST(PlayBalance, HoldsEachKeyToTheRangeThatItsRuleBears)
{
    PlayBalance::dump();
    const std::string defaults = support::readText("pb.txt");
    // A family's range holds from its first key to its last, and no further.
    support::writeText("PB.INI", "[PlayBalance]\r\npitchRatVariationBase=-10000\r\ncomputerCatchDist=10000\r\n"
                                 "effCOPct=-5\r\nspeedBase=-20000\r\nspeedPct=10000\r\nholdChanceAdjust=10000\r\n"
                                 "cbControlBoxHeight=-10000\r\nstControlBoxHeight=10000\r\nfbBreakBaseWidth=10000\r\n"
                                 "delayBasePitcher=10000\r\ndelayBaseRightField=-10000\r\n"
                                 "delayFAPctRightField=10000\r\nmaxThrowDistBase=10000\r\n"
                                 "pitchObj00CountPlusWeight=99999999999\r\ndelayFAPctPitcher=-99999999999\r\n"
                                 "pitchRatVariationCount=999999999999999999999999\r\n"
                                 "throwSpeedIFMax=8217\r\nthrowSpeedOFMax=10000\r\nthrowSpeedOFBase=10000\r\n");
    // A number outside a key's range goes to the nearer end, not to the default: effCOPct=-5
    // becomes 0 and not 86, and computerCatchDist=10000 becomes 30. Where 10000 comes through
    // unchanged, as for holdChanceAdjust, the key has a wide range; speedBase=-20000 shows such a
    // range ending at -10000.
    PlayBalance::load();
    const std::pair<Tune, int> cases[] = {
        {Tune::pitchRatVariationBase, -10},
        {Tune::computerCatchDist, 30},
        {Tune::effCOPct, 0},
        {Tune::speedBase, -10000},
        {Tune::holdChanceAdjust, 10000},
        {Tune::cbControlBoxHeight, 0},
        {Tune::stControlBoxHeight, 18},
        {Tune::fbBreakBaseWidth, 10000},
        {Tune::delayBasePitcher, 60},
        {Tune::delayBaseRightField, -10000},
        {Tune::delayFAPctRightField, 100},
        {Tune::maxThrowDistBase, 10000},
        {Tune::speedPct, 40},
        // A number too long for the reader is beyond the range all the same.
        {Tune::pitchObj00CountPlusWeight, 10000},
        {Tune::delayFAPctPitcher, -100},
        {Tune::pitchRatVariationCount, 10},
        // A throw goes no faster than the ball's flight can carry it, though the distance may add to its base.
        {Tune::throwSpeedIFMax, 511},
        {Tune::throwSpeedOFMax, 511},
        {Tune::throwSpeedOFBase, 10000},
    };
    // A failure names its key by the number of its enumerator.
    for (const auto& [key, value] : cases)
        EXPECT_EQ(PlayBalance::value(key), value) << static_cast<int>(key);

    support::writeText("PB.INI", defaults);
    PlayBalance::load();
}

} // namespace
} // namespace ballpark
