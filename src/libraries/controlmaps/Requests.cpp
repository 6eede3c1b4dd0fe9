/*
 * Passes substitution, position and reset requests from their senders to the handlers that the
 * game has set. Substitutions and positions each have a queue that holds requests until a handler
 * is set, while a reset goes straight through. The functions without the Ex ending send as local,
 * which brings in the echo handler. The custom message functions just report that there is no
 * transport.
 */
#include "libraries/controlmaps/Pilot.h"

#include <utility>

namespace pilot {

namespace {

class RequestQueue {
public:
    void setHandler(RequestHandler handler)
    {
        handler_ = handler;
        if (!handler)
            return;
        // handler_ is already set and the list emptied before the first call, so a request sent
        // from inside the handler goes straight to it and does not disturb the loop.
        for (const auto& [a, b, c] : std::exchange(waiting_, {}))
            handler(a, b, c);
    }

    void setEcho(RequestHandler echo) { echo_ = echo; }

    bool send(int a, int b, int c, bool local)
    {
        // A local request that the echo refuses gives false and never reaches the handler; one
        // that is not local skips the echo.
        if (handler_)
            return (!local || !echo_ || echo_(a, b, c)) && handler_(a, b, c);
        // With 32 requests waiting, the next is refused with false.
        if (waiting_.size() == MaxWaiting)
            return false;
        waiting_.push_back({a, b, c});
        return true;
    }

private:
    static constexpr std::size_t MaxWaiting = 32;

    RequestHandler handler_ = nullptr;
    RequestHandler echo_ = nullptr;
    std::vector<std::array<int, 3>> waiting_;
};

constexpr int NoTransport = -1;

RequestQueue theSubstitutions;
RequestQueue thePositions;
ResetHandler theResetHandler = nullptr;
ResetHandler theResetEcho = nullptr;

} // namespace

void ControlSubSet(RequestHandler handler)
{
    theSubstitutions.setHandler(handler);
}

void ControlSubEchoSet(RequestHandler echo)
{
    theSubstitutions.setEcho(echo);
}

bool ControlSubPlayerEx(int a, int b, int c, bool local)
{
    return theSubstitutions.send(a, b, c, local);
}

bool ControlSubPlayer(int a, int b, int c)
{
    return ControlSubPlayerEx(a, b, c, true);
}

void ControlPosDefSet(RequestHandler handler)
{
    thePositions.setHandler(handler);
}

void ControlPosDefEchoSet(RequestHandler echo)
{
    thePositions.setEcho(echo);
}

bool ControlPositionDefenseEx(int a, int b, int c, bool local)
{
    return thePositions.send(a, b, c, local);
}

bool ControlPositionDefense(int a, int b, int c)
{
    return ControlPositionDefenseEx(a, b, c, true);
}

void ControlSimResetSet(ResetHandler handler)
{
    theResetHandler = handler;
}

void ControlSimResetEchoSet(ResetHandler echo)
{
    theResetEcho = echo;
}

void ControlSimResetEx(bool local)
{
    if (!theResetHandler)
        return;
    // The echo runs first but cannot cancel a reset, as it returns nothing.
    if (local && theResetEcho)
        theResetEcho();
    theResetHandler();
}

void ControlSimReset()
{
    ControlSimResetEx(true);
}

int ControlCustomMessageSend(int, int)
{
    return NoTransport;
}

int ControlCustomMessagePending(int)
{
    return NoTransport;
}

int ControlCustomMessageReceive(int, int, int)
{
    return NoTransport;
}

} // namespace pilot
