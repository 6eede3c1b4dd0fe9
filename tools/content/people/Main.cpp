/// The people: their motion paths and sprites on the field, and their scripts in the broadcast view.
/// Run with a third argument, it makes only the previews of the actions and scripts whose names contain it.

#include "content/people/BroadcastFigures.h"
#include "content/people/FieldFigures.h"
#include "content/people/Portraits.h"

int main(int argc, char** argv)
{
    return content::Build::run("people", argc, argv, [](content::Build& build) {
        const content::Studio studio(build);
        build.item("broadcast", [&] { content::buildBroadcastFigures(studio); });
        build.item("field", [&] { content::buildFieldFigures(studio); });
        build.item("portraits", [&] { content::buildPortraits(studio); });
    });
}
