/*
 * Loads sprite arrays, alone or as a whole archive, and finds images in them by index or by view
 * angle. An archive is mapped, copied into memory or read from an open file; in the first two
 * cases the images point into bytes that Storage keeps, in the last they hold a file and a
 * position. Each way goes through readHeads, which checks every image against the size of its
 * record. A failed load leaves the archive empty, and lookups out of range give a blank image or
 * an empty array.
 */
#include "modules/KDSim/stadium/figures/DBMFile.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "engine/Utility/memory/Memory.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/figures/Room.h"
#include "platform/MappedFile.h"

namespace ballpark {

using platform::ByteReader;
using platform::ByteView;

namespace {

constexpr std::size_t ArrayHeadSize = 8;

// A 16-bit count and then one 32-bit offset more than there are arrays; readMap uses only the
// first arrayCount. For 66 arrays that is 2 + 4 * 67 = 270 bytes.
constexpr std::size_t mapSize(int arrayCount)
{
    return sizeof(std::int16_t) + sizeof(std::uint32_t) * (arrayCount + 1);
}

/// Where each array begins.
std::optional<std::vector<std::uint32_t>> readMap(ByteView bytes, int expectedCount)
{
    ByteReader map(bytes);
    const int count = map.i16();
    std::vector<std::uint32_t> offsets(expectedCount);
    for (std::uint32_t& offset : offsets)
        offset = map.u32();
    if (count != expectedCount || !map.ok()) {
        AssertionFailed("Invalid number of bitmaps in DBM file.");
        return std::nullopt;
    }
    return offsets;
}

bool reportBadArray()
{
    return AssertionFailed("Error reading DBM array.");
}

// A local copy is preferred to the one under the CD root. The result may be unmapped, which the
// caller must test.
platform::MappedFile mapArchive(std::string_view fileName)
{
    platform::MappedFile local(DosFile::localPath(fileName));
    return local ? std::move(local) : platform::MappedFile(DosFile::cdRoot() + std::string(fileName));
}

} // namespace

// Returns each image's offset from the start of the record, in step with images_. The members
// change only once all the heads have proved good.
std::optional<std::vector<std::uint32_t>> DBMArray::readHeads(ByteView heads, std::size_t recordSize)
{
    ByteReader record(heads);
    const std::uint32_t total = record.u32();
    const std::uint32_t framesPerAngle = record.u32();
    std::vector<DBMImage> images;
    // The count comes from the file, so it is held against the bytes that are left before any room
    // is made for it.
    if (total > record.remaining() / DBMImage::HeadSize ||
        !makeRoom(images, total, "Not enough memory for DBM image list."))
        return std::nullopt;

    images.resize(total);
    std::vector<std::uint32_t> offsets;
    for (DBMImage& image : images) {
        offsets.push_back(image.readHead(record));
        // Subtracting avoids overflow, and the first test keeps the subtraction from wrapping. In
        // a record of 1000 bytes, an offset of 900 with 200 stored bytes fails, as only 100 are
        // left.
        if (offsets.back() > recordSize || image.storedSize_ > recordSize - offsets.back())
            record.fail();
    }
    if (!record.ok())
        return std::nullopt;
    images_ = std::move(images);
    // With 0, imageAt finds nothing, but image still works by index.
    framesPerAngle_ = framesPerAngle <= total ? static_cast<int>(framesPerAngle) : 0;
    return offsets;
}

bool DBMArray::load(std::string_view fileName)
{
    *this = {};
    auto bytes = File::load(fileName);
    if (!bytes || !buildFromMemory(*bytes))
        return false;
    // Must follow buildFromMemory, which clears the whole array. The images already point into
    // these bytes, so the move has to leave the buffer where it is.
    ownRecord_ = std::move(*bytes);
    return true;
}

// Copies no pixels: the record must stay in memory for as long as the images are used.
bool DBMArray::buildFromMemory(ByteView record)
{
    *this = {};
    const auto offsets = readHeads(record, record.size());
    if (!offsets)
        return reportBadArray();
    for (std::size_t i = 0; i < images_.size(); ++i)
        images_[i].data_ = record.subspan((*offsets)[i], images_[i].storedSize_);
    return true;
}

// Reads only the heads. The images keep a pointer to the file, which must therefore outlive them.
bool DBMArray::read(AFile& file)
{
    *this = {};
    const std::int32_t start = file.tell();
    const auto head = file.readBytes(ArrayHeadSize);
    if (!head)
        return reportBadArray();
    file.seek(start);
    // The first read served only to learn the count; this one takes the head again with all the
    // image heads, as readHeads expects. The product is made in 64 bits, since the unchecked count
    // may be huge.
    const auto heads = file.readBytes(ArrayHeadSize + std::int64_t{ByteReader(*head).u32()} * DBMImage::HeadSize);
    const auto offsets = heads ? readHeads(*heads, file.length() - start) : std::nullopt;
    if (!offsets)
        return reportBadArray();
    for (std::size_t i = 0; i < images_.size(); ++i) {
        images_[i].stream_ = &file;
        images_[i].streamPosition_ = start + static_cast<std::int32_t>((*offsets)[i]);
    }
    return true;
}

// All misses share one blank image, so callers always get something they can use.
DBMImage& DBMArray::image(int index)
{
    static DBMImage blank;
    return index >= 0 && index < imageCount() ? images_[index] : blank;
}

DBMImage* DBMArray::imageAt(int viewAngle, int frame)
{
    const int angles = angleCount();
    if (frame < 0 || frame >= framesPerAngle_ || (angles != 1 && angles != 4 && angles != 8 && angles != 16))
        return nullptr;
    const int sectorWidth = FullTurn / angles;
    // Half a sector is added so that each sector is centred on its angle, and the cast wraps
    // negative angles. With 8 angles a sector is 8192 wide: 5000 falls in sector 1 and -3000 in
    // sector 0. At 10 frames per angle, frame 3 of sector 1 is image 13.
    const int sector = static_cast<std::uint16_t>(viewAngle + sectorWidth / 2) / sectorWidth;
    return &images_[sector * framesPerAngle_ + frame];
}

/// One of these holds the archive's pixels.
struct DBMFile::Storage {
    platform::MappedFile mapping;
    VBlock preloaded;
    File file;
};

DBMFile::DBMFile() = default;
// Defined here because destroying storage_ needs the complete Storage.
DBMFile::~DBMFile() = default;

// The arrays go first, as their images point into the storage.
void DBMFile::close()
{
    arrays_.clear();
    storage_.reset();
}

bool DBMFile::load(std::string_view fileName, int expectedCount)
{
    close();
    if (!makeRoom(arrays_, expectedCount, "Not enough memory for DBM array list."))
        return false;
    storage_ = std::make_unique<Storage>();
    auto& [mapping, preloaded, file] = *storage_;

    // A mapped archive costs no time to load, and no memory but for the images that are seen.
    if (prefstore::readInteger("Graphics", "PreloadAnims", 0) == 0)
        mapping = mapArchive(fileName);
    bool loaded = false;
    if (mapping) {
        loaded = buildArrays(mapping.bytes(), expectedCount);
    } else if (!file.open(fileName)) {
        AssertionFailed("Could not open DBM file.");
    } else if (preloaded.allocate(file.length())) {
        // Once the bytes are in memory the file is no longer needed.
        loaded = file.read(preloaded.bytes()) ? buildArrays(preloaded.bytes(), expectedCount) : reportBadArray();
        file.close();
    } else {
        // Without memory for the whole archive the file stays open, since the images refer to it.
        loaded = readArrays(file, expectedCount);
    }
    // Drops the arrays that were built before the failure.
    if (!loaded)
        close();
    return loaded;
}

bool DBMFile::buildArrays(ByteView archive, int expectedCount)
{
    const auto offsets = readMap(archive, expectedCount);
    // Each record is given everything up to the archive's end, not just up to the next array. An
    // offset past the end is cut to give an empty record, which readHeads refuses, and the first
    // failure stops the loop.
    return offsets && std::ranges::all_of(*offsets, [&](std::uint32_t offset) {
               return arrays_.emplace_back().buildFromMemory(
                   archive.subspan(std::min<std::size_t>(offset, archive.size())));
           });
}

bool DBMFile::readArrays(AFile& file, int expectedCount)
{
    const auto offsets = readMap(file.readBytes(mapSize(expectedCount)).value_or(platform::Bytes()), expectedCount);
    return offsets && std::ranges::all_of(*offsets, [&](std::uint32_t offset) {
               const auto position = static_cast<std::int32_t>(offset);
               // A seek that lands elsewhere counts as a bad array.
               return file.seek(position) == position ? arrays_.emplace_back().read(file) : reportBadArray();
           });
}

DBMArray& DBMFile::array(int index)
{
    static DBMArray empty;
    return index >= 0 && index < arrayCount() ? arrays_[index] : empty;
}

} // namespace ballpark
