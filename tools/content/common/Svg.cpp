/*
 * Turns SVG text into pictures. A named drawing is read as a source, has its "{{name}}" marks
 * replaced, is searched for other drawings it refers to, and is then drawn by librsvg on a cairo
 * surface whose pixels are copied into an Image. Text the builder composed itself goes straight to
 * that last step. GLib and cairo objects are held by owning pointers, so an Error thrown midway
 * still releases them.
 */
#include "content/common/Svg.h"

#include "content/common/Build.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

namespace content {
namespace {

// The releasing function is part of the pointer's type, so the pointer stores no deleter. A null
// object is never passed to Release.
template <auto Release, typename Object>
auto owned(Object* object)
{
    return std::unique_ptr<Object, decltype([](Object* released) { Release(released); })>(object);
}

Colour fromPremultiplied(std::uint32_t argb)
{
    // Cairo stores each colour already multiplied by alpha, and this divides it out again,
    // rounding to nearest. Alpha 128 with a stored 64 gives (64 * 255 + 64) / 128 = 128. At alpha
    // 0 there is nothing to divide by, and no colour is left to recover.
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return Clear;
    const auto part = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {part(16), part(8), part(0), static_cast<std::uint8_t>(alpha)};
}

Image render(std::string_view svg, const std::string& path, int width, int height)
{
    GError* error = nullptr;
    // The stream reads the caller's bytes without copying them, so `svg` must outlive it.
    const auto stream = owned<g_object_unref>(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
    // Relative references inside the drawing are resolved against this path, which is why
    // generated text needs one too.
    const auto base = owned<g_object_unref>(g_file_new_for_path(path.c_str()));
    const auto drawing = owned<g_object_unref>(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    const auto surface = owned<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const auto context = owned<cairo_destroy>(cairo_create(surface.get()));
    const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!drawing || !rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &error))
        throw Error(fmt::format("{}: {}", path, owned<g_error_free>(error)->message));

    // Cairo may hold back drawing, so it must be flushed before its memory is read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* source = cairo_image_surface_get_data(surface.get());
    Image image(width, height);
    for (Colour& pixel : image.pixels()) {
        std::uint32_t argb = 0;
        // ARGB32 is a 32-bit number in the machine's own byte order, with alpha on top, and its
        // rows have no padding, so one pointer can walk through them all.
        std::memcpy(&argb, source, sizeof argb);
        source += sizeof argb;
        pixel = fromPremultiplied(argb);
    }
    return image;
}

std::string filledIn(std::string svg, const std::string& path, const SvgValues& values)
{
    for (std::size_t open = svg.find("{{"); open != std::string::npos; open = svg.find("{{", open)) {
        const std::size_t close = svg.find("}}", open);
        const auto value = values.find(svg.substr(open + 2, close - open - 2));
        if (value == values.end())
            throw Error(fmt::format("{}:{}: expected the name of a value in {{{{ }}}}", path,
                                    1 + std::count(svg.data(), svg.data() + open, '\n')));
        svg.replace(open, close + 2 - open, value->second);
        // The search goes on behind the inserted value, so a "{{" within a value is not expanded.
        // With n = "xyz", "a{{n}}b" becomes "axyzb" and `open` moves from 1 to 4.
        open += value->second.size();
    }
    return svg;
}

/// Tells the build about the other drawings that one refers to, so that a change to the logo redraws every screen.
void noteReferences(Build& build, std::string_view name, std::string_view svg)
{
    constexpr std::string_view Attribute = "href=\"";
    for (std::size_t at = svg.find(Attribute); at != std::string_view::npos; at = svg.find(Attribute, at)) {
        at += Attribute.size();
        // The name ends at the quote or at a fragment, so "logo.svg#mark" counts as "logo.svg",
        // and a bare "#mark" leaves an empty name that is passed over.
        const std::string_view target = svg.substr(at, svg.find_first_of("\"#", at) - at);
        if (target.ends_with(".svg")) {
            const std::string other = (std::filesystem::path(name).parent_path() / target).string();
            if (other != name)
                noteReferences(build, other, build.readSource(other));
        }
    }
}

} // namespace

Image renderSvg(Build& build, std::string_view name, int width, int height, const SvgValues& values)
{
    const std::string path = build.sourcePath(name).string();
    // Values are filled in first, so that a reference that comes from a value is noted as well.
    // They go in verbatim, and a caption with "<" or "&" needs svgEscaped beforehand.
    const std::string svg = filledIn(build.readSource(name), path, values);
    noteReferences(build, name, svg);
    return render(svg, path, width, height);
}

Image renderSvgText(std::string_view svg, int width, int height)
{
    return render(svg, "generated.svg", width, height);
}

std::string svgEscaped(std::string_view text)
{
    // The result is copied into the string before the GLib buffer is freed.
    return owned<g_free>(g_markup_escape_text(text.data(), static_cast<gssize>(text.size()))).get();
}

std::string svgColour(Colour colour)
{
    return fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

} // namespace content
