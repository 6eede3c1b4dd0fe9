#pragma once

/// The containers of all of the game's sprites: arrays of images (".dbm"), and archives of arrays (".dat").

#include "modules/KDSim/stadium/figures/DBMImage.h"

#include <memory>

namespace ballpark {

/// Its images go view angle by view angle, and frame by frame within an angle. A damaged record is reported, and
/// leaves the array empty.
class DBMArray {
public:
    DBMArray() = default;
    DBMArray(DBMArray&&) = default;
    DBMArray& operator=(DBMArray&&) = default;

    /// Reads a ".dbm" file whole. A missing one gives false and an empty array, without a report.
    bool load(std::string_view fileName);
    /// The record begins these bytes, which must outlive the array.
    bool buildFromMemory(platform::ByteView record);
    /// The record begins at the file's position. The pixels stay in the file, which must outlive the array.
    bool read(AFile& file);

    int imageCount() const { return static_cast<int>(images_.size()); }
    int framesPerAngle() const { return framesPerAngle_; }
    int angleCount() const { return framesPerAngle_ > 0 ? imageCount() / framesPerAngle_ : 0; }

    /// A blank image when there is no such one.
    DBMImage& image(int index);
    /// Null when there is none. At angle 0 the figure has his back to the camera.
    DBMImage* imageAt(int viewAngle, int frame);

private:
    /// Gives each image's offset in a record of that length.
    std::optional<std::vector<std::uint32_t>> readHeads(platform::ByteView heads, std::size_t recordSize);

    int framesPerAngle_ = 0;
    std::vector<DBMImage> images_;
    platform::Bytes ownRecord_;
};

class DBMFile {
public:
    DBMFile();
    ~DBMFile();

    /// A missing or damaged archive is reported, and is left without arrays.
    bool load(std::string_view fileName, int expectedCount);
    void close();

    int arrayCount() const { return static_cast<int>(arrays_.size()); }
    /// An empty array when there is no such one.
    DBMArray& array(int index);

private:
    struct Storage;

    bool buildArrays(platform::ByteView archive, int expectedCount);
    bool readArrays(AFile& file, int expectedCount);

    std::unique_ptr<Storage> storage_;
    std::vector<DBMArray> arrays_;
};

} // namespace ballpark
