/*
 * Reads whole numbers out of the settings file and writes changed ones back. The file is loaded as
 * the object is made, `store` alters only the copy in memory, and the destructor saves that copy
 * once something has been stored.
 */
#include "modules/quickplay/models/SettingsMod.h"

#include "modules/quickplay/models/PathsMod.h"
#include "platform/Text.h"

namespace clubhouse {
namespace {

constexpr std::size_t LongestValue = 3;

} // namespace

SettingsMod::SettingsMod(ModLibr& mods)
    : path_(mods.get<PathsMod>().programFolder() + std::string(PathsMod::settingsFileName())),
      file_(platform::Ini::of(path_))
{
}

SettingsMod::~SettingsMod()
{
    if (changed_)
        file_.save(path_);
}

std::optional<int> SettingsMod::saved(Setting setting, int least, int most) const
{
    // Text past the third character is ignored: "1234" counts as 123.
    const int value =
        platform::leadingInteger(file_.text(setting.section, setting.key).substr(0, LongestValue), most + 1);
    return value >= least && value <= most ? std::optional(value) : std::nullopt;
}

void SettingsMod::store(Setting setting, int value)
{
    file_.set(setting.section, setting.key, std::to_string(value));
    changed_ = true;
}

} // namespace clubhouse
