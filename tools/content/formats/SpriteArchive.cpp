#include "content/formats/SpriteArchive.h"

namespace content {

namespace {

constexpr std::size_t ArrayHeadSize = 8;
constexpr std::size_t ImageHeadSize = 30;

} // namespace

Bytes spriteArray(std::span<const Sprite> sprites, SpritePacking, int angles)
{
    require(angles > 0 && sprites.size() % angles == 0, "an array has as many frames from each angle");
    ByteWriter heads;
    ByteWriter data;
    heads.u32(std::ssize(sprites));
    heads.u32(std::ssize(sprites) / angles);
    for (const Sprite& sprite : sprites) {
        const ByteView pixels = sprite.pixels.pixels();
        heads.u32(sprite.pixels.width());
        heads.u32(sprite.pixels.height());
        heads.i32(sprite.left);
        heads.i32(sprite.top);
        heads.u32(std::ssize(pixels));
        heads.u32(0); // TODO: crush the pixels when asked to.
        heads.u16(0);
        heads.u32(static_cast<std::int64_t>(ArrayHeadSize + sprites.size() * ImageHeadSize + data.size()));
        data.bytes(pixels);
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
    file.u32(offset);
    for (const Bytes& array : arrays)
        file.bytes(array);
    return file.take();
}

} // namespace content
