#include "content/common/Build.h"

#include "content/common/Image.h"

#include <fmt/core.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace content {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, std::string_view contents)
{
    std::ofstream file(path, std::ios::binary);
    file << contents;
    file.close();
    require(!file.fail(), fmt::format("{}: cannot be written", path.string()));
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

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    // A loop inside a loop finds the cores already busy.
    thread_local bool isWorker = false;
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        isWorker = true;
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    if (isWorker) {
        work();
    } else {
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
        make(build);
        if (build.only_.empty())
            build.writeStamps();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

fs::path Build::sourcePath(std::string_view name)
{
    fs::path path = sourceFolder_ / name;
    require(fs::exists(path), fmt::format("{}: no such source", path.string()));
    const std::scoped_lock lock(mutex_);
    sources_.insert(path.string());
    return path;
}

std::string Build::readSource(std::string_view name)
{
    std::ostringstream contents;
    contents << std::ifstream(sourcePath(name), std::ios::binary).rdbuf();
    return contents.str();
}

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

fs::path Build::productPath(const fs::path& name)
{
    fs::path path = buildFolder_ / name;
    const std::scoped_lock lock(mutex_);
    fs::create_directories(path.parent_path());
    fs::remove(path);
    products_.insert(name.string());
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

void Build::removeStaleProducts(const fs::path& manifest) const
{
    std::ifstream earlier(manifest);
    for (std::string name; std::getline(earlier, name);) {
        if (!products_.contains(name))
            fs::remove(buildFolder_ / name);
    }
}

void Build::writeStamps() const
{
    fs::create_directories(buildFolder_ / "stamps");
    const std::string stamp = (buildFolder_ / "stamps" / family_).string() + ".stamp";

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
}

} // namespace content
