/// A person who bats by the README: he swings at the green box, pressing as it closes to the size that the README
/// gives.

#include "journeys/play/Launch.h"
#include "platform/Clock.h"
#include "platform/headless/Script.h"
#include "support/Home.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace platform;
using headless::Script;

/// The box as the screen shows it, with its colour.
struct Box {
    int size = 0;
    bool isGreen = false;
};

std::optional<Box> boxOn(const Image& view)
{
    constexpr Rect Zone{200, 150, 240, 250};
    int left = Zone.right();
    int right = -1;
    bool isGreen = false;
    for (int y = Zone.y; y < Zone.bottom(); ++y) {
        for (int x = Zone.x; x < Zone.right(); ++x) {
            const Color colour = Color::hex(view.row(y)[x]);
            const bool green = colour.green > 240 && colour.red < 20 && colour.blue < 20;
            const bool red = colour.red > 240 && colour.green < 20 && colour.blue < 20;
            if (green || red) {
                left = std::min(left, x);
                right = std::max(right, x);
                isGreen = isGreen || green;
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    return Box{right - left + 1, isGreen};
}

/// He sees the box shrink, and so knows when it will be at his cue, and presses then, give or take a little.
class CueBatter {
public:
    CueBatter(Script& script, double cue, int greatestJitterMs)
        : script_(script), cue_(cue), greatestJitterMs_(greatestJitterMs)
    {
    }

    void playUntil(const std::function<bool()>& isDone)
    {
        while (!isDone()) {
            // A report of the play is closed first, and a menu that asks for anything but the swing is answered.
            const bool isReported = static_cast<bool>(Script::findWindow(" Update").child(ReportId));
            if (!isReported && Script::findWindow("Top View"))
                watchThePlay();
            else if (isReported || (Script::findWindow("JS_Menu") && !Script::findWindow("Start Swing")))
                script_.press(Key::Enter);
            else
                watchThePitch();
        }
    }

    int swings = 0;
    int contacts = 0;

private:
    static constexpr int ReportId = 1016;
    static constexpr int LookMs = 11;

    void watchThePlay()
    {
        if (std::exchange(hasSwung_, false))
            ++contacts;
        isWatching_ = false;
        script_.runFor(LookMs);
    }

    void watchThePitch()
    {
        script_.runFor(LookMs);
        const Window view = Script::findWindow("KD98");
        const std::optional<Box> box = view ? boxOn(headless::screenshot(view)) : std::nullopt;
        const std::uint32_t now = Clock::now();
        if (!box) {
            isWatching_ = false;
            return;
        }
        if (!isWatching_) {
            isWatching_ = true;
            hasSwung_ = false;
            firstSize_ = box->size;
            firstSeen_ = now;
            jitterMs_ = std::uniform_int_distribution(-greatestJitterMs_, greatestJitterMs_)(random_);
            return;
        }
        if (!box->isGreen || hasSwung_ || box->size >= firstSize_)
            return;
        // The longer he watches it close, the better he judges when it will be at his cue.
        const double shrinkPerMs = double(firstSize_ - box->size) / double(now - firstSeen_);
        const double msToCue = (box->size - cue_ * firstSize_) / shrinkPerMs;
        if (msToCue + jitterMs_ <= 0) {
            script_.keyDown(Key::Enter);
            script_.runFor(4 * 33);
            script_.keyUp(Key::Enter);
            ++swings;
            hasSwung_ = true;
        }
    }

    Script& script_;
    double cue_;
    int greatestJitterMs_;
    std::mt19937 random_{41};
    bool isWatching_ = false;
    bool hasSwung_ = false;
    int firstSize_ = 0;
    std::uint32_t firstSeen_ = 0;
    int jitterMs_ = 0; ///< How early (below 0) or late he is with this pitch.
};

using journeys::launch;

/// At Normal the README has him press when the box is about half its size. He cannot be more exact than a twentieth of
/// a second either way, and he swings at every green box, whatever he can tell of the pitch.
TEST(Batting, AtNormalMostSwingsAtStrikesAtTheCueOfTheReadmeMeetTheBall)
{
    constexpr double Cue = 0.5;
    constexpr int JitterMs = 50;
    constexpr int Swings = 60;
    launch([&](Script& player) {
        player.click("Exhibition Play");
        player.click("Start Game");
        player.choose("Visitor Difficulty:", "Normal");
        player.click(OkId);
        player.waitForWindow("outs");
        CueBatter batter(player, Cue, JitterMs);
        batter.playUntil([&] { return batter.swings >= Swings; });
        RecordProperty("contacts", batter.contacts);
        EXPECT_GT(batter.contacts * 2, batter.swings) << batter.contacts << " contacts";
        player.stopProgram();
    });
}

} // namespace
