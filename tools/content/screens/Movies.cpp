/*
 * Films scenes into frames, joins the shots into movies and writes each with its sound.
 * buildMovies films every shot once and keeps the frames, so that several movies can share them.
 * While it joins the shots it notes where each begins, because their sound cues count from there.
 * buildMovie then fits one palette to the whole movie, paints the frames with it and writes the
 * movie and a preview sheet.
 */
#include "content/screens/Movies.h"

#include "content/common/Quantiser.h"
#include "content/formats/MovieFile.h"
#include "content/screens/Soundtrack.h"
#include "content/screens/scenes/Scene.h"

namespace content {
namespace {

constexpr int FramesPerSecond = 20;

using Frames = std::vector<Image>;

Frames film(const Cast& cast, const Toml& shot)
{
    const Scene scene(cast, shot);
    // Rounded to whole frames: 2.52 seconds make 50.4, so 50 frames, the last of them taken at
    // 2.45 seconds. A shot shorter than half a frame rounds to none and is refused below.
    Frames frames(std::lround(scene.seconds() * FramesPerSecond));
    shot.expect(!frames.empty(), "the seconds that the shot lasts");
    parallelFor(frames.size(), [&](std::size_t i) { frames[i] = scene.at(static_cast<double>(i) / FramesPerSecond); });
    return frames;
}

/// Dithers by a fixed pattern, so that what stands still stays the same from frame to frame.
class SteadyPainter {
public:
    explicit SteadyPainter(const NamedPalette& palette) : palette_(palette) {}

    IndexedImage paint(const Image& frame)
    {
        // The four offsets add up to 0, so the average brightness stays put. A level of 101
        // becomes 98, 102, 104 and 100 over the four pixels, which fall into steps 24, 25, 26 and
        // 25.
        constexpr int Pattern[2][2] = {{-3, 1}, {3, -1}};
        IndexedImage indexes(frame.width(), frame.height());
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // Clamping keeps the result from 0 to 63, within the range that the lookup in
                // nearest has room for.
                const auto level = [&](int value) { return std::clamp(value + Pattern[y % 2][x % 2], 0, 255) / Step; };
                const Colour colour = frame.at(x, y);
                indexes.at(x, y) = nearest(level(colour.red), level(colour.green), level(colour.blue));
            }
        }
        return indexes;
    }

private:
    static constexpr int Step = 4;
    static constexpr int Levels = 256 / Step;

    std::uint8_t nearest(int red, int green, int blue)
    {
        // A step is judged by its middle: step 25 covers 100 to 103 and is looked up as 102.
        const auto middle = [](int level) { return static_cast<std::uint8_t>(level * Step + Step / 2); };
        std::uint8_t& index = known_[(red * Levels + green) * Levels + blue];
        // Zero marks a colour not yet looked up. The table fills as frames are painted, so a
        // painter must not be shared between threads without a lock.
        if (index == 0)
            index = palette_.nearest({middle(red), middle(green), middle(blue)}, {FreeEntries});
        return index;
    }

    // Held by reference, so the palette must outlive the painter.
    const NamedPalette& palette_;
    Bytes known_ = Bytes(Levels * Levels * Levels);
};

Frames someOf(const Frames& frames, int count)
{
    Frames some;
    // Takes the middle of each of count equal parts: 16 out of 100 frames start at frame 3 and end
    // at 96. A shorter list repeats frames but is never overrun.
    for (int i = 0; i < count; ++i)
        some.push_back(frames[(2 * i + 1) * frames.size() / (2 * count)]);
    return some;
}

Image contactSheet(const Frames& frames)
{
    constexpr int Columns = 4;
    const int width = frames[0].width();
    const int height = frames[0].height();
    // Whole rows only, so the number of frames should be a multiple of 4; the 16 given here make
    // four rows.
    Image sheet(Columns * width, static_cast<int>(frames.size()) / Columns * height);
    for (int i = 0; i < std::ssize(frames); ++i)
        sheet.draw(frames[i], i % Columns * width, i / Columns * height);
    return sheet;
}

void buildMovie(const Cast& cast, const std::string& name, const Frames& frames, const Soundtrack& soundtrack)
{
    // Sixteen frames spread over the movie stand for all of it when the colours are chosen.
    const NamedPalette palette = withBestColours(cast.palette, someOf(frames, 16));
    MovieSource movie = {.colours = palette.colours(),
                         .framesPerSecond = FramesPerSecond,
                         .soundFormat = {.samplesPerSecond = Soundtrack::Rate}};
    SteadyPainter painter(palette);
    Frames painted;
    for (const Image& frame : frames)
        painted.emplace_back(movie.frames.emplace_back(painter.paint(frame)), movie.colours);
    movie.sound = pcm(movie.soundFormat, soundtrack.samples());
    cast.build.writeData("DIROZOZO/VIDEOS/" + name + ".AVI", aviFile(movie));
    cast.build.writePreview("screens/" + name, contactSheet(someOf(painted, 16)));
}

} // namespace

void buildMovies(const Cast& cast)
{
    const Toml source = Toml::load(cast.build, "screens/movies.toml");
    std::map<std::string, Frames> shots;
    for (const std::string& name : source["shots"].keys())
        shots[name] = film(cast, source["shots"][name]);

    for (const std::string& name : source["movies"].keys()) {
        const Toml movie = source["movies"][name];
        movie.allowOnly({"shots", "loops"});
        Frames frames;
        std::vector<std::pair<Toml, double>> cues;
        const auto seconds = [&] { return static_cast<double>(frames.size()) / FramesPerSecond; };
        for (const std::string& shot : movie["shots"].texts()) {
            // The cues are noted before the frames of their shot are appended, while seconds()
            // still gives the shot's start. After 50 frames that is 2.5.
            for (const Toml& cue : source["shots"][shot]["sounds"].items())
                cues.emplace_back(cue, seconds());
            frames.insert(frames.end(), shots[shot].begin(), shots[shot].end());
        }
        movie.expect(!frames.empty(), "at least one shot");

        // The soundtrack needs its full length from the outset, which is why the cues wait until
        // all the shots are joined.
        Soundtrack soundtrack(seconds(), movie.booleanOr("loops", false));
        for (const auto& [cue, shotStart] : cues)
            soundtrack.add(cue, shotStart);
        buildMovie(cast, name, frames, soundtrack);
    }
}

} // namespace content
