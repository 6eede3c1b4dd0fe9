/*
 * Shows the list of stadiums beside the picture and surface of the selected one. shown_ follows
 * the selection, and the model is written only by apply(), which then sends StadiumChanged.
 */
#include "modules/quickplay/dialogs/StadiumPage.h"

namespace clubhouse {

using namespace platform::layout;

namespace {

enum { StadiumList = 2600, GrassButton, TurfButton, Frame = 1020 };

constexpr platform::Size FrameSize = {240, 160};
constexpr unsigned FrameColour = 51;

} // namespace

platform::Layout StadiumPage::content() const
{
    return row({
                   listBox(StadiumList).sorted().lines(14).width(200).grow(),
                   column({platform::layout::picture(Frame, FrameSize),
                           group("Surface Type", {radio(GrassButton, "Grass"), radio(TurfButton, "Artificial Turf")})})
                       .gap(12),
               })
        .gap(12);
}

void StadiumPage::init()
{
    // The list is sorted for display, so each line carries its index in the model as data.
    for (int index = 0; index < stadiums_.count(); ++index)
        dialog().list(StadiumList).add(stadiums_.entry(index).name, index);
    select(StadiumList, stadiums_.currentIndex());
    show(stadiums_.currentIndex(), stadiums_.currentSurface());
}

void StadiumPage::show(int index, Surface surface)
{
    shown_ = index;
    showPicture(Frame, stadiums_.entry(index).picture, FrameColour);
    dialog().setChecked(surface == Surface::Turf ? TurfButton : GrassButton);
}

void StadiumPage::changed(int id)
{
    if (id == StadiumList) {
        const int index = selected(StadiumList, shown_);
        // Selecting the same park again must not go on to show(), which would replace a surface
        // picked by hand with the park's default. With no selection, selected() falls back to
        // shown_ and ends here too.
        if (index == shown_)
            return;
        show(index, stadiums_.entry(index).defaultSurface);
    }
    dialog().markChanged();
}

void StadiumPage::apply()
{
    stadiums_.setCurrentIndex(shown_);
    stadiums_.setCurrentSurface(dialog().isChecked(GrassButton) ? Surface::Grass : Surface::Turf);
    send(parent(), Command::StadiumChanged);
}

} // namespace clubhouse
