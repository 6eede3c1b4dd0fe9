#pragma once

/// The parks without a game: the built data, a page to draw on, and a ball and players that a test puts where it likes.

#include "engine/Utility/files/Volume.h"
#include "modules/KDSim/stadium/park/ParkConditions.h"
#include "modules/KDSim/stadium/park/Scenes.h"
#include "platform/drawing/Image.h"

#include <array>
#include <vector>

namespace ballpark {

struct PosedPlay : LiveScene {
    bool running = true;
    bool replaying = false;
    SeenBall theBall;
    std::array<MaybePerson, FielderCount> fielders{};
    std::array<MaybePerson, BaseCount> runners{};
    MaybePerson theBatter;
    MaybePerson holder;
    MaybePerson selected;

    /// A loose ball in the air, on its way from home plate to that point.
    void fly(Vec3 position, Vec2 landing)
    {
        theBall = {.position = position, .heading = landing.heading(), .landingPoint = landing, .loose = true};
    }

    bool isRunning() const override { return running; }
    bool isReplaying() const override { return replaying; }
    MaybePerson fielder(FielderSlot slot) const override { return fielders[slot]; }
    MaybePerson batter() const override { return theBatter; }
    MaybePerson onDeck() const override { return {}; }
    MaybePerson nthRunner(int n) const override { return runners[n]; }
    SeenBall ball() const override { return theBall; }
    MaybePerson ballHolder() const override { return holder; }
    MaybePerson selectedFielder() const override { return selected; }
    MaybePerson chasingFielder() const override { return {}; }
    std::optional<Vec2> chaserCatchPoint() const override { return {}; }
};

class ParkStage : public ParkConditions {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 400;

    /// Finds the parks, and switches every texture on. The full-screen view is larger than the usual one.
    explicit ParkStage(platform::Size size = {Width, Height});
    ParkStage(const ParkStage&) = delete;
    ParkStage& operator=(const ParkStage&) = delete;
    ~ParkStage() override;

    /// Loads a park of the catalogue, on its own surface.
    void enter(int index);
    static void showAll(bool textures, int detail);

    /// One frame of live play through theLens, and one through a camera of the test's own.
    void drawFrame();
    /// The same frame without its players, in which the ground outside the walls is left in this colour: what of it
    /// still shows is seen past the stands, or through them. Gives the row of the horizon.
    int drawFrameOverBareGround(std::uint8_t bare);
    void drawFrom(LongVec3 eye, LongVec3 point, int zoom);
    void drawBroadcastView();

    /// The last point of the field along a heading from home plate.
    static Vec2 wallAlong(int heading);

    std::vector<std::uint8_t>& page() { return page_; }
    platform::Image picture() const;

    int sky() const override { return weather; }
    int windSpeed() const override { return wind; }
    BinAngle windHeading() const override { return windFrom; }
    int attendance() const override { return crowd; }
    bool isTurf() const override { return surface == 1; }
    int fieldType() const override { return surface; }
    void loadPalettes() override;

    PosedPlay play;
    int weather = 1;
    int wind = 0;
    BinAngle windFrom = 0;
    int crowd = 90;
    int surface = 1;
    /// The foul poles are drawn as the players are, apart from the stands.
    bool poles = true;

private:
    void drawPark();

    engine::Volume mainVolume_;
    platform::Size size_;
    std::vector<std::uint8_t> page_;
};

} // namespace ballpark
