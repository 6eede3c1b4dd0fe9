#pragma once

/// The graphics and player-label settings, kept in the configuration store and saved page by page as the Game Options
/// sheet shows them.

#include "engine/Math/Flags16.h"

#include <functional>

namespace ballpark {

class DisplayOptions {
public:
    static constexpr int MaxDetail = 3;

    enum Texture : unsigned {
        FieldTexture = 1,
        StadiumTexture = 2,
        CrowdTexture = 4, ///< Not stored: it is on when the crowd has any detail.
        SkyTexture = 8,
        BPITexture = 16,
        WeatherTexture = 32,
        NumberTexture = 64,
    };
    enum PitchInfo : unsigned { RadarGun = 1, StrikeZone = 2, PitchZone = 4 };
    enum PlayerGroup : unsigned {
        BatterGroup = 1,
        RunnersGroup = 2,
        OndeckGroup = 4,
        OutfieldersGroup = 8,
        InfieldersGroup = 16,
        BatteryGroup = 32,
        SelectedGroup = 64,
    };
    enum Label : unsigned { NameLabel = 1, NumberLabel = 2, PositionLabel = 4 };
    /// Where the ring under a fly ball is: nowhere, where the fielder will meet the ball, or where it will land.
    enum CatchZoneMode : int { NoCatchZone, FloatingCatchZone, FixedCatchZone };

    void readConfig();
    void saveBallPage() const;
    void saveStadiumPage() const;
    void savePlayerPage() const;

    int stadiumDetail() const { return stadiumDetail_; }
    int crowdDetail() const { return crowdDetail_; }
    void setStadiumDetail(int level);
    void setCrowdDetail(int level);

    bool textureOn(unsigned texture) const
    {
        return texture == CrowdTexture ? crowdDetail_ > 0 : textures_.test(texture);
    }
    void setTexture(unsigned texture, bool on) { textures_.setTo(texture, on); }

    bool pitchInfoOn(unsigned info) const { return pitchInfo_.test(info); }
    void setPitchInfo(unsigned info, bool on) { pitchInfo_.setTo(info, on); }

    /// The Label bits of one PlayerGroup.
    unsigned playerLabels(unsigned group) const;
    void setPlayerLabels(unsigned group, unsigned labels);

    int catchZoneMode() const { return catchZoneMode_; }
    bool ballpathProjection() const { return ballpathProjection_; }
    bool ballMagnify() const { return ballMagnify_; }
    bool ballTrail() const { return ballTrail_; }
    int ballTrailLength() const { return ballTrailLength_; }
    bool intelliPoint() const { return intelliPoint_; }
    bool intelliPointMagnify() const { return intelliPointMagnify_; }

    void setCatchZoneMode(int mode) { catchZoneMode_ = mode; }
    void setBallpathProjection(bool on) { ballpathProjection_ = on; }
    void setBallMagnify(bool on) { ballMagnify_ = on; }
    void setBallTrail(bool on);
    void setBallTrailLength(int length);
    void setIntelliPoint(bool on) { intelliPoint_ = on; }
    void setIntelliPointMagnify(bool on) { intelliPointMagnify_ = on; }

    /// Whom to tell, at once and at every change, how long the ball's trail is: 0 while it is off.
    void sendTrailLengthTo(std::function<void(int)> ball);

private:
    /// Each calls `visit(section, key, value)` for the keys of one page and takes the value that it returns.
    using Visitor = int (*)(const char* section, const char* key, int value);
    void visitBallPage(Visitor visit);
    void visitStadiumPage(Visitor visit);
    void visitPlayerPage(Visitor visit);
    void save(void (DisplayOptions::*page)(Visitor)) const;
    void sendTrailLength() const;

    int stadiumDetail_ = 0;
    int crowdDetail_ = 0;
    engine::Flags16 textures_;
    engine::Flags16 pitchInfo_;
    int catchZoneMode_ = NoCatchZone;
    engine::Flags16 namedGroups_;
    engine::Flags16 numberedGroups_;
    engine::Flags16 positionedGroups_;
    bool ballpathProjection_ = false;
    bool ballMagnify_ = false;
    bool ballTrail_ = false;
    int ballTrailLength_ = 0;
    bool intelliPoint_ = false;
    bool intelliPointMagnify_ = false;
    std::function<void(int)> ball_;
};

} // namespace ballpark
