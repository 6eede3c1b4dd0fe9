/*
 * Swaps the program folder for a temporary one while a Home lives, and wraps the file calls so
 * that a failed read or write fails the running test.
 */
#include "support/Home.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace support {
namespace {

namespace fs = std::filesystem;

void useProgramFolder(const std::string& path)
{
    ::setenv("PENNANTRY_HOME", path.c_str(), 1);
    platform::files::setProgramFolder(path);
}

} // namespace

// The folder in use is noted before it is replaced, so that the destructor can put it back.
Home::Home() : path_((fs::temp_directory_path() / "pennantry-XXXXXX").string()), previous_(homePath())
{
    // mkdtemp writes the name it picked over the X's, so path_ holds the real folder from here on.
    if (!::mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
    useProgramFolder(path_);
}

Home::~Home()
{
    useProgramFolder(previous_);
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string homePath()
{
    std::string folder = platform::files::programFolder();
    folder.pop_back();
    return folder;
}

std::string previewPath(std::string_view name)
{
    const fs::path path = fs::path(platform::files::binaryFolder()).parent_path() / "previews" / name;
    fs::create_directories(path.parent_path());
    return path.string() + ".png";
}

platform::Bytes readFile(std::string_view name)
{
    const auto bytes = platform::files::read(name);
    // EXPECT_TRUE lets the test go on, so a failed read still has to return something: no bytes.
    EXPECT_TRUE(bytes) << "cannot read " << name;
    return bytes.value_or(platform::Bytes());
}

std::string readText(std::string_view name)
{
    return std::string(platform::textOf(readFile(name)));
}

void writeFile(std::string_view name, platform::ByteView bytes)
{
    EXPECT_TRUE(platform::files::write(name, bytes)) << "cannot write " << name;
}

void writeText(std::string_view name, std::string_view text)
{
    writeFile(name, platform::bytesOf(text));
}

} // namespace support
