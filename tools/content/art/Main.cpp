/// The icons and small pictures of windows and dialogs: each content/art/<group>/<name>.svg becomes
/// art/<group>/<name>.png, at the size that the drawing gives itself.

#include "content/common/Build.h"
#include "content/common/Svg.h"

#include <fmt/format.h>

using namespace content;

namespace {

// The search begins at the svg element, and the space before the name keeps stroke-width from
// being taken for width. atoi stops at the first character that is no digit, so 32px gives 32,
// while a missing or non-numeric value gives 0 and is refused.
int sizeAttribute(const std::string& drawing, std::string_view attribute, std::string_view name)
{
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = drawing.find(opening, drawing.find("<svg"));
    const int pixels = start == std::string::npos ? 0 : std::atoi(drawing.c_str() + start + opening.size());
    require(pixels > 0, fmt::format("{}: expected the drawing's {} in pixels", name, attribute));
    return pixels;
}

// listSources returns names that include their folder, so a group can be passed straight back to
// it. The empty extension accepts every entry.
void makeArt(Build& build)
{
    for (const std::string& group : build.listSources("art", "")) {
        for (const std::string& name : build.listSources(group, ".svg")) {
            const std::string drawing = build.readSource(name);
            const Image picture =
                renderSvg(build, name, sizeAttribute(drawing, "width", name), sizeAttribute(drawing, "height", name));
            picture.savePng(build.dataPath(std::filesystem::path(name).replace_extension(".png").string()));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Build::run("art", argc, argv, makeArt);
}
