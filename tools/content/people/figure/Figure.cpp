#include "content/people/figure/Figure.h"

namespace content::figure {

namespace {

/// The body as a few balls, which is near enough to tell how much of the sky it hides from itself.
struct Bulk {
    Bone bone;
    float along;
    float radius;
};

constexpr Bulk TrunkBulk[] = {
    {Bone::Spine, 2, 12}, {Bone::Spine, 20, 11}, {Bone::Spine, 33, 12}, {Bone::Spine, 44, 12}, {Bone::Head, 2, 8},
};
constexpr Bulk LimbBulk[] = {
    {Bone::Arm, 8, 5.5F},  {Bone::Arm, 20, 5},    {Bone::Arm, 34, 4.5F}, {Bone::Arm, 48, 3.5F},
    {Bone::Leg, 14, 8.5F}, {Bone::Leg, 30, 7.5F}, {Bone::Leg, 45, 6},    {Bone::Leg, 62, 5},
};

/// A point of any bone that is clear of its joints.
constexpr Point Probe = {0, 0, 18};

struct Seam {
    Bone limb;
    float onSpine;
    float radius;
};

constexpr Seam Seams[] = {{Bone::Arm, 38, 15}, {Bone::Leg, 0, 23}};

} // namespace

Figure::Figure(const Outfit& outfit, const Pose& pose) : outfit_(&outfit), skeleton_(pose, outfit.hasGlove)
{
    for (const Part& part : outfit.parts) {
        if (skeleton_.has(part.bone, part.side))
            addPart(part);
    }
    findNormals();
    softenSeams();
    findOpenness();
}

void Figure::addPart(const Part& part)
{
    const auto carry = [&](Point modelled) { return skeleton_.carry(part.bone, part.side, modelled); };
    const int first = static_cast<int>(vertices_.size());
    for (const Point modelled : part.skin.vertices) {
        Point place = carry(modelled);
        // Toes bend, and flesh gives, where they meet the ground.
        place.z = std::max(place.z, place.z * 0.05F);
        vertices_.push_back({.place = place, .modelled = modelled, .part = &part});
    }

    // Limbs are modelled downward, and left ones are mirrored, either of which turns a surface inside out.
    const Point origin = carry(Probe);
    const bool mirrored =
        Frame{{}, carry(Probe + Right) - origin, carry(Probe + Ahead) - origin, carry(Probe + Up) - origin}
            .isMirrored();
    for (const auto& [a, b, c] : part.skin.triangles)
        triangles_.push_back({first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
}

void Figure::findNormals()
{
    for (const Triangle& triangle : triangles_) {
        const Point corner = vertices_[triangle[0]].place;
        const Point normal = cross(vertices_[triangle[1]].place - corner, vertices_[triangle[2]].place - corner);
        for (const int index : triangle)
            vertices_[index].normal += normal;
    }
    for (Vertex& vertex : vertices_)
        vertex.normal = unit(vertex.normal);
}

/// A limb and the trunk are separate solids. Where they meet, both are lit as one round mass, which hides the crease.
void Figure::softenSeams()
{
    for (const Hand side : {Hand::Right, Hand::Left}) {
        for (const auto& [limb, onSpine, radius] : Seams) {
            const Point joint = skeleton_.carry(limb, side, {0, 0, 2});
            const Point core = blend(joint, skeleton_.carry(Bone::Spine, side, {0, 0, onSpine}), 0.35F);
            for (Vertex& vertex : vertices_) {
                const Part& part = *vertex.part;
                if (part.bone != Bone::Spine && (part.bone != limb || part.side != side || vertex.modelled.z > radius))
                    continue;
                const float nearness = ease(radius, radius * 0.55F, length(vertex.place - joint));
                if (nearness > 0)
                    vertex.normal = unit(blend(vertex.normal, unit(vertex.place - core), 0.8F * nearness));
            }
        }
    }
}

void Figure::findOpenness()
{
    std::vector<std::pair<Point, float>> balls;
    for (const auto& [bone, along, radius] : TrunkBulk)
        balls.emplace_back(skeleton_.carry(bone, Hand::Right, {0, 0, along}), radius);
    for (const Hand side : {Hand::Right, Hand::Left}) {
        for (const auto& [bone, along, radius] : LimbBulk)
            balls.emplace_back(skeleton_.carry(bone, side, {0, 0, along}), radius);
    }

    for (Vertex& vertex : vertices_) {
        for (const auto& [middle, radius] : balls) {
            const Point toBall = middle - vertex.place;
            const float distance = std::max(length(toBall), radius);
            const float facing = std::max(dot(vertex.normal, toBall) / distance, 0.0F);
            vertex.openness *= 1 - facing * (radius * radius) / (distance * distance);
        }
    }
}

} // namespace content::figure
