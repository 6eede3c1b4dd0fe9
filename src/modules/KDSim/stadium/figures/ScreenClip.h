#pragma once

/// The virtual screen's clip rectangle, as a box.

#include "engine/Graphics/VmGraph.h"
#include "engine/Math/ShortRect.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

inline ShortRect pageBox()
{
    return {0, 0, VmGraph::width - 1, VmGraph::height - 1};
}

inline ShortRect screenClip()
{
    return {VmGraph::clipLeft, VmGraph::clipTop, VmGraph::clipRight, VmGraph::clipBottom};
}

/// Confines drawing to a box for as long as it lives.
class ClipScope {
public:
    explicit ClipScope(ShortRect box)
    {
        box.clip(pageBox());
        use(box, true);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() { use(before_, wasOn_); }

private:
    static void use(ShortRect box, bool on)
    {
        VmGraph::clipOn = on;
        VmGraph::clipLeft = box.left;
        VmGraph::clipTop = box.top;
        VmGraph::clipRight = box.right;
        VmGraph::clipBottom = box.bottom;
    }

    ShortRect before_ = screenClip();
    bool wasOn_ = VmGraph::clipOn;
};

} // namespace ballpark
