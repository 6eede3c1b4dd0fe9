/*
 * Ties listeners to models so that either may be destroyed first, and takes down the library's
 * models in ModId order.
 */
#include "modules/quickplay/models/ModBase.h"

namespace clubhouse {

ModListener::ModListener(ModBase& model) : model_(&model)
{
    model.addListener(*this);
}

ModListener::~ModListener()
{
    if (model_)
        model_->removeListener(*this);
}

void ModBase::notify() const
{
    for (ModListener* listener : listeners_)
        listener->onNotify();
}

ModLibr::~ModLibr()
{
    // An array destroys its elements from last to first, which would take the settings before the
    // models that still store into them.
    for (std::unique_ptr<ModBase>& slot : slots_)
        slot.reset();
}

} // namespace clubhouse
