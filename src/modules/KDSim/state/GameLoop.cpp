/*
 * Runs a phase one frame at a time until it switches itself off or the game ends; a step that ends
 * the game is not painted.
 */
#include "modules/KDSim/state/GameLoop.h"

#include "modules/KDSim/state/Game.h"

namespace ballpark {

void GameLoop::run()
{
    isRunning_ = true;
    switchOn();
    while (isOn()) {
        step();
        if (!theGame.isOver())
            paint();
        if (theGame.isPaused())
            theGame.statusMessage(StatusMessage::Paused);
        theGame.idle();
        if (theGame.isOver() && isOn())
            switchOff();
    }
    isRunning_ = false;
}

} // namespace ballpark
