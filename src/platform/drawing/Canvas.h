#pragma once

#include "platform/Geometry.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"

#include <cstdint>
#include <string_view>

namespace platform {

class Image;
class Palette;
class Window;

enum class Align { Start, Center, End };

struct TextStyle {
    Font font{};
    Color color = Black;
    Align align = Align::Start;
    Align verticalAlign = Align::Start;
    /// Break lines between words, at the width of the box.
    bool wrap = false;
};

/// Something to draw on: a window's client area or an image. It is a small value with no pen or font selected in it.
/// Everything is clipped, and a canvas whose window has died draws nothing.
class Canvas {
public:
    /// Draws nothing.
    Canvas() = default;
    /// A window may be drawn on at any time, and keeps what was drawn until it is sized or erased.
    explicit Canvas(Window window);
    explicit Canvas(Image& image);

    /// The same canvas, drawing only inside `area`.
    [[nodiscard]] Canvas clipped(Rect area) const;
    /// `area` as a canvas of its own, with 0, 0 at its corner.
    [[nodiscard]] Canvas part(Rect area) const;
    /// The same canvas, on which a bitmap's pixels follow the palette from then on: all those whose entry in the
    /// bitmap's colour table equals the palette's when they are drawn. With null they keep their colours.
    [[nodiscard]] Canvas through(const Palette* palette) const;

    void fill(Rect area, Color color) const;
    /// `opacity` is 0..255.
    void tint(Rect area, Color color, int opacity) const;
    /// A border that lies inside `area`.
    void outline(Rect area, Color color, int thickness = 1) const;
    /// One pixel wide; both ends are drawn.
    void line(Point from, Point to, Color color) const;

    // Shapes with smooth edges.
    void fillRounded(Rect area, int radius, Color color, int opacity = 255) const;
    void outlineRounded(Rect area, int radius, Color color, int thickness = 1) const;
    void stroke(Point from, Point to, Color color, float thickness) const;
    void fillTriangle(Point a, Point b, Point c, Color color) const;

    void draw(const BitmapView& bitmap, Point at) const;
    void draw(const BitmapView& bitmap, Point at, Rect source) const;
    /// Pixels are dropped or repeated, never mixed.
    void stretch(const BitmapView& bitmap, Rect target, Rect source) const;
    void draw(const Image& image, Point at) const;

    /// One line, with `at` as its top-left corner (or, by `style.align`, its top middle or top right). Gives its width.
    int text(std::string_view text, Point at, const TextStyle& style) const;
    /// Any number of lines, aligned in `box` and clipped to it.
    void textBox(std::string_view text, Rect box, const TextStyle& style) const;

private:
    struct Target;
    Target target(Rect area) const;
    template <class Coverage>
    void paintShape(Rect area, Color color, Coverage coverageAt) const;

    std::uint32_t window_ = 0;
    Image* image_ = nullptr;
    Point origin_;
    /// In the pixels of the window or image.
    Rect clip_;
    const Palette* palette_ = nullptr;
};

} // namespace platform
