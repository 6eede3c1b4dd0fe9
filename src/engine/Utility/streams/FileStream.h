#pragma once

#include "engine/Utility/streams/Stream.h"
#include "platform/Files.h"

#include <string_view>

namespace engine {

/// What the three streams on a disk file share. They differ in how they open it and in what they refuse.
class DiskStream : public Stream {
public:
    /// Closes what was open. The status is Failed when the file cannot be opened.
    virtual bool open(std::string_view path) = 0;
    virtual bool close();

    /// 0 unless the status is Ready or End; End is cleared.
    virtual std::int32_t size();

    std::int32_t tell() const override { return static_cast<std::int32_t>(file_.position()); }
    bool seek(std::int32_t position) override;
    bool write(std::span<const std::uint8_t> bytes) override;
    bool read(std::span<std::uint8_t> buffer) override;

protected:
    bool openAs(std::string_view path, platform::DiskFile::Mode mode);

private:
    platform::DiskFile file_;
};

/// Reads a file that exists.
class FileReader : public DiskStream {
public:
    FileReader() = default;
    explicit FileReader(std::string_view path) { FileReader::open(path); }

    bool open(std::string_view path) override { return openAs(path, platform::DiskFile::Mode::Read); }
    StreamTraits query() const override { return {.kind = StreamKind::Stored, .canRead = true, .canSeek = true}; }
};

/// Writes a new or emptied file.
class FileWriter : public DiskStream {
public:
    FileWriter() = default;
    explicit FileWriter(std::string_view path) { FileWriter::open(path); }

    bool open(std::string_view path) override { return openAs(path, platform::DiskFile::Mode::Create); }
    StreamTraits query() const override { return {.kind = StreamKind::WriteOnly, .canWrite = true, .canSeek = true}; }
};

/// Reads and writes a file, which is created when it is missing and otherwise keeps what it holds.
class FileStream : public DiskStream {
public:
    bool open(std::string_view path) override;
    StreamTraits query() const override
    {
        return {.kind = StreamKind::ReadWrite, .canWrite = true, .canRead = true, .canSeek = true};
    }
};

} // namespace engine
