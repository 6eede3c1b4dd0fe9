#pragma once

/// A dressed person in a pose: the surface that is rendered.

#include "content/people/figure/Wardrobe.h"

namespace content::figure {

class Figure {
public:
    struct Vertex {
        Point place;
        Point normal;
        Point modelled;     ///< Where it is on its part, for the marks.
        float openness = 1; ///< How much of the sky his own body leaves it.
        const Part* part = nullptr;
    };

    /// The outfit must outlive the figure.
    Figure(const Outfit& outfit, const Pose& pose);

    const Outfit& outfit() const { return *outfit_; }
    const Skeleton& skeleton() const { return skeleton_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Triangle>& triangles() const { return triangles_; }

private:
    void addPart(const Part& part);
    void findNormals();
    void softenSeams();
    void findOpenness();

    const Outfit* outfit_;
    Skeleton skeleton_;
    std::vector<Vertex> vertices_;
    std::vector<Triangle> triangles_;
};

} // namespace content::figure
