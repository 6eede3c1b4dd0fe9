/*
 * Keeps a bounded stack of borrowed pointers, sorted by depth and emptied as it is drawn.
 */
#include "modules/KDSim/stadium/figures/Actor.h"

#include "engine/Utility/Reporter.h"

namespace ballpark {

void ActorList::push(Actor* actor)
{
    if (count_ == Capacity) {
        AssertionFailed("Too many actors");
        return;
    }
    actors_[count_++] = actor;
}

Actor* ActorList::pop()
{
    return count_ > 0 ? actors_[--count_] : nullptr;
}

void ActorList::sortByDepth()
{
    // Shell sort gaps; the last must be 1, or the order would not be complete.
    constexpr int Gaps[] = {9, 5, 3, 2, 1};
    for (const int gap : Gaps) {
        for (int i = gap; i < count_; ++i) {
            Actor* const taken = actors_[i];
            int slot = i;
            // Equal depths shift too: of just two tied actors, the first pushed is drawn first.
            for (; slot >= gap && actors_[slot - gap]->depth() >= taken->depth(); slot -= gap)
                actors_[slot] = actors_[slot - gap];
            actors_[slot] = taken;
        }
    }
}

void ActorList::drawAll()
{
    while (Actor* const actor = pop())
        actor->draw();
}

} // namespace ballpark
