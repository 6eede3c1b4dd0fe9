#pragma once

/// What every family of content is built with: its sources come from content/ and its products go to build/.
/// The build system learns which sources were read, and runs the family again only when one of them changes. Within a
/// family, an item such as one park is made again only when a source that it read, or that the family read outside
/// its items, has changed, or the builder itself.

#include "platform/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

namespace content {

using platform::ByteReader;
using platform::Bytes;
using platform::ByteView;
using platform::ByteWriter;

class Image;

/// A bad source or a broken rule. It stops the build with its text, which says where and what was expected.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws an Error unless a rule that the game relies on holds.
void require(bool holds, std::string_view expectation);

/// The whole of a file that the build made; an Error if it cannot be read.
Bytes readBuilt(const std::filesystem::path& path);

/// Runs job(0) to job(count - 1) on all cores. Of several errors, that of the lowest job is thrown.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

/// What one item of a family read, with the fingerprint of each source, and what it wrote.
struct ItemRecord {
    std::map<std::string, std::uint64_t> sources;
    std::set<std::string> products;
};

/// One run of one family. Names use forward slashes, and every operation may be called from any thread.
class Build {
public:
    Build(std::string family, std::filesystem::path sourceFolder, std::filesystem::path buildFolder);

    /// The whole of a family's main(): `build-<family> <content folder> <build folder> [only]`.
    static int run(std::string family, int argc, char** argv, const std::function<void(Build&)>& make);
    /// When run by hand with a third argument: the one item, such as a park, that its author wants to look at.
    const std::string& only() const { return only_; }

    /// Makes one item of the family, unless the sources that it read when it was last made are the same and so is
    /// everything else that the family read: then what it wrote then is kept. An item hands on what it made only as
    /// products, since one that is kept does not run. Items may be made in parallel; names are unique.
    void item(const std::string& name, const std::function<void()>& make);

    std::string readSource(std::string_view name);
    /// For a library that reads a source itself.
    std::filesystem::path sourcePath(std::string_view name);
    /// The sources in a folder that end in `extension`, sorted, as names for readSource.
    std::vector<std::string> listSources(std::string_view folder, std::string_view extension);

    /// Writes a file of build/data/.
    void writeData(std::string_view name, ByteView bytes);
    /// For a library that writes a file of build/data/ itself. The file does not exist yet; its folder does.
    std::filesystem::path dataPath(std::string_view name);
    void makeDataFolder(std::string_view name);
    /// Stages a member of a volume that several families fill, as build/staging/<family>/<volume>/<name>. The family
    /// "volumes" packs them.
    void writeMember(std::string_view volume, std::string_view name, ByteView bytes);
    /// Writes build/previews/<name>.png.
    void writePreview(std::string_view name, const Image& image);
    /// Keeps, as build/work/<family>/<name>, what an item made for the rest of its family to read back. Reading it
    /// back is not reading a source.
    void writeWork(std::string_view name, ByteView bytes);
    Bytes readWork(std::string_view name) const;
    /// The names of the files of build/data/<folder>/ that this run made or kept.
    std::set<std::string> dataIn(std::string_view folder) const;

    const std::filesystem::path& buildFolder() const { return buildFolder_; }

private:
    std::filesystem::path productPath(const std::filesystem::path& name);
    std::filesystem::path stampPath(std::string_view extension) const;
    bool stillHolds(const ItemRecord& record) const;
    void loadItems();
    void saveItems() const;
    void removeStaleProducts(const std::filesystem::path& manifest) const;
    void writeStamps() const;

    std::string family_;
    std::string only_;
    std::filesystem::path sourceFolder_;
    std::filesystem::path buildFolder_;
    mutable std::mutex mutex_;
    std::set<std::string> sources_;
    std::set<std::string> products_;
    std::uint64_t builder_ = 0;
    /// The sources read outside any item. When one of them changes, every item is made again.
    std::map<std::string, std::uint64_t> familySources_;
    std::map<std::string, ItemRecord> earlierItems_;
    std::map<std::string, ItemRecord> items_;
};

} // namespace content
