#pragma once

/// Paints faces in true colour, with a depth buffer and several samples to the pixel, for the pictures that are made
/// ahead of time.

#include "content/parks/model/Face.h"

namespace content {

class Artwork;

struct View {
    /// The broadcast projection puts everything beyond the mound this many rows lower.
    static constexpr double OutfieldDrop = 3;

    Point eye;
    Point right;
    Point ahead;
    Point up;
    /// Pixels for one unit at a depth of one.
    double zoomAcross = 0;
    double zoomUp = 0;
    double centreX = 0;
    double centreY = 0;
    int width = 0;
    int height = 0;

    /// As far as the ground, and for what lies beyond the mound.
    static View broadcast();
    static View looking(Point eye, Point at, double zoom, int width, int height);

    /// The way from the eye through a place on the screen, one unit deep.
    Point rayThrough(double x, double y) const
    {
        return ahead + right * ((x - centreX) / zoomAcross) + up * ((centreY - y) / zoomUp);
    }
};

class Renderer {
public:
    Renderer(const View& view, const Artwork& artwork);

    /// Each lies on those before it, and under everything else.
    void drawGround(const Faces& faces);
    /// `seating` is the picture for the faces of the crowd.
    void draw(const Faces& faces, const Image& seating);
    void drawPicture(const Polygon& quad, const Image& picture);
    /// What is drawn from now on covers all that is there.
    void forgetDepths() { depths_ = {depths_.width(), depths_.height(), HUGE_VALF}; }

    /// Clear where nothing has been drawn.
    Image picture() const { return samples_.reduced(SamplesAcross); }

private:
    static constexpr int SamplesAcross = 3;

    /// `shade` gives the colour at a point of the polygon.
    template <typename Shade>
    void fill(const Polygon& polygon, bool hides, Shade shade);

    View view_;
    const Artwork* artwork_;
    Image samples_;
    Grid<float> depths_;
};

/// How the game lays the picture of the crowd on a rake of seats: from its bottom right corner, leftward and upward.
struct SeatingPlane {
    explicit SeatingPlane(const Polygon& rake);

    Point origin;
    Point across;
    Point up;
};

bool isSeating(const Face& face);

} // namespace content
