#pragma once

/// The part of a figure of the broadcast view that plays a script, and the compositor, which redraws only the figures
/// that changed. Playing needs only the scripts, so that a game that nobody watches keeps the same time.

#include "engine/Math/Flags16.h"
#include "engine/Math/Vec.h"
#include "modules/KDSim/stadium/figures/SpriteScript.h"

namespace engine {
struct RemapTable;
}

namespace ballpark {

class SpriteAnim {
public:
    enum PlayFlag : unsigned {
        Backward = 1,
        Loop = 2,
        Ended = 4,        ///< It stays on the frame that it has, until releaseHold.
        Done = 8,         ///< It has run out. This outlasts the reset that follows, until the next start.
        HoldThenEnd = 32, ///< On its last frame it becomes Ended instead of Done.
        SingleImage = 256,
        DrawnOver = 512, ///< Nothing is restored under it.
    };

    /// The most figures that the compositor shows.
    static constexpr int MaxShown = 50;

    SpriteAnim() = default;
    SpriteAnim(const SpriteAnim&) = delete;
    SpriteAnim& operator=(const SpriteAnim&) = delete;
    virtual ~SpriteAnim();

    /// "hha.dat".
    static void loadScripts();
    /// "bpidbm.dat", which only a game that is watched needs.
    static void loadImages();
    /// Lets go of both.
    static void freeScripts();

    /// The variant is the figure's hand or side: 0 right, 1 left. Played backward, frame 0 means the last frame.
    void startScript(ScriptId script, int variant = 0, unsigned flags = 0, Vec2 position = {}, int startFrame = 0);
    /// One still image, of the arrays 0 to 8.
    void startImage(int array, int image, Vec2 position, int dx = 0, int dy = 0);
    /// For a figure that draws itself: a still that takes up this box of the screen.
    void startBox(ShortRect box);
    /// One frame on. False when there is no script, or it has now run out.
    bool advance();
    /// Leaves no script, so that the figure is taken off the screen.
    void reset();

    ScriptId scriptId() const { return scriptId_; }
    int variant() const { return variant_; }
    int currentFrame() const { return frame_; }
    int frameCount() const;
    bool isBackward() const { return flags_.test(Backward); }
    bool isEnded() const { return flags_.test(Ended); }
    bool isDone() const { return flags_.test(Done); }
    void setBackward(bool on = true) { flags_.setTo(Backward, on); }
    void releaseHold() { flags_.clear(Ended); }
    Flags16& playFlags() { return flags_; }

    /// Added to where the script puts each frame.
    void setPosition(Vec2 screenPosition) { position_ = screenPosition; }
    void setRemap(const RemapTable* table) { remap_ = table; }

    /// Puts the figure in this frame's picture, over those shown before it, within the screen's clip rectangle.
    void show();
    /// The same for a figure that stands at a point of the field: in the view, or in the inset that shows the point.
    void showAt(Vec3 fieldPoint);
    /// What show() put in this picture.
    const SpriteFrame& shownFrame() const { return current_; }

    /// The compositor calls these. The first draws the frame if it has changed, the second whatever of it is in the
    /// box.
    virtual void draw();
    virtual void drawClipped(ShortRect box);

    /// Brings the back page up to date with what was shown since the last time, and flips the pages.
    static void composeAll();
    /// Forgets every figure, without taking it off the page.
    static void hideAll();
    /// The next picture draws every figure afresh.
    static void invalidateAll();

private:
    friend class Compositor;

    /// Of a still whose figure draws itself.
    static constexpr std::uint16_t NoImage = 0xFFFF;

    void reachEnd(int loopFrame);
    const SpriteFrame* frameToShow() const;
    void showWithin(ShortRect clip);
    bool hasChanged() const { return current_ != previous_; }

    Flags16 flags_;
    ScriptId scriptId_ = NoScript;
    int variant_ = 0;
    int frame_ = 0;
    Vec2 position_;
    SpriteFrame current_;
    SpriteFrame previous_;
    SpriteFrame still_;
    const RemapTable* remap_ = nullptr;
};

} // namespace ballpark
