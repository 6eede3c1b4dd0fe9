/*
 * Holds one INI file's values in memory for the whole process; reads and writes touch only that
 * copy, and a commit saves it when something has changed.
 */
#include "libraries/Prefstore/Prefstore.h"

#include "platform/Ini.h"

namespace prefstore {
namespace {

struct Store {
    std::string fileName;
    platform::Ini values;
    bool hasChanged = false;
};

Store store;

} // namespace

void open(std::string_view fileName)
{
    store = {std::string(fileName), platform::Ini::of(fileName)};
}

bool isOpen()
{
    return !store.fileName.empty();
}

void close()
{
    store = {};
}

int readInteger(std::string_view section, std::string_view key, int fallback)
{
    return store.values.integer(section, key, fallback);
}

std::string readText(std::string_view section, std::string_view key, std::string_view fallback)
{
    return store.values.text(section, key, fallback);
}

void writeInteger(std::string_view section, std::string_view key, int value)
{
    writeText(section, key, std::to_string(value));
}

void writeText(std::string_view section, std::string_view key, std::string_view text)
{
    // Compared before the value is set, or no change would ever show. A missing key differs from
    // any text, even an empty one.
    store.hasChanged |= store.values.find(section, key) != text;
    store.values.set(section, key, text);
}

void removeKey(std::string_view section, std::string_view key)
{
    store.hasChanged |= store.values.find(section, key).has_value();
    store.values.removeKey(section, key);
}

void removeSection(std::string_view section)
{
    // Set without looking whether the section exists, so the next commit saves in either case.
    store.hasChanged = true;
    store.values.removeSection(section);
}

bool commit()
{
    // With no file open, a commit succeeds only if nothing has changed.
    if (store.hasChanged && isOpen() && store.values.save(store.fileName))
        store.hasChanged = false;
    return !store.hasChanged;
}

} // namespace prefstore
