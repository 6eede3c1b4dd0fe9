/// A ".JOY" file, which every control menu reads and writes back. It stands for all INI files.

#include "fuzz/Reader.h"
#include "libraries/controlmaps/Catalogue.h"
#include "libraries/controlmaps/Maps.h"

namespace fuzz {
namespace {

Seeds prepare()
{
    return {contentsOf("STANDARD.JOY"), contentsOf("PNTRY.9")};
}

void read(ByteView input)
{
    constexpr std::string_view Name = "FUZZ.JOY";
    files::write(Name, input);
    pilot::mapFileNameFromDescription(pilot::mapDescription(Name));
    pilot::mapAxes(Name);
    for (const pilot::MenuDefinition& menu : pilot::allMenus()) {
        joyset::JoysetContext* const set = menu.openOn(Name);
        if (&menu == &pilot::allMenus()[input.size() % pilot::allMenus().size()])
            joyset::joysetWrite(set, Name, menu.section);
        joyset::joysetClose(set);
    }
}

const Reader reader(prepare, read);

} // namespace
} // namespace fuzz
