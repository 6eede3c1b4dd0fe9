/*
 * Builds sprite arrays, and archives of them. An array is a short head, one fixed-size head for
 * each image, and then the pixels of all images in the same order. Heads and pixels grow in two
 * writers side by side and are joined at the end, which lets each head hold the place of pixels
 * that are not yet in the file.
 */
#include "content/formats/SpriteArchive.h"

#include "content/formats/Compression.h"

namespace content {

namespace {

constexpr std::size_t ArrayHeadSize = 8;
constexpr std::size_t ImageHeadSize = 30;
constexpr unsigned CrushedFlag = 1;
/// The sizes of the game's two buffers.
constexpr std::size_t CrushedLimit = 16384;
constexpr std::size_t MaxUnpackedSize = 65536;

} // namespace

Bytes spriteArray(std::span<const Sprite> sprites, SpritePacking packing, int angles)
{
    require(angles > 0 && sprites.size() % angles == 0, "an array has as many frames from each angle");
    ByteWriter heads;
    ByteWriter data;
    heads.u32(std::ssize(sprites));
    heads.u32(std::ssize(sprites) / angles);
    for (const Sprite& sprite : sprites) {
        const ByteView pixels = sprite.pixels.pixels();
        const Bytes packed = packing == SpritePacking::Crushed ? crushed(pixels) : Bytes();
        // A crushed image must be smaller than its pixels and also below CrushedLimit; one of
        // exactly 16,384 bytes is stored raw. With Raw packing `packed` is empty, which leads to
        // the same choice.
        const bool isCrushed = !packed.empty() && packed.size() < std::min(pixels.size(), CrushedLimit);
        require(!isCrushed || pixels.size() <= MaxUnpackedSize, "a crushed sprite has at most 65,536 pixels");
        heads.u32(sprite.pixels.width());
        heads.u32(sprite.pixels.height());
        heads.i32(sprite.left);
        heads.i32(sprite.top);
        heads.u32(std::ssize(pixels));
        heads.u32(isCrushed ? std::ssize(packed) : 0);
        heads.u16(isCrushed ? CrushedFlag : 0);
        // Taken before this image's pixels are added, so that it points at their start. With two
        // sprites the first offset is 8 + 2 * 30 = 68. ImageHeadSize must change along with the
        // fields written here.
        heads.u32(static_cast<std::int64_t>(ArrayHeadSize + sprites.size() * ImageHeadSize + data.size()));
        data.bytes(isCrushed ? packed : pixels);
    }
    heads.bytes(data.data());
    return heads.take();
}

Bytes spriteArray(std::span<const IndexedImage> pictures, SpritePacking packing)
{
    std::vector<Sprite> sprites;
    for (const IndexedImage& picture : pictures)
        sprites.push_back({picture});
    return spriteArray(sprites, packing);
}

Bytes spriteArchive(std::span<const Bytes> arrays)
{
    ByteWriter file;
    file.i16(std::ssize(arrays));
    std::int64_t offset = 2 + 4 * (std::ssize(arrays) + 1);
    for (const Bytes& array : arrays) {
        file.u32(offset);
        offset += std::ssize(array);
    }
    // The closing offset is the end of the last array.
    file.u32(offset);
    for (const Bytes& array : arrays)
        file.bytes(array);
    return file.take();
}

} // namespace content
