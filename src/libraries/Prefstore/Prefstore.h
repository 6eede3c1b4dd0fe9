#pragma once

/// The configuration store: integers and texts by section and key, in one INI file that the launcher opens for the life
/// of the process. Every read names its default, so a missing or damaged key costs only itself.

#include <string>
#include <string_view>

namespace prefstore {

/// Takes its values from this file from now on; a missing one is an empty store. Uncommitted values are dropped.
void open(std::string_view fileName);
bool isOpen();
/// Leaves an empty store with no file, as at the start of the process.
void close();

int readInteger(std::string_view section, std::string_view key, int fallback);
std::string readText(std::string_view section, std::string_view key, std::string_view fallback = {});

void writeInteger(std::string_view section, std::string_view key, int value);
void writeText(std::string_view section, std::string_view key, std::string_view text);
void removeKey(std::string_view section, std::string_view key);
void removeSection(std::string_view section);

/// Keeps everything written so far for later runs. If the file cannot be written, the next commit tries again.
bool commit();

} // namespace prefstore
