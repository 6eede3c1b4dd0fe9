/*
 * Owns the umpires and the banner. The umpires are made once by create, which has to run before
 * the other methods because the array holds null pointers until then. Before a play, reset puts
 * the crew at their posts, and each tick updates them and chooses the banner that drawBanner
 * shows. News of the play goes either to the umpire of one base or to the whole crew. All six
 * figures are drawn and recorded, but only the crew is set up, updated and asked whether it is
 * busy.
 */
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"

#include "engine/Graphics/BitmapFont.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/umpires/Umpire.h"
#include "modules/KDSim/liveplay/view/Marks.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"

#include <algorithm>

namespace ballpark {

UmpireCalls theUmpireCalls;

UmpireCalls::UmpireCalls() = default;
UmpireCalls::~UmpireCalls() = default;

void UmpireCalls::create()
{
    font_ = std::make_unique<BitmapFont>();
    if (!font_->load("bigfont.fon"))
        AssertionFailed();
    font_->setStyle(TextTransparent | TextCentred);
    font_->setColors(MarkColour, 0);
    // The index is the post, and the first posts are the bases, which lets umpireAt use a base as
    // the index and crew() take a plain prefix of the array.
    for (int post = 0; post < UmpireCount; ++post)
        umpires_[post] = std::make_unique<Umpire>(post);
}

std::span<const std::unique_ptr<Umpire>> UmpireCalls::crew() const
{
    return std::span(umpires_).first(theGameSet.isPostseason() ? UmpireCount : BaseCount);
}

void UmpireCalls::reset()
{
    for (const auto& umpire : crew())
        umpire->setUp();
    banner_ = Banner::None;
}

void UmpireCalls::tick()
{
    // While this is switched off, a tick leaves alone the figures and the banner, including those
    // that loadFrames has put there.
    if (!isOn())
        return;
    for (const auto& umpire : crew())
        umpire->update();
    banner_ = bannerForPlay();
}

bool UmpireCalls::isBusy() const
{
    // Anything but the set stance counts, so an umpire who is backing away from the ball is busy
    // too.
    return std::ranges::any_of(crew(), &Umpire::isBusy);
}

void UmpireCalls::callOutAt(Vec2 point)
{
    // An out between two bases goes to the umpire of the nearer one.
    umpireAt(NearestBase(point)).signalOut();
}

void UmpireCalls::callFairOrFoul()
{
    for (const auto& umpire : crew())
        umpire->reactFairFoul();
}

void UmpireCalls::pushDrawables(ActorList& actors) const
{
    // A tape may come from a game with a larger crew than this one's. Those who are not working cannot be seen.
    for (const auto& umpire : umpires_)
        umpire->pushOnto(actors);
}

UmpireCalls::Banner UmpireCalls::bannerForPlay()
{
    // The first test that holds wins, so the order is the ranking: a foul ball hides all the
    // banners below it.
    if (theBall.isFoul())
        return Banner::FoulBall;
    if (theBall.isHomeRun())
        return Banner::HomeRun;
    if (theBall.hasBouncedOut())
        return Banner::GroundRuleDouble;
    if (theBall.wasThrownOutOfPlay())
        return Banner::OutOfPlay;
    if (thePlayResult.isStrikeout())
        return Banner::Strikeout;
    // Shown only in the later part of the fly, and gone again once the ball is no longer live.
    if (theFieldTeam.isInfieldFly() && theBall.isLive() && theBall.flight().pastHalfToLanding() && theBall.isFair())
        return Banner::InfieldFly;
    return Banner::None;
}

void UmpireCalls::drawBanner() const
{
    constexpr int TopRow = 10;
    constexpr int BottomMargin = 30;
    constexpr int MarginWhileMovingCamera = 40;
    const int x = VmGraph::width / 2;
    const int y = VmGraph::height - (theLens.isOn() ? MarginWhileMovingCamera : BottomMargin);
    switch (banner_) {
    case Banner::None: break;
    case Banner::FoulBall: font_->drawText("FOUL BALL", x, y); break;
    case Banner::HomeRun: {
        const DBMImage& picture = theGame.pictures().array(HomeRunPictures).image(0);
        // The font centres its text on x, but a picture is placed by its left edge: one of 200
        // pixels on a screen of 640 starts at 220.
        picture.draw((VmGraph::width - picture.width()) / 2, TopRow);
        font_->printf(x, y, "%d FEET", theBall.carryInFeet());
        break;
    }
    case Banner::GroundRuleDouble:
        font_->drawText("-OVER THE FENCE-", x, TopRow);
        font_->drawText("IT'S A DOUBLE!", x, y);
        break;
    case Banner::OutOfPlay: font_->drawText("OUT OF PLAY", x, y); break;
    case Banner::Strikeout: font_->drawText("STRIKE OUT", x, y); break;
    case Banner::InfieldFly: font_->drawText("INFIELD FLY", x, y); break;
    }
}

bool UmpireCalls::saveFrames(MemBuf& stream) const
{
    // All six are written, not just the crew, so the layout does not depend on the kind of game.
    // The banner takes two of the 62 bytes, which leaves ten for each figure. The order must match
    // that of loadFrames.
    return std::ranges::all_of(umpires_, [&](const auto& umpire) { return umpire->anim().save(stream); }) &&
           stream.put(banner_);
}

bool UmpireCalls::loadFrames(MemBuf& stream)
{
    // Reading stops at the first failure: the figures before it have already changed, and the
    // banner keeps its old value.
    return std::ranges::all_of(umpires_, [&](const auto& umpire) { return umpire->anim().load(stream); }) &&
           stream.get(banner_);
}

} // namespace ballpark
