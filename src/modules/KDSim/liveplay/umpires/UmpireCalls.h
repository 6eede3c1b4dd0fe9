#pragma once

/// The umpiring of live play: four umpires, or six in the postseason, and the banner that says what became of the ball.

#include "engine/Math/Vec.h"
#include "engine/Utility/Switchable.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"

#include <array>
#include <memory>
#include <span>

namespace engine {
class BitmapFont;
class MemBuf;
} // namespace engine

namespace ballpark {

class ActorList;
class Umpire;

class UmpireCalls : public Switchable {
public:
    /// One at each base, and then one down each foul line.
    static constexpr int UmpireCount = 6;

    UmpireCalls();
    ~UmpireCalls() override;

    /// Once a game.
    void create();
    /// Before each play.
    void reset();
    void tick();
    /// True while somebody is still signalling.
    bool isBusy() const;

    Umpire& umpireAt(Base base) const { return *umpires_[base]; }
    /// Those who work this game.
    std::span<const std::unique_ptr<Umpire>> crew() const;
    void callOutAt(Vec2 point);
    /// For a ball that has just been ruled.
    void callFairOrFoul();

    void pushDrawables(ActorList& actors) const;
    void drawBanner() const;

    /// 62 bytes of each replay frame.
    bool saveFrames(MemBuf& stream) const;
    bool loadFrames(MemBuf& stream);

private:
    /// The values travel in replays.
    enum class Banner : std::uint16_t {
        None = 0,
        FoulBall = 1,
        HomeRun = 2,
        GroundRuleDouble = 4,
        OutOfPlay = 8,
        Strikeout = 16,
        InfieldFly = 32,
    };

    static Banner bannerForPlay();

    std::array<std::unique_ptr<Umpire>, UmpireCount> umpires_;
    std::unique_ptr<BitmapFont> font_;
    Banner banner_ = Banner::None;
};

} // namespace ballpark
