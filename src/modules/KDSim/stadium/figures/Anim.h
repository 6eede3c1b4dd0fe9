#pragma once

/// The part of a person on the field that stands somewhere, plays an action, is moved by it, and is drawn.

#include "engine/Math/Flags16.h"
#include "engine/Utility/time/TickTimer.h"
#include "modules/KDSim/stadium/figures/MotionPath.h"

namespace engine {
class BitmapFont;
class MemBuf;
class PvCamera;
struct RemapTable;
} // namespace engine

namespace ballpark {

class Anim {
public:
    /// The high byte of the flags is the owner's.
    enum PlayFlag : unsigned {
        Mirrored = 1, ///< A left-hander.
        Looping = 2,
        Reversed = 4,
        PingPong = 8, ///< Turns round at the last frame.
        VisitorsUniform = 16,
        Held = 32,
        Blocked = 64, ///< By a wall, in this tick.
        Visible = 128,
    };

    /// For pathOffset.
    static constexpr int LastFrame = 0x8000;
    /// What save writes.
    static constexpr int RecordSize = 10;

    explicit Anim(AnimId id);
    virtual ~Anim() = default;

    /// Once a game: the motion paths and, unless nobody will watch, the images.
    static void loadData(bool isSimMode);

    /// Every step of the action goes through here, so that a person can refuse one.
    virtual void moveBy(Vec2 offset);
    /// Where he stands and what he is doing, for a replay.
    virtual bool load(MemBuf& buffer);
    virtual bool save(MemBuf& buffer) const;

    Vec3 position() const { return position_; }
    void setPosition(Vec3 position) { position_ = position; }
    /// Keeps the height.
    void setGroundPosition(Vec2 position) { position_.xy() = position; }
    Angles3 orientation() const { return orientation_; }
    void setOrientation(Angles3 orientation) { orientation_ = orientation; }
    BinAngle heading() const { return orientation_.heading; }
    void setHeading(int heading) { orientation_.heading = wrap16(heading); }

    Flags16& playFlags() { return flags_; }
    Flags16 playFlags() const { return flags_; }
    bool isMirrored() const { return flags_.test(Mirrored); }
    bool isLooping() const { return flags_.test(Looping); }
    bool isReversed() const { return flags_.test(Reversed); }
    bool isPingPong() const { return flags_.test(PingPong); }
    bool isHeld() const { return flags_.test(Held); }
    bool isBlocked() const { return flags_.test(Blocked); }
    bool isVisible() const { return flags_.test(Visible); }
    bool hasVisitorsUniform() const { return flags_.test(VisitorsUniform); }
    void setMirrored(bool on) { flags_.setTo(Mirrored, on); }
    void setVisible(bool on) { flags_.setTo(Visible, on); }
    void setVisitorsUniform(bool on) { flags_.setTo(VisitorsUniform, on); }
    /// He reaches for the ball, and then draws back the same way.
    void setStretchCatch(bool on = true) { flags_.setTo(PingPong, on); }

    int skinTone() const { return skinTone_; }
    void setSkinTone(int tone) { skinTone_ = tone; }
    /// The tables that turn the overlay on his back into his number. Without them he wears none.
    void setNumberTables(const RemapTable* straight, const RemapTable* mirrored);

    AnimId id() const { return id_; }
    const MotionPath& path() const;
    int frameCount() const { return path().frameCount(); }
    int frame() const { return frame_; }
    int subFrame() const { return subFrame_; }
    /// False once the action has stopped at an end. A held action is still playing.
    bool isPlaying() const { return playing_; }

    /// Starts an action, forward and once.
    Anim& setId(AnimId id);
    /// These two leave the action alone if it is the one that he is playing.
    Anim& changeId(AnimId id) { return id == id_ ? *this : setId(id); }
    Anim& startLooping(AnimId id);
    void setFrame(int frame);
    /// So that men who do the same thing are not in step.
    void loopFromRandomFrame();
    void playReversed();
    void hold(int ticks);
    /// One tick.
    void update();

    /// Field units a tick.
    int speed() const { return speed_; }
    void setSpeedRating(int rating);
    void setSpeedScale(int percent);
    int ticksBetween(Vec2 from, Vec2 to) const;
    int ticksTo(Vec2 point) const { return ticksBetween(position_, point); }
    /// Where he will be if he runs straight on.
    Vec3 pointAfter(int ticks) const;
    /// Where a point of his body would be in a frame of an action, from where he begins it, before his heading turns
    /// it.
    Vec3 pathOffset(AnimId id, BodyPoint point, int frame) const;

    /// Returns the top row of his image on the screen, for a label to go above.
    int draw(const PvCamera& camera) const;

    /// The debug options' switches.
    static void setShowBrush(bool on) { shown_.brush = on; }
    static void setShowBorder(bool on) { shown_.border = on; }
    static void setShowName(bool on) { shown_.name = on; }
    static void setShowPoints(bool on) { shown_.points = on; }
    static void setShowPos(bool on) { shown_.position = on; }
    static bool showBrush() { return shown_.brush; }
    static bool showBorder() { return shown_.border; }
    static bool showName() { return shown_.name; }
    static bool showPoints() { return shown_.points; }
    static bool showAnimPos() { return shown_.position; }
    /// What the debug labels are written in. It must outlive its use.
    static void setLabelFont(const BitmapFont* font) { labelFont_ = font; }

private:
    struct Shown {
        bool brush;
        bool border;
        bool name;
        bool points;
        bool position;
    };
    static inline Shown shown_ = {.brush = true};
    static inline const BitmapFont* labelFont_ = nullptr;

    void stepFrame();
    void travel();
    void transfer(Transfer& io);
    /// A vector of the path as this figure makes it: mirrored, and turned by his heading.
    Vec3 inField(Vec3 offset) const;
    void drawSkeleton() const;
    void drawLabels(int middle, int top) const;

    Vec3 position_;
    Angles3 orientation_;
    Flags16 flags_;
    int skinTone_ = 0;
    const RemapTable* straightNumber_ = nullptr;
    const RemapTable* mirroredNumber_ = nullptr;
    AnimId id_ = OIF_SET;
    Vec2 pendingOffset_; ///< What is left of this frame's step.
    bool playing_ = true;
    int direction_ = 1;
    int frame_ = 0;
    int subFrame_ = 0;
    int baseSpeed_ = 23;
    int speedScale_ = 100;
    int speed_ = 23;
    TickTimer holdTimer_;
};

} // namespace ballpark
