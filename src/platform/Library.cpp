#include "platform/Library.h"

#include "platform/Files.h"
#include "platform/Housekeeping.h"
#include "platform/Text.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

namespace platform {
namespace {

constexpr std::uint32_t ProgramHandle = 1;

struct LoadedLibraries {
    std::map<std::uint32_t, void*> byHandle;
    std::uint32_t lastHandle = ProgramHandle;
    std::string otherFolder;
};

LoadedLibraries& loaded()
{
    return everlasting<LoadedLibraries>();
}

std::optional<std::filesystem::path> pathOf(std::string_view fileName)
{
    const std::string_view name = files::lastPart(fileName);
    const std::string wanted = std::string(name.substr(0, name.rfind('.'))) + ".so";
    const std::string folder = loaded().otherFolder.empty() ? files::binaryFolder() : loaded().otherFolder;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable))
        if (equalIgnoringCase(entry.path().filename().string(), wanted))
            return entry.path();
    return std::nullopt;
}

/// A module is loaded for each game, and frees all that it took as it goes. What it freed is kept for the next one,
/// which would otherwise ask the system for it again, a page at a time, each page to be cleared first.
void keepFreedMemory()
{
    // The largest block that the heap may hold; bigger ones are still mapped on their own.
    constexpr int LargestBlock = 32 << 20;
    static const bool isKept =
        ::mallopt(M_MMAP_THRESHOLD, LargestBlock) == 1 && ::mallopt(M_TRIM_THRESHOLD, 2 * LargestBlock) == 1;
    (void)isKept;
}

void dropCallbacksOf(void* library)
{
    link_map* leaving = nullptr;
    ::dlinfo(library, RTLD_DI_LINKMAP, &leaving);
    const OriginTest isLeaving = [&](const void* origin) {
        Dl_info symbol;
        void* holder = nullptr;
        return origin && ::dladdr1(origin, &symbol, &holder, RTLD_DL_LINKMAP) && holder == leaving;
    };
    dropTimers(isLeaving);
    dropHooks(isLeaving);
    dropWindows(isLeaving);
}

} // namespace

Library Library::load(std::string_view fileName)
{
    const auto path = pathOf(fileName);
    if (!path)
        return {};
    keepFreedMemory();
    void* library = ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return {};
    }
    loaded().byHandle[++loaded().lastHandle] = library;
    return Library(loaded().lastHandle);
}

void Library::setFolder(std::string_view hostPath)
{
    loaded().otherFolder = hostPath;
}

Library Library::program()
{
    return Library(ProgramHandle);
}

void Library::unload() const
{
    const auto entry = loaded().byHandle.extract(handle_);
    if (!entry)
        return;
    void* library = entry.mapped();
    if (std::ranges::none_of(loaded().byHandle, [&](const auto& other) { return other.second == library; }))
        dropCallbacksOf(library);
    ::dlclose(library);
}

void* Library::address(const char* name) const
{
    if (handle_ == ProgramHandle)
        return ::dlsym(RTLD_DEFAULT, name);
    const auto entry = loaded().byHandle.find(handle_);
    return entry == loaded().byHandle.end() ? nullptr : ::dlsym(entry->second, name);
}

} // namespace platform
