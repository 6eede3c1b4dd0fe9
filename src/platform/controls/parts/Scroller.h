#pragma once

/// A position in a range, and the bar that shows and moves it. Scroll bars, lists, edits and help pages each hold one.

#include "platform/windows/Message.h"

#include <optional>

namespace platform {

class Scroller {
public:
    static constexpr int LinesPerNotch = 3;

    explicit Scroller(bool vertical = true, bool reversed = false) : vertical_(vertical), reversed_(reversed) {}

    /// The position stops at maximum - page + 1.
    void setRange(int minimum, int maximum, int page);
    void setLineStep(int step) { lineStep_ = step; }
    int minimum() const { return minimum_; }
    int last() const { return last_; }
    bool canMove() const { return last_ > minimum_; }
    int position() const { return position_; }
    void setPosition(int position);
    void apply(ScrollAction action);
    void turnWheel(int notches) { setPosition(position_ - notches * LinesPerNotch * lineStep_); }
    /// Moves as little as brings that position into the page.
    void reveal(int position);

    /// What an arrow, Page Up, Page Down, Home or End asks for.
    static std::optional<ScrollAction> actionOf(Key key);
    /// On a reversed bar, back is forward.
    ScrollAction turned(ScrollAction part) const;

    /// Follows the mouse, and the timer that repeats a held arrow, for a bar that lies at `bar` in the message's
    /// window. Gives what it has done.
    std::optional<ScrollAction> track(const Message& message, Rect bar);
    bool isHeld() const { return held_.has_value(); }
    void draw(const Canvas& canvas, Rect bar, bool enabled) const;

private:
    /// Distances along the bar.
    struct Metrics {
        int arrow = 0;
        int length = 0;
        int thumbStart = 0;
        int thumbLength = 0;
        int travel = 0;
    };

    Metrics metricsOf(Rect bar) const;
    int along(Point at, Rect bar) const { return vertical_ ? at.y - bar.y : at.x - bar.x; }
    Rect stretchOf(Rect bar, int start, int length) const;
    ScrollAction partAt(Point at, Rect bar) const;
    ScrollAction step();
    void dragThumb(Rect bar);

    bool vertical_;
    bool reversed_;
    int minimum_ = 0;
    int last_ = 0;
    int page_ = 1;
    int lineStep_ = 1;
    int position_ = 0;

    /// The part that the mouse went down on, named for what it does on a bar that is not reversed.
    std::optional<ScrollAction> held_;
    Point mouse_;
    int gripOnThumb_ = 0;
};

} // namespace platform
