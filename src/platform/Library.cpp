#include "platform/Library.h"

#include "platform/Files.h"
#include "platform/Housekeeping.h"
#include "platform/Text.h"

#include <dlfcn.h>
#include <link.h>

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
