/*
 * Renders each script of the broadcast view into sprites and packs them into the game's files.
 * `shoot` turns poses into a film, one list of pictures to a variant, and the ball's sprites
 * become films of the same form. The index, the number table and the image archive are then
 * written from the same films, and they agree only because they walk the pictures in the same
 * order. The films must not change once the number table is made, since it hands on pointers into
 * them.
 */
#include "content/people/BroadcastFigures.h"

#include "content/formats/TextFiles.h"
#include "content/people/BallSprites.h"
#include "content/people/BroadcastScripts.h"
#include "content/people/Digits.h"
#include "modules/KDSim/stadium/figures/BatterNumbers.h"

#include <fmt/format.h>

#include <ranges>

namespace content {

using namespace ballpark;
using namespace figure;

namespace {

// The last array holds the digits, so no film may have this id.
constexpr int DigitArray = BroadcastArrayCount - 1;
constexpr std::size_t MaxImageSize = 65535;

struct Picture {
    Sprite body;
    // Empty if no number shows; otherwise one sprite for each form, at digit * FormsPerDigit +
    // form, all with the same place and size.
    std::vector<Sprite> digitForms;
};

/// A script's pictures, by variant and then by frame. They fill the array that has the script's id.
using Film = std::vector<std::vector<Picture>>;

bool isBatters(std::size_t id)
{
    return id >= FirstBatterScript && id <= LastBatterScript;
}

bool liesWithin(const Sprite& inner, const Sprite& outer)
{
    const int x = inner.left - outer.left;
    const int y = inner.top - outer.top;
    return outer.pixels.contains(x, y) &&
           outer.pixels.contains(x + inner.pixels.width() - 1, y + inner.pixels.height() - 1);
}

// Each pose adds one picture to each variant, so the variants of a film are equally long. `digits`
// is null for figures without a number.
Film shoot(const Script& script, const Digits* digits)
{
    Film film(script.variants.size());
    for (const Pose& pose : script.frames) {
        const Figure person(*script.outfit, pose);
        for (std::size_t variant = 0; variant < film.size(); ++variant) {
            const auto& [place, camera, lighting] = script.variants[variant];
            const Rendering rendering(person, place, camera, lighting);
            Picture& picture = film[variant].emplace_back();
            picture.body = trimmed(rendering.indexed(), rendering.left(), rendering.top());
            require(picture.body.pixels.pixels().size() <= MaxImageSize,
                    fmt::format("people/scripts.toml: {}: expected images of under 65,536 pixels", script.name));
            if (digits)
                picture.digitForms = digits->formsOn(rendering);
            // The first form stands for all, since they share one box. `wearing27` relies on this
            // when it writes into the body without a check of its own.
            require(picture.digitForms.empty() || liesWithin(picture.digitForms.front(), picture.body),
                    fmt::format("people/scripts.toml: {}: expected the number inside the batter's box", script.name));
        }
    }
    return film;
}

Film filmOf(const std::vector<Sprite>& sprites)
{
    Film film(1);
    for (const Sprite& sprite : sprites)
        film.front().push_back({sprite});
    return film;
}

// Lays the tens form of 2 and the units form of 7 over a copy of the body, so that the strip shows
// how a number sits. A pixel of 0 is clear and leaves the shirt as it is. Without digit forms the
// body comes back unchanged.
Sprite wearing27(const Picture& picture)
{
    constexpr int Forms[] = {2 * BatterNumbers::FormsPerDigit + BatterNumbers::Tens,
                             7 * BatterNumbers::FormsPerDigit + BatterNumbers::Units};
    Sprite body = picture.body;
    for (const int form : picture.digitForms.empty() ? std::span<const int>() : Forms) {
        const auto& [pixels, left, top] = picture.digitForms[form];
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (pixels.at(x, y) != 0)
                    body.pixels.at(left - body.left + x, top - body.top + y) = pixels.at(x, y);
            }
        }
    }
    return body;
}

void writeStrip(const Studio& studio, std::size_t id, std::string_view name, const Film& film)
{
    std::vector<std::vector<Sprite>> rows;
    for (const std::vector<Picture>& variant : film)
        std::ranges::transform(variant, std::back_inserter(rows.emplace_back()), wearing27);
    studio.writeStrip(fmt::format("view-{:02}-{}", id, name), rows);
}

// Writes a header for each film, then a record for each picture. The length of the first variant
// stands for all of them, and each film must have at least one variant.
Bytes scriptFile(const std::vector<Film>& films)
{
    constexpr int Magic = 0x6969;
    constexpr std::size_t BoxSize = 8;
    ByteWriter file;
    file.u16(Magic);
    for (const Film& film : films) {
        file.u16(std::ssize(film.front()));
        file.u16(std::ssize(film));
        file.u32(0);
    }
    for (int id = 0; id < std::ssize(films); ++id) {
        // Images are counted on through the variants, in the order in which `imageArchive` stores
        // them. With two variants of 10 frames, frame 3 of the second is image 13.
        int image = 0;
        for (const Picture& picture : films[id] | std::views::join) {
            const auto& [pixels, left, top] = picture.body;
            for (const int field : {id, image++, left, top, pixels.width(), pixels.height()})
                file.i16(field);
            file.zeros(BoxSize);
            file.u16(0);
        }
    }
    return file.take();
}

/// Gives "numbers.inf", and lists the pictures that show a number in the order of their base images.
Bytes numberFile(const std::vector<Film>& films, std::vector<const Picture*>& numbered)
{
    ByteWriter file;
    for (int id = FirstBatterScript; id <= LastBatterScript; ++id) {
        for (const std::vector<Picture>& side : films[id]) {
            // The table has a fixed number of entries for each side. A frame that is missing or
            // shows no number gets a default Place, so the entries after it keep their positions.
            for (std::size_t frame = 0; frame < BatterNumbers::FramesPerScript; ++frame) {
                BatterNumbers::Place place;
                if (frame < side.size() && !side[frame].digitForms.empty()) {
                    const Sprite& form = side[frame].digitForms.front();
                    // The base image is the count of numbered pictures so far: the third one gets
                    // 2.
                    place = {DigitArray - BatterNumbers::FirstDigitArray, static_cast<int>(numbered.size()), form.left,
                             form.top};
                    numbered.push_back(&side[frame]);
                }
                for (const int field : {place.set, place.baseImage, place.x, place.y})
                    file.i16(field);
            }
        }
    }
    return file.take();
}

Bytes imageArchive(const std::vector<Film>& films, const std::vector<const Picture*>& numbered)
{
    std::vector<std::vector<Sprite>> sprites(BroadcastArrayCount);
    for (std::size_t id = 0; id < films.size(); ++id)
        std::ranges::transform(films[id] | std::views::join, std::back_inserter(sprites[id]), &Picture::body);
    // All the pictures of one form come together, so a form's image is form * numbered.size() +
    // base image. With 30 numbered pictures, form 7 of base image 2 is image 212.
    for (int form = 0; form < BatterNumbers::FormCount; ++form) {
        for (const Picture* picture : numbered)
            sprites[DigitArray].push_back(picture->digitForms[form]);
    }

    std::vector<Bytes> arrays(sprites.size());
    // Each task writes only its own element of `arrays`, so no lock is needed.
    parallelFor(arrays.size(), [&](std::size_t id) { arrays[id] = spriteArray(sprites[id], SpritePacking::Crushed); });
    return spriteArchive(arrays);
}

} // namespace

void buildBroadcastFigures(const Studio& studio)
{
    const std::vector<Script> scripts = readScripts(studio);
    const Digits digits(studio.build);

    std::vector<Film> films(ScriptCount);
    // A script's index is its id, and each task fills only the film of that id. A script that is
    // not wanted leaves its film empty.
    parallelFor(scripts.size(), [&](std::size_t id) {
        if (!studio.wants(scripts[id].name))
            return;
        films[id] = shoot(scripts[id], isBatters(id) ? &digits : nullptr);
        writeStrip(studio, id, scripts[id].name, films[id]);
    });
    if (!studio.makesData())
        return;

    for (const auto& [id, diameter] : {std::pair{BallNear, 8}, {BallMidway, 6}, {BallFar, 4}}) {
        films[id] = filmOf(ballSprites(studio.palette, diameter));
        writeStrip(studio, id, "Ball", films[id]);
    }
    films[BallShadow] = filmOf({ballShadowSprite()});

    // `numberFile` fills this list and `imageArchive` reads it, so the number table has to be made
    // first.
    std::vector<const Picture*> numbered;
    studio.build.writeData("hha.dat", scriptFile(films));
    studio.build.writeData("numbers.inf", numberFile(films, numbered));
    studio.build.writeData("bpidbm.dat", imageArchive(films, numbered));
    // The phase loads its texts, but has none.
    studio.build.writeData("bpi.str", stringPool({}));
}

} // namespace content
