/// The drawing half of SpriteAnim.

#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/ScreenClip.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"

#include <algorithm>
#include <utility>

namespace ballpark {

/// The figures that are on the page, from the farthest to the nearest. It has no destructor, so that figures may
/// outlive it.
class Compositor {
public:
    // The order of the calls in a frame becomes the order of drawing, so the farthest figure must
    // be shown first. A figure shown twice keeps only its later place, and one that finds the list
    // full is left out.
    void insert(SpriteAnim& figure)
    {
        remove(figure);
        if (count_ == SpriteAnim::MaxShown)
            return;
        figures_[count_++] = &figure;
        // Moves the new last entry up behind those already shown in this frame. If A, B, C are
        // left from the last frame and C is shown first, the list becomes C, A, B.
        std::rotate(figures_.begin() + shownCount_++, figures_.begin() + count_ - 1, figures_.begin() + count_);
    }

    // Does nothing if the figure is not listed.
    void remove(const SpriteAnim& figure)
    {
        const auto place = std::ranges::find(listed(), &figure) - listed().begin();
        if (place == count_)
            return;
        std::shift_left(figures_.begin() + place, figures_.begin() + count_--, 1);
        // Keeps the mark right when one of the figures already shown in this frame goes.
        if (place < shownCount_)
            --shownCount_;
    }

    void invalidate() { invalidated_ = true; }

    void compose()
    {
        // With previous_ emptied, redraw has no old boxes to restore.
        if (std::exchange(invalidated_, false)) {
            for (SpriteAnim* figure : listed())
                figure->previous_ = {};
        }
        const ClipScope clip(broadcast::View);
        for (int index = 0; index < count_; ++index) {
            if (figures_[index]->hasChanged())
                redraw(index);
        }
        finishFrame();
    }

    // Forgets the figures without repainting where they stood.
    void hideAll()
    {
        for (SpriteAnim* figure : listed())
            figure->previous_ = figure->current_ = {};
        count_ = shownCount_ = 0;
    }

private:
    std::span<SpriteAnim*> listed() { return std::span(figures_).first(count_); }

    /// Each box is restored just before it is repainted, since a shadow that is drawn twice is twice as dark.
    void redraw(int index)
    {
        // The old box is done before the new one. Restoring wipes out everything in a box, so
        // every figure that touches it is painted again, from the farthest. A DrawnOver figure
        // restores nothing, so only it and the nearer ones are painted.
        SpriteAnim& changed = *figures_[index];
        const bool restores = !changed.flags_.test(SpriteAnim::DrawnOver);
        const auto affected = listed().subspan(restores ? 0 : index);
        for (const SpriteFrame* frame : {&changed.previous_, &changed.current_}) {
            if (!frame->hasImage() || frame->box.empty())
                continue;
            if (restores)
                theBackdrop.restore(frame->box);
            for (SpriteAnim* figure : affected) {
                // In its new box the changed figure draws itself; the others repaint only what
                // lies in the box.
                if (figure == &changed && frame == &changed.current_)
                    figure->draw();
                else
                    figure->drawClipped(frame->box);
            }
        }
    }

    // Showing lasts for one frame. A figure that is not shown again has an empty current_ at the
    // next compose, which still needs it in the list to clean its old box; after that its
    // previous_ is empty too and it drops out.
    void finishFrame()
    {
        for (SpriteAnim* figure : listed())
            figure->previous_ = std::exchange(figure->current_, {});
        const auto gone = std::ranges::remove_if(listed(), [](SpriteAnim* one) { return !one->previous_.hasImage(); });
        count_ -= static_cast<int>(gone.size());
        shownCount_ = 0;
    }

    // Not owned: a figure takes itself out when it is destroyed.
    std::array<SpriteAnim*, SpriteAnim::MaxShown> figures_{};
    int count_ = 0;
    int shownCount_ = 0; ///< The first so many have been shown in this frame.
    bool invalidated_ = false;
};

namespace {

// Constant initialisation makes it ready before any figure that is constructed at start-up.
constinit Compositor compositor;

void drawFrame(const SpriteFrame& frame, const RemapTable* remap, ShortRect box)
{
    // Only what is drawn through a table casts a shadow, and the ball wears none.
    static constexpr RemapTable Unchanged;
    if (!frame.hasImage() || !box.clip(frame.box) || !box.clip(broadcast::View))
        return;
    const ClipScope clip(box);
    DBMImage& image = theBroadcastSprites.array(frame.array).image(frame.image);
    image.setRemap(remap ? remap : &Unchanged);
    image.draw(frame.x, frame.y, frame.drawFlags << 1);
}

} // namespace

// Otherwise the list would keep a dangling pointer, which the next compose would follow.
SpriteAnim::~SpriteAnim()
{
    compositor.remove(*this);
}

void SpriteAnim::show()
{
    showWithin(VmGraph::clipOn ? screenClip() : pageBox());
}

// The box that project fills in keeps a figure in an inset from spilling over the inset's window.
void SpriteAnim::showAt(Vec3 fieldPoint)
{
    ShortRect box;
    position_ = theBackdrop.project(fieldPoint, &box);
    showWithin(box);
}

// Only records what is to be seen; the painting waits for composeAll. The figure takes its place
// in the order even when it has no frame to show.
void SpriteAnim::showWithin(ShortRect clip)
{
    compositor.insert(*this);
    const SpriteFrame* const frame = frameToShow();
    if (!frame)
        return;
    current_ = *frame;
    const Vec2 corner = Vec2(current_.x, current_.y) + position_;
    current_.x = corner.x;
    current_.y = corner.y;
    // Edges are inclusive, hence the -1: a corner at 10 with a width of 5 covers 10 to 14.
    current_.box = {corner.x, corner.y, corner.x + current_.width - 1, corner.y + current_.height - 1};
    if (current_.hasImage() && current_.box.clip(clip))
        current_.box.clip(pageBox());
}

void SpriteAnim::draw()
{
    if (hasChanged())
        drawFrame(current_, remap_, broadcast::View);
}

void SpriteAnim::drawClipped(ShortRect box)
{
    drawFrame(current_, remap_, box);
}

// The flip comes last, when the back page is complete.
void SpriteAnim::composeAll()
{
    compositor.compose();
    VmGraph::flipPages();
}

void SpriteAnim::hideAll()
{
    compositor.hideAll();
}

void SpriteAnim::invalidateAll()
{
    compositor.invalidate();
}

} // namespace ballpark
