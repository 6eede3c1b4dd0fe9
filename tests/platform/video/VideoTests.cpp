/*
 * Tests the reading of bitmaps and films, on good data and on data that is cut short or corrupted.
 * The bitmap tests write one small picture in several encodings and compare the pixels as text.
 * The film tests build a movie from generated frames, read it back and unpack its frames in order
 * onto one bitmap, since a frame may hold no more than the changes from the one before. Corrupted
 * copies are run through the same code without a check on the result, as it is enough that they do
 * no harm.
 */
#include "content/formats/MovieFile.h"
#include "platform/video/AviFile.h"
#include "support/Damage.h"

#include <gmock/gmock.h>

#include <random>

using namespace platform;
using testing::ElementsAre;

namespace {

constexpr Color Red = Color::hex(0xff0000);

/// Three pixels by two, with no file header. Colour 1 is red and the others are black.
Bytes smallDib(bool isOld, int bits, int compression, const Bytes& pixels, int height = 2)
{
    ByteWriter out;
    // The header's size tells the two forms apart: the old one has 12 bytes and 16-bit sides, the
    // newer one 40 bytes and 32-bit sides, which lets the height be negative for rows stored from
    // the top.
    out.u32(isOld ? 12 : 40);
    for (const int side : {3, height})
        isOld ? out.u16(side) : out.i32(side);
    out.u16(1);
    out.u16(bits);
    if (!isOld) {
        out.u32(compression);
        out.padTo(40);
    }
    // Colours are stored blue, green, red, so the third byte makes entry 1 red. The newer form
    // adds a fourth byte to each. Pictures of more than 8 bits have no table.
    for (int colour = 0; bits <= 8 && colour < 1 << bits; ++colour) {
        out.bytes(Bytes{0, 0, static_cast<std::uint8_t>(colour == 1 ? 255 : 0)});
        out.zeros(isOld ? 0 : 1);
    }
    out.bytes(pixels);
    return out.take();
}

/// Row by row, with an R for each red pixel.
std::string drawn(ByteView bytes)
{
    const std::optional<DibFile> file = DibFile::read(bytes);
    const Image image = file ? file->header.image(file->pixels) : Image();
    std::string text;
    // The caps keep a corrupted header that claims a huge size from making this loop long.
    for (int y = 0; y < std::min(image.height(), 2); ++y) {
        for (int x = 0; x < std::min(image.width(), 3); ++x)
            text += image.colorAt({x, y}) == Red ? 'R' : '.';
    }
    return text;
}

TEST(Dib, EveryFormGivesTheSamePictureAndNoneWhenCutShort)
{
    // Rows are padded to four bytes and stored from the bottom, so the first form holds "..R" and
    // then "RR.". The second has a negative height and holds them the other way round. In the
    // sixth, a skip of two pixels is followed by a run of nine, of which one fits in the row.
    const Bytes forms[] = {
        smallDib(false, 8, 0, {0, 0, 1, 0, 1, 1, 0, 0}),
        smallDib(false, 8, 0, {1, 1, 0, 0, 0, 0, 1, 0}, -2),
        smallDib(true, 4, 0, {0x00, 0x10, 0, 0, 0x11, 0x00, 0, 0}),
        smallDib(false, 1, 0, {0x20, 0, 0, 0, 0xC0, 0, 0, 0}),
        smallDib(false, 24, 0, {0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0}),
        smallDib(false, 8, 1, {0, 2, 2, 0, 9, 1, 0, 0, 0, 3, 1, 1, 0, 0, 0, 1}),
        smallDib(false, 4, 2, {0, 3, 0x00, 0x10, 0, 0, 2, 0x11, 0, 1}),
    };
    for (const Bytes& form : forms) {
        EXPECT_EQ(drawn(form), "RR...R") << "form " << &form - forms;
        for (const Bytes& cut : support::cutCopies(form))
            EXPECT_EQ(drawn(cut), "");
        std::ranges::for_each(support::corruptedCopies(form), drawn);
    }
}

/// Long runs, noise, and frames that change a little or not at all.
content::MovieSource movieOfWidth(int width)
{
    content::MovieSource movie = {.framesPerSecond = 25, .sound = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    movie.colours[7] = {255, 0, 0};
    content::IndexedImage frame(width, 3, 7);
    // The generator has its default seed, so a given width gives the same movie on each call.
    std::minstd_rand random;
    // Changes build up from frame to frame. For a width of 9 the counts are 0, 3, 0, 36 and 2, and
    // a pixel may be hit more than once.
    for (const int changes : {0, 3, 0, 4 * width, width / 4}) {
        for (int i = 0; i < changes; ++i) {
            const std::size_t place = random() % frame.pixels().size();
            frame.pixels()[place] = static_cast<std::uint8_t>(random());
        }
        movie.frames.push_back(frame);
    }
    return movie;
}

TEST(Avi, GivesBackWhatTheBuilderWrote)
{
    // A run holds at most 255 pixels, so a plain row of 601 has to be split, as in 255 + 255 + 91.
    const content::MovieSource source = movieOfWidth(601);
    const AviFile movie = AviFile::read(content::aviFile(source)).value();
    EXPECT_EQ(movie.handler, "mrle");
    EXPECT_EQ(movie.microsecondsPerFrame, 40'000);
    EXPECT_EQ(movie.picture.colors[7], Red);
    EXPECT_EQ(movie.sound, source.sound);

    ASSERT_EQ(movie.frames.size(), source.frames.size());
    // The bitmap is kept from frame to frame, because skipped pixels must still show what was
    // there.
    Bitmap shown = movie.picture.blankBitmap();
    for (std::size_t i = 0; i < movie.frames.size(); ++i) {
        ASSERT_TRUE(movie.picture.unpack(movie.frames[i], shown));
        for (int y = 0; y < shown.height(); ++y)
            EXPECT_TRUE(std::equal(shown.row(y), shown.row(y) + 601, &source.frames[i].at(0, y))) << "frame " << i;
    }
}

/// Where each skip of a frame lands, as x and the row counted from the bottom; past the picture is an error to
/// other players, which then drop the rest of the frame.
std::vector<std::pair<int, int>> skipEnds(ByteView frame)
{
    std::vector<std::pair<int, int>> ends;
    int x = 0;
    int row = 0;
    for (std::size_t at = 0; at + 1 < frame.size();) {
        const int count = frame[at];
        const int code = frame[at + 1];
        at += 2;
        if (count > 0) {
            x += count;
        } else if (code == 0) {
            x = 0;
            ++row;
        } else if (code == 1) {
            break;
        } else if (code == 2) {
            x += frame[at];
            row += frame[at + 1];
            at += 2;
            ends.emplace_back(x, row);
        } else {
            x += code;
            // Literal pixels are padded to an even number of bytes: three pixels take four.
            at += code + code % 2;
        }
    }
    return ends;
}

TEST(Avi, EverySkipEndsInsideThePicture)
{
    // The widths lie around 255, the most that one byte can skip, and 601 needs several steps.
    for (const int width : {9, 255, 256, 601}) {
        const content::MovieSource source = movieOfWidth(width);
        const AviFile movie = AviFile::read(content::aviFile(source)).value();
        for (std::size_t i = 0; i < movie.frames.size(); ++i) {
            for (const auto& [x, row] : skipEnds(movie.frames[i])) {
                EXPECT_LT(x, width) << "width " << width << ", frame " << i << ", row " << row;
                EXPECT_LT(row, 3) << "width " << width << ", frame " << i;
            }
        }
    }
}

TEST(Avi, ADamagedFileIsRefusedOrPlaysAsFarAsItGoes)
{
    const Bytes file = content::aviFile(movieOfWidth(9));
    std::vector<std::size_t> frameCounts;
    for (const Bytes& cut : support::cutCopies(file)) {
        const std::optional<AviFile> movie = AviFile::read(cut);
        // A count is noted when it differs from the last one, so the list shows the frames coming
        // back one by one as more of the file is kept. Refused copies add nothing.
        if (movie && (frameCounts.empty() || frameCounts.back() != movie->frames.size()))
            frameCounts.push_back(movie->frames.size());
    }
    EXPECT_THAT(frameCounts, ElementsAre(0, 1, 2, 3, 4, 5));

    for (const Bytes& corrupted : support::corruptedCopies(file)) {
        if (const std::optional<AviFile> movie = AviFile::read(corrupted)) {
            Bitmap shown = movie->picture.blankBitmap();
            for (const Bytes& frame : movie->frames)
                movie->picture.unpack(frame, shown);
        }
    }
}

} // namespace
