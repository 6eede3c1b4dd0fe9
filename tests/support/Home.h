#pragma once

/// Every test runs in a fresh program folder, laid over the built data, since a used one would hide new content.

#include "platform/Bytes.h"

namespace support {

/// A new, empty folder that is the program folder for as long as the object lives, for child processes too.
class Home {
public:
    Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;
    ~Home();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

/// The host's path of the running test's program folder.
std::string homePath();
/// Where a test leaves a picture for review: build/previews/<name>.png. Its folder exists.
std::string previewPath(std::string_view name);

/// These fail the test if the file cannot be read or written.
platform::Bytes readFile(std::string_view name);
std::string readText(std::string_view name);
void writeFile(std::string_view name, platform::ByteView bytes);
void writeText(std::string_view name, std::string_view text);

} // namespace support
