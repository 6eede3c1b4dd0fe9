/*
 * Keeps one backdrop for all its users, along with a record of which pictures have been shown.
 * setDirectory has to come before showNew, which counts the files there when the record is empty,
 * picks one and draws it; redraw repeats the current one. When the last user releases, picture and
 * record both go, so the next showNew counts afresh.
 */
#include "toolkit/Vm/drawing/ShellBackdrop.h"

#include "engine/Utility/random/AdditiveRandom.h"
#include "engine/Utility/streams/VolumeSet.h"
#include "toolkit/Vm/drawing/PcxPicture.h"

#include <fmt/format.h>

namespace toolkit {
namespace {

struct Backdrops {
    std::string directory;
    std::vector<bool> shown;
    int users = 0;
    PcxPicture picture;
};

/// Made on first use, since a module's requester acquires it while the statics are being built.
Backdrops& backdrops()
{
    static Backdrops instance;
    return instance;
}

// Starts at a random number and walks on, wrapping round, to the first unseen picture: of 5, with
// 3 and 4 seen, a draw of 3 gives 0. `shown` must not be empty, because its size is the divisor.
std::size_t chooseUnseen(std::vector<bool>& shown)
{
    const std::size_t drawn = engine::AdditiveRandom::next15() % shown.size();
    for (std::size_t step = 0; step < shown.size(); ++step) {
        const std::size_t number = (drawn + step) % shown.size();
        if (!shown[number])
            return number;
    }
    shown.assign(shown.size(), false);
    return drawn;
}

} // namespace

void ShellBackdrop::setDirectory()
{
    backdrops().directory = "ShelPcx8";
}

void ShellBackdrop::acquire()
{
    ++backdrops().users;
}

void ShellBackdrop::release()
{
    Backdrops& set = backdrops();
    if (--set.users == 0) {
        set.picture.release();
        set.shown.clear();
    }
}

bool ShellBackdrop::showNew()
{
    Backdrops& set = backdrops();
    if (set.shown.empty())
        set.shown.resize(engine::VolumeSet::count(set.directory + "\\Shell*.pcx"));
    if (set.shown.empty())
        return false;

    const std::size_t number = chooseUnseen(set.shown);
    set.shown[number] = true;
    // load does nothing while a picture is held, so the old one has to go first.
    set.picture.release();
    set.picture.load(fmt::format("{}\\Shell{:02}.pcx", set.directory, number));
    return redraw();
}

bool ShellBackdrop::redraw()
{
    const PcxPicture& picture = backdrops().picture;
    picture.draw({});
    return picture.isLoaded();
}

} // namespace toolkit
