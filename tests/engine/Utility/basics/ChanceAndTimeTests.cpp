/*
 * Checks random numbers, record scrambling, dates and timers against sequences and times worked
 * out beforehand. The default generator, AdditiveRandom and FrameTimer are shared by the whole
 * process, so a test sets what it needs of them or judges only how they go on from there. The
 * timer tests count exact milliseconds, which works because the clock moves by just the time
 * slept.
 */
#include "engine/Utility/coding/RecordScrambler.h"
#include "engine/Utility/random/AdditiveRandom.h"
#include "engine/Utility/random/Random.h"
#include "engine/Utility/time/DayNumber.h"
#include "engine/Utility/time/FrameTimer.h"
#include "engine/Utility/time/MsTimer.h"
#include "engine/Utility/time/TickTimer.h"
#include "platform/Clock.h"

#include <gmock/gmock.h>

#include <chrono>
#include <numeric>

namespace engine {
namespace {

using platform::Clock;

TEST(Random, FollowsItsSequenceAndStepsOnceForEveryDraw)
{
    Random random(1);
    // A step shifts right by one and, if a 1 drops out, flips the bits of 0xA3000000: state 1
    // becomes 0xA3000000, then 0x51800000.
    for (const std::uint32_t state : {0xA3000000, 0x51800000U, 0x28C00000U})
        EXPECT_EQ(random.next(), state);
    // Zero would shift to zero for ever, so 69 takes its place: 69 >> 1 is 0x22, which gives
    // 0xA3000022.
    EXPECT_EQ(random.seed(0), 69U);
    EXPECT_EQ(random.next(), 0xA3000022);

    Random stepped = random;
    // Empty ranges give their lower bound but still use up a draw, so three calls here match three
    // steps of the copy.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 3), 5);
    EXPECT_EQ(random.below(0), 0);
    for (int draw = 0; draw < 3; ++draw)
        stepped.next();
    EXPECT_EQ(random.state(), stepped.state());

    for (int draw = 0; draw < 5000; ++draw) {
        ASSERT_TRUE(random.chance(100));
        ASSERT_FALSE(random.chance(0));
        ASSERT_FALSE(random.chance(-5));
    }
}

TEST(Random, RollsDiceWithTheDefaultGenerator)
{
    theRandom.seed(1);
    const Random own(7);
    // The seed 7 has no say in the dice: both rolls come from theRandom, whose state afterwards is
    // that of its second draw.
    EXPECT_EQ(own.dice(2, 6, 10), 10 + (1 + 0xA3000000 % 6) + (1 + 0x51800000 % 6));
    EXPECT_EQ(theRandom.state(), 0x51800000U);
}

TEST(AdditiveRandom, AddsTheValuesOf56And31DrawsBefore)
{
    std::vector<std::uint16_t> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.push_back(AdditiveRandom::next());
        // Neither this call nor the seeding below may disturb the sequence, or the sums checked
        // afterwards would not hold.
        ASSERT_EQ(AdditiveRandom::range(7, 3), 7) << "an empty range draws nothing";
        AdditiveRandom::seed(0x10000);
    }
    for (std::size_t n = 56; n < drawn.size(); ++n)
        ASSERT_EQ(drawn[n], static_cast<std::uint16_t>(drawn[n - 56] + drawn[n - 31]));
}

TEST(RecordScrambler, IsUndoneByTheDecoderForEveryKeyPair)
{
    std::array<std::uint8_t, 256> plain{};
    std::iota(plain.begin(), plain.end(), 0);
    for (int keys = 0; keys < 65536; ++keys) {
        const auto key1 = static_cast<std::uint8_t>(keys >> 8);
        const auto key2 = static_cast<std::uint8_t>(keys);
        auto bytes = plain;
        RecordScrambler(key1, key2).scramble(bytes);
        // A scrambler that did nothing would pass the round trip, so the bytes must also have
        // changed.
        ASSERT_TRUE(bytes != plain) << keys;
        Decoder decoder;
        decoder.build(key1, key2);
        decoder.decode(bytes);
        ASSERT_TRUE(bytes == plain) << keys;
    }
}

TEST(DayNumber, AgreesWithTheStandardCalendar)
{
    using namespace std::chrono;
    constexpr std::uint32_t FirstOf1900 = 693'961;
    // 75,000 days reach into 2105, past 1900 and 2100, which are no leap years, and 2000, which is
    // one.
    for (std::uint32_t passed = 0; passed < 75'000; ++passed) {
        const year_month_day expected = sys_days(1900y / January / 1) + days(passed);
        const Date date = DayNumber(FirstOf1900 + passed).split();
        ASSERT_EQ(year(date.year) / date.month / date.day, expected);
        ASSERT_EQ(DayNumber(date.year, date.month, date.day).value(), FirstOf1900 + passed);
    }
    EXPECT_EQ(YearsBetween({1970, 6, 15}, {1990, 6, 14}), 19);
    EXPECT_EQ(YearsBetween({1990, 6, 14}, {1970, 6, 15}), 19);
    EXPECT_EQ(YearsBetween({1970, 6, 15}, {1990, 6, 15}), 20);
}

TEST(Timers, RestartWhereTheLastPeriodEnded)
{
    MsTimer timer(250);
    Clock::sleep(249);
    EXPECT_FALSE(timer.expired());
    Clock::sleep(1);
    EXPECT_TRUE(timer.expired());
    Clock::sleep(30);
    // The first period ended at 250 ms and the clock stands at 280, so the new period is already
    // 30 ms old. The tick timer does the same: its period ended at tick 3, the next ends at 8, and
    // at tick 4 there are 4 left.
    timer.restart(100);
    EXPECT_EQ(timer.elapsed(), 30U);

    TickCounter ticks;
    TickTimer countdown(ticks, 3);
    for (int tick = 0; tick < 4; ++tick)
        ticks.advance();
    EXPECT_TRUE(countdown.expired());
    countdown.restart(5);
    EXPECT_EQ(countdown.remaining(), 4);
}

TEST(FrameTimer, DropsLateFramesUpToTheLimitAndThenWaitsAgain)
{
    static int idleCalls = 0;
    FrameTimer::setIdleCallback([] { ++idleCalls; });
    FrameTimer::setLateLimit(3);
    Clock::sleep(10'000);
    const std::uint32_t start = Clock::now();

    // Ten seconds behind, the timer drops two frames and has the third drawn to honour the limit,
    // without waiting.
    for (const bool drawn : {false, false, true})
        EXPECT_EQ(FrameTimer::pace(33), drawn);
    EXPECT_EQ(Clock::now(), start);
    EXPECT_EQ(idleCalls, 0);

    EXPECT_TRUE(FrameTimer::pace(33));
    Clock::sleep(10);
    EXPECT_TRUE(FrameTimer::pace(33));
    // After the forced frame the schedule starts afresh: one wait of 33 ms, then 10 ms slept and
    // 23 waited make 66.
    EXPECT_EQ(Clock::now() - start, 66U);
    EXPECT_GE(idleCalls, 2);
    EXPECT_EQ(FrameTimer::frameCount(), 5);
}

} // namespace
} // namespace engine
