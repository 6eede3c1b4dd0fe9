/*
 * Draws each sound as a picture of its frequencies over time and lays the pictures out in a grid
 * with captions. For every pixel column a windowed stretch of sound is transformed, and the power
 * of each bin becomes a colour. Captions are gathered as SVG on the way and drawn over the
 * finished sheet in one go.
 */
#include "content/sound/Spectrograms.h"

#include "content/common/Svg.h"

#include <fmt/core.h>

#include <algorithm>
#include <complex>

namespace content {
namespace {

constexpr int SheetWidth = 1600;
// Holds two lines of text, with baselines 12 and 25 pixels down.
constexpr int CaptionHeight = 30;
constexpr int CaptionLetters = 32;
constexpr int Margin = 4;
constexpr int WindowSize = 512;
/// The bins up to 5.5 kHz.
constexpr int Height = WindowSize / 4;

using Spectrum = std::array<std::complex<float>, WindowSize>;

/// Stockham's form of the fast Fourier transform.
Spectrum transformed(Spectrum from)
{
    Spectrum to;
    // Nine passes, with `half` going from 256 to 1. Each writes its sums and differences to a
    // second array in an order that leaves the bins sorted at the end, so no reordering step
    // follows.
    for (int half = WindowSize / 2, stride = 1; half >= 1; half /= 2, stride *= 2) {
        const auto step = std::polar(1.0F, static_cast<float>(-Tau / 2 / half));
        std::complex<float> turn = 1;
        for (int pair = 0; pair < half; ++pair, turn *= step) {
            for (int lane = 0; lane < stride; ++lane) {
                const auto first = from[lane + stride * pair];
                const auto second = from[lane + stride * (pair + half)];
                to[lane + stride * 2 * pair] = first + second;
                to[lane + stride * (2 * pair + 1)] = (first - second) * turn;
            }
        }
        from = to;
    }
    return from;
}

// Places before the start or past the end count as silence, so any centre will do. The window's
// weights add up to 1, and a full-scale sine therefore shows at about -6 dB.
Spectrum spectrumAround(const Signal& sound, std::ptrdiff_t centre)
{
    Spectrum window{};
    for (int index = 0; index < WindowSize; ++index) {
        if (const std::ptrdiff_t at = centre + index - WindowSize / 2; at >= 0 && at < std::ssize(sound))
            window[index] = sound[at] * (1 - std::cos(static_cast<float>(Tau * index / WindowSize))) / WindowSize;
    }
    return transformed(window);
}

Colour heatOf(double power)
{
    constexpr double Coldest = -80;
    constexpr double DecibelsPerColour = 15;
    constexpr Colour Heat[] = {{0, 0, 0}, {20, 38, 74}, {200, 50, 43}, {232, 178, 58}, {244, 236, 216}};
    // Five colours span -80 to -20 dB. At -57.5 dB the place is 1.5, halfway from Heat[1] to
    // Heat[2]. Stopping at 3.999 keeps index + 1 within the table, and the tiny addend keeps the
    // logarithm of no power finite.
    const double place = std::clamp((10 * std::log10(power + 1e-20) - Coldest) / DecibelsPerColour, 0.0, 3.999);
    const auto index = static_cast<std::size_t>(place);
    return mix(Heat[index], Heat[index + 1], place - std::floor(place));
}

Image spectrogramOf(const Signal& sound, int width)
{
    Image picture(width, Height);
    for (int x = 0; x < width; ++x) {
        const Spectrum spectrum = spectrumAround(sound, std::ssize(sound) * x / width);
        // Rows count from the top, so the bins are flipped to put the lowest at the bottom.
        for (int bin = 0; bin < Height; ++bin)
            picture.at(x, Height - 1 - bin) = heatOf(std::norm(spectrum[bin]));
    }
    return picture;
}

} // namespace

Image spectrogramSheet(const std::vector<NamedSound>& sounds, int columns)
{
    const int cellWidth = SheetWidth / columns;
    const int cellHeight = CaptionHeight + Height + Margin;
    // The count of rows is rounded up before it is multiplied: 5 sounds in 2 columns take 3 rows
    // of 162 pixels.
    Image sheet(SheetWidth, (static_cast<int>(sounds.size()) + columns - 1) / columns * cellHeight, {48, 48, 48});
    std::string captions;
    for (int index = 0; index < std::ssize(sounds); ++index) {
        const auto& [name, sound] = sounds[index];
        const int x = index % columns * cellWidth;
        const int y = index / columns * cellHeight;
        sheet.draw(spectrogramOf(sound, cellWidth - Margin), x, y + CaptionHeight);
        // The name is cut before it is escaped, as a later cut could split an escape. The tspan
        // repeats x to bring the second line back to the cell's left edge.
        captions += fmt::format(R"(<text x="{0}" y="{1}">{2}<tspan x="{0}" dy="13">{3:.1f} s, {4:.1f} dB, peak {5:.1f})"
                                "</tspan></text>",
                                x, y + 12, svgEscaped(name.substr(0, CaptionLetters)), secondsOf(sound),
                                loudnessOf(sound), peakOf(sound));
    }
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" fill="white" )"
                                        R"(font-family="Liberation Sans" font-size="11">{}</svg>)",
                                        sheet.width(), sheet.height(), captions);
    sheet.draw(renderSvgText(svg, sheet.width(), sheet.height()), 0, 0);
    return sheet;
}

} // namespace content
