/*
 * Runs one family of content builds and remakes only the items whose sources, products or builder
 * have changed. Build::run loads the record of the last run, calls the family's make function, and
 * then writes the dependency file, the stamp and a new record. While an item is being made, the
 * thread-local currentItem collects what sourcePath and productPath are asked for, and parallelFor
 * hands that pointer on to its workers. The sets that threads share are changed under mutex_.
 */
#include "content/common/Build.h"

#include "content/common/Image.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace content {
namespace {

namespace fs = std::filesystem;

// The file is closed before the check, because buffered bytes may fail only when they are flushed.
// A file that could not be opened is caught by the same check.
void writeFile(const fs::path& path, std::string_view contents)
{
    std::ofstream file(path, std::ios::binary);
    file << contents;
    file.close();
    require(!file.fail(), fmt::format("{}: cannot be written", path.string()));
}

/// The item that this thread is making, if any. The workers of a loop inside it make it too.
thread_local ItemRecord* currentItem = nullptr;

/// Of a file's bytes, or of the names in a folder; 0 when there is neither.
std::uint64_t fingerprint(const fs::path& path)
{
    // FNV-1a over 64 bits: each byte is mixed in by exclusive or, then multiplied by the prime. An
    // empty file keeps this starting value and so differs from a missing one, which gives 0.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](std::string_view bytes) {
        for (const char c : bytes)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    };
    if (fs::is_directory(path)) {
        // A directory is listed in no fixed order, so the set sorts the names first. The line
        // break after each name keeps "ab", "c" apart from "a", "bc". Only names count here; a
        // change inside a file leaves its folder's fingerprint alone.
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            names.insert(entry.path().filename().string());
        for (const std::string& name : names)
            add(name + '\n');
        return hash;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return 0;
    std::ostringstream contents;
    contents << file.rdbuf();
    add(contents.view());
    return hash;
}

/// A path as a dependency file spells it.
std::string escaped(const std::string& path)
{
    std::string result;
    for (const char c : path)
        result += c == ' ' ? "\\ " : std::string(1, c);
    return result;
}

} // namespace

void require(bool holds, std::string_view expectation)
{
    if (!holds)
        throw Error(std::string(expectation));
}

Bytes readBuilt(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    require(file.is_open(), fmt::format("{}: cannot be read", path.string()));
    std::ostringstream contents;
    contents << file.rdbuf();
    const ByteView bytes = platform::bytesOf(contents.view());
    return {bytes.begin(), bytes.end()};
}

// Calls job once for each index below count, on several threads, and returns when all are done. A
// failing job does not stop the others. Afterwards the error with the lowest index is thrown, so
// the one reported does not depend on timing. Jobs must guard whatever they share.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    // A loop inside a loop finds the cores already busy.
    thread_local bool isWorker = false;
    // One slot for each index, so that threads can store errors without a lock.
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    // A new thread starts with currentItem null. Handing the pointer on lets the sources and
    // products of the workers reach the right record.
    ItemRecord* const item = currentItem;
    const auto work = [&] {
        isWorker = true;
        currentItem = item;
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    // A loop started by a worker runs on that worker's own thread and starts no more threads.
    if (isWorker) {
        work();
    } else {
        // hardware_concurrency may return 0, hence the lower limit of one. The jthreads join when
        // the vector is destroyed at the end of this block, so the errors are complete before they
        // are read below.
        std::vector<std::jthread> workers(
            std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
        for (std::jthread& worker : workers)
            worker = std::jthread(work);
    }
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

Build::Build(std::string family, fs::path sourceFolder, fs::path buildFolder)
    : family_(std::move(family)), sourceFolder_(std::move(sourceFolder)), buildFolder_(std::move(buildFolder))
{
}

int Build::run(std::string family, int argc, char** argv, const std::function<void(Build&)>& make)
{
    try {
        require(argc == 3 || argc == 4, fmt::format("usage: {} <content folder> <build folder> [only]", argv[0]));
        Build build(std::move(family), fs::absolute(argv[1]), fs::absolute(argv[2]));
        build.only_ = argc == 4 ? argv[3] : "";
        // Must come before make, since item compares against the loaded record. It also removes
        // the record from disk, so a run that throws later leaves none behind.
        build.loadItems();
        make(build);
        if (build.only_.empty())
            build.writeStamps();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

// Makes an item, or skips it if the last run's record still holds. Names must be unique within a
// run. When a single item is asked for, make is simply called and no record of the item is kept.
void Build::item(const std::string& name, const std::function<void()>& make)
{
    require(currentItem == nullptr, fmt::format("{}: an item is not made inside another", name));
    if (!only_.empty()) {
        make();
        return;
    }
    if (const auto earlier = earlierItems_.find(name); earlier != earlierItems_.end() && stillHolds(earlier->second)) {
        const std::scoped_lock lock(mutex_);
        require(items_.emplace(name, earlier->second).second, fmt::format("{}: one item of that name", name));
        // A skipped item must still report its sources and products. Otherwise its sources would
        // drop out of the dependency file, and its products would be deleted as stale.
        for (const auto& [source, print] : earlier->second.sources)
            sources_.insert(source);
        products_.insert(earlier->second.products.begin(), earlier->second.products.end());
        return;
    }
    ItemRecord record;
    currentItem = &record;
    try {
        // currentItem points to a local record, so it is reset on both ways out. Left set, it
        // would dangle and make the next item on this thread look nested.
        make();
    } catch (...) {
        currentItem = nullptr;
        throw;
    }
    currentItem = nullptr;
    const std::scoped_lock lock(mutex_);
    require(items_.emplace(name, std::move(record)).second, fmt::format("{}: one item of that name", name));
}

fs::path Build::sourcePath(std::string_view name)
{
    fs::path path = sourceFolder_ / name;
    require(fs::exists(path), fmt::format("{}: no such source", path.string()));
    // Taken as it is read, so that a source changed during the run is not taken to have been made.
    const std::uint64_t print = fingerprint(path);
    // Inside an item the print goes to that item's record. Outside, it counts for the whole
    // family, and a change then discards all earlier items. A source read twice keeps its first
    // print.
    const std::scoped_lock lock(mutex_);
    sources_.insert(path.string());
    (currentItem ? currentItem->sources : familySources_).emplace(path.string(), print);
    return path;
}

std::string Build::readSource(std::string_view name)
{
    std::ostringstream contents;
    contents << std::ifstream(sourcePath(name), std::ios::binary).rdbuf();
    return contents.str();
}

// The folder itself is recorded as a source, so adding or removing a file in it changes a
// fingerprint. The names include the folder, ready for readSource, and are sorted to give the same
// order on each run.
std::vector<std::string> Build::listSources(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourcePath(folder))) {
        if (entry.path().string().ends_with(extension))
            names.push_back((fs::path(folder) / entry.path().filename()).string());
    }
    std::ranges::sort(names);
    return names;
}

// Records a product and clears the way for it: the folder exists and any earlier file is gone on
// return. The caller must write the file, since a missing product makes the item be made again
// next time.
fs::path Build::productPath(const fs::path& name)
{
    fs::path path = buildFolder_ / name;
    const std::scoped_lock lock(mutex_);
    fs::create_directories(path.parent_path());
    fs::remove(path);
    products_.insert(name.string());
    if (currentItem)
        currentItem->products.insert(name.string());
    return path;
}

fs::path Build::dataPath(std::string_view name)
{
    return productPath(fs::path("data") / name);
}

void Build::writeData(std::string_view name, ByteView bytes)
{
    writeFile(dataPath(name), platform::textOf(bytes));
}

// The folder is not recorded as a product, so it is neither checked for nor removed as stale.
void Build::makeDataFolder(std::string_view name)
{
    fs::create_directories(buildFolder_ / "data" / name);
}

void Build::writeMember(std::string_view volume, std::string_view name, ByteView bytes)
{
    writeFile(productPath(fs::path("staging") / family_ / volume / name), platform::textOf(bytes));
}

void Build::writePreview(std::string_view name, const Image& image)
{
    image.savePng(productPath(fmt::format("previews/{}.png", name)).string());
}

void Build::writeWork(std::string_view name, ByteView bytes)
{
    writeFile(productPath(fs::path("work") / family_ / name), platform::textOf(bytes));
}

Bytes Build::readWork(std::string_view name) const
{
    return readBuilt(buildFolder_ / "work" / family_ / name);
}

std::set<std::string> Build::dataIn(std::string_view folder) const
{
    // The empty last part ends the prefix with a separator, so "art" finds data/art/a.png as
    // "a.png" but not data/artwork/b.png.
    const std::string prefix = (fs::path("data") / folder / "").string();
    std::set<std::string> names;
    const std::scoped_lock lock(mutex_);
    for (const std::string& product : products_) {
        if (product.starts_with(prefix))
            names.insert(product.substr(prefix.size()));
    }
    return names;
}

fs::path Build::stampPath(std::string_view extension) const
{
    return buildFolder_ / "stamps" / (family_ + std::string(extension));
}

// Sources are compared by content, products only by existence. A source that has been deleted has
// fingerprint 0 and so no longer matches.
bool Build::stillHolds(const ItemRecord& record) const
{
    const auto same = [](const auto& source) { return fingerprint(source.first) == source.second; };
    const auto made = [&](const std::string& product) { return fs::exists(buildFolder_ / product); };
    return std::ranges::all_of(record.sources, same) && std::ranges::all_of(record.products, made);
}

// The record of the items, kept beside the stamp:
//   builder <fingerprint>
//   family <fingerprint> <source>       one for each source read outside the items
//   item <name>                         then what it read and wrote:
//   source <fingerprint> <source>
//   product <name>
void Build::loadItems()
{
    // A run that fails part way, or one by hand for a single item, leaves no record: the products may no longer be
    // what it says, so every item is made again the next time.
    const fs::path path = stampPath(".items");
    if (!only_.empty()) {
        fs::remove(path);
        return;
    }
    // The fingerprint of the running program itself, so a rebuilt tool makes everything again.
    builder_ = fingerprint("/proc/self/exe");
    std::ifstream file(path);
    bool valid = file.is_open();
    ItemRecord* item = nullptr;
    for (std::string line; valid && std::getline(file, line);) {
        std::istringstream fields(line);
        std::string kind;
        std::uint64_t print = 0;
        std::string rest;
        fields >> kind;
        // Only these kinds carry a number. The rest of the line is then read whole, which keeps
        // names with spaces intact.
        if (kind == "builder" || kind == "family" || kind == "source")
            fields >> print;
        std::getline(fields >> std::ws, rest);
        if (kind == "builder")
            valid = print == builder_;
        else if (kind == "family")
            valid = fingerprint(rest) == print;
        else if (kind == "item")
            item = &earlierItems_[rest];
        else if (kind == "source" && item)
            item->sources.emplace(rest, print);
        else if (kind == "product" && item)
            item->products.insert(rest);
        else
            valid = false;
    }
    // One bad line or one changed family source discards all items, including those already read.
    if (!valid)
        earlierItems_.clear();
    fs::remove(path);
}

void Build::saveItems() const
{
    std::string record = fmt::format("builder {}\n", builder_);
    for (const auto& [source, print] : familySources_)
        record += fmt::format("family {} {}\n", print, source);
    for (const auto& [name, item] : items_) {
        record += fmt::format("item {}\n", name);
        for (const auto& [source, print] : item.sources)
            record += fmt::format("source {} {}\n", print, source);
        for (const std::string& product : item.products)
            record += fmt::format("product {}\n", product);
    }
    writeFile(stampPath(".items"), record);
}

// Deletes what the earlier manifest lists and this run did not make. Without a manifest, as on a
// first run, nothing is removed.
void Build::removeStaleProducts(const fs::path& manifest) const
{
    std::ifstream earlier(manifest);
    for (std::string name; std::getline(earlier, name);) {
        if (!products_.contains(name))
            fs::remove(buildFolder_ / name);
    }
}

// The old stamp is read for stale products before the new list overwrites it, so this order must
// be kept.
void Build::writeStamps() const
{
    fs::create_directories(buildFolder_ / "stamps");
    const std::string stamp = stampPath(".stamp").string();

    // CMake drops an empty list, and the family would then be built every time.
    std::string dependencies = escaped(stamp) + ": " + escaped(fs::canonical("/proc/self/exe").string());
    for (const std::string& source : sources_)
        dependencies += ' ' + escaped(source);
    writeFile(fs::path(stamp).replace_extension(".d"), dependencies + '\n');

    // The stamp lists the products, so that the next run can remove those that it no longer makes.
    removeStaleProducts(stamp);
    std::string manifest;
    for (const std::string& product : products_)
        manifest += product + '\n';
    writeFile(stamp, manifest);
    saveItems();
}

} // namespace content
