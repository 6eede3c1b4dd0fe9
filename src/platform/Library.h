#pragma once

/// Loading and unloading of the module libraries.

#include <cstdint>
#include <string_view>

namespace platform {

/// A handle to a loaded library, or to the program itself. A call on a null or unloaded one does nothing.
class Library {
public:
    Library() = default;

    /// "BALLPARK.DLL" names Ballpark.so beside the program, whatever the case. Null when it cannot be loaded.
    static Library load(std::string_view fileName);
    /// For tests: looks for libraries in another folder of the host from now on; empty for the usual one.
    static void setFolder(std::string_view hostPath);
    /// The program, for the entries that it exports itself.
    static Library program();

    /// Drops the windows, classes, filters, hooks and timers whose code lies in the library, then unloads it: the
    /// next load finds fresh statics. The program is never unloaded.
    void unload() const;

    /// The exported `extern "C"` function of that name, or null.
    template <class Function>
    Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(address(name));
    }

    explicit operator bool() const { return handle_ != 0; }
    bool operator==(const Library&) const = default;

private:
    explicit Library(std::uint32_t handle) : handle_(handle) {}
    void* address(const char* name) const;

    std::uint32_t handle_ = 0;
};

} // namespace platform
