/// The game's bitmap fonts.

#include "content/common/Toml.h"
#include "content/fonts/typeface/Typeface.h"
#include "content/formats/FontFile.h"

namespace content {
namespace {

IndexedImage drawnGlyph(const Toml& source, int height, int baseline)
{
    const std::vector<std::string> rows = source.texts();
    // This comes before the first use of rows.front(), which needs at least one row.
    source.expect(!rows.empty() && std::ssize(rows) <= baseline, "rows that fit above the baseline");
    IndexedImage glyph(static_cast<int>(rows.front().size()), height);
    // The last row stands directly on the baseline. With a baseline of 9 and 7 rows, they fill
    // rows 2 to 8, and the rest keeps the image's initial value.
    int y = baseline - static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        source.expect(std::ssize(row) == glyph.width() && row.find_first_not_of("#.") == std::string::npos,
                      "rows of # and . that are equally long");
        for (int x = 0; x < glyph.width(); ++x)
            glyph.at(x, y) = row[x] == '#';
        ++y;
    }
    return glyph;
}

int codeOf(const std::string& key, const Toml& glyph)
{
    glyph.expect(key.size() == 1 || key.starts_with("0x"), "one character, or a code such as 0x80");
    // A key's length counts bytes, so a character that takes several in UTF-8 has to be given as a
    // code. "0x80" gives 128.
    return key.size() == 1 ? key.front() : std::stoi(key, nullptr, 16);
}

Font fontOf(const Toml& source)
{
    source.allowOnly({"height", "baseline", "face", "size", "range", "drawn", "smallAsCapitals"});
    const int height = source["height"].integer(1, UINT8_MAX);
    const int baseline = source["baseline"].integer(1, height);
    // The underline leaves one row free below the baseline where the height allows: height 10 and
    // baseline 8 give row 9, while baseline 10 is held to the last row, 9.
    Font font{height, std::min(baseline + 1, height - 1)};

    if (source.has("face")) {
        const Typeface face(source["face"].text(), source["size"].integer(1, UINT8_MAX));
        const std::vector<Toml> range = source["range"].items(2);
        // Both ends belong to the range. `code` is an int, so the loop can pass 255 and end.
        for (int code = range[0].integer(1, UINT8_MAX); code <= range[1].integer(1, UINT8_MAX); ++code)
            font.glyphs[code] = face.glyph(code, height, baseline);
    }
    // Drawn glyphs come after the face's, and so replace those with the same code.
    if (source.has("drawn")) {
        const Toml drawn = source["drawn"];
        for (const std::string& key : drawn.keys())
            font.glyphs[codeOf(key, drawn[key])] = drawnGlyph(drawn[key], height, baseline);
    }
    // This has to come last, so that the small letters copy the capitals in their final form,
    // drawn ones included.
    if (source.booleanOr("smallAsCapitals", false)) {
        for (int letter = 'A'; letter <= 'Z'; ++letter)
            font.glyphs[letter - 'A' + 'a'] = font.glyphs[letter];
    }
    return font;
}

void makeFonts(Build& build)
{
    const Toml fonts = Toml::load(build, "fonts/fonts.toml");
    // Each top-level table becomes one font, named after its key.
    for (const std::string& name : fonts.keys())
        build.writeMember("sim.dat", name + ".fon", fontFile(fontOf(fonts[name])));
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::Build::run("fonts", argc, argv, content::makeFonts);
}
