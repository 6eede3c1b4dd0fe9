/*
 * Renders six sitters from the fine meshes in parallel, each into a picture of its own, and then
 * lays the pictures side by side on one preview sheet of grass.
 */
#include "content/people/Portraits.h"

namespace content {

using namespace figure;

void buildPortraits(const Studio& studio)
{
    constexpr struct {
        const char* outfit;
        const char* pose;
        float heading;
    } Sitters[] = {
        {"batter", "stance", 150}, {"batter", "stance", -90}, {"fielder", "stand", 170},
        {"fielder", "cock", -120}, {"catcher", "squat", 150}, {"plateUmpire", "easy", 205},
    };
    constexpr int Width = 320;
    constexpr int Height = 720;
    // The row of the sitter's origin, which leaves 60 rows below it for what reaches nearer to the
    // camera.
    constexpr int Ground = 660;
    if (!studio.wants("portraits"))
        return;

    const ColourTable& colours = studio.palette.colours();
    std::vector<Image> pictures(std::size(Sitters), Image(Width, Height));
    parallelFor(pictures.size(), [&](std::size_t index) {
        const auto& [outfit, pose, heading] = Sitters[index];
        const Figure sitter(studio.fine.outfit(outfit), studio.poses.pose(pose));
        const Rendering rendering(sitter, Frame::turned({heading, 0, 0}), Camera::distant(3, 0.15F));
        // Left and top are counted from the origin, which this puts at column 160 and row 660 of
        // his own picture.
        pictures[index].draw(rendering.coloured(colours), Width / 2 + rendering.left(), Ground + rendering.top());
    });
    Image sheet(Width * std::ssize(pictures), Height, colours[studio.palette.ramp("grass").at(0.5)]);
    for (int index = 0; index < std::ssize(pictures); ++index)
        sheet.draw(pictures[index], index * Width, 0);
    studio.build.writePreview("people/portraits", sheet);
}

} // namespace content
