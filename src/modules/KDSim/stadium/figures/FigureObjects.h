#pragma once

/// The long-lived objects from which the figures are drawn.

namespace engine {
class TickCounter;
}

namespace ballpark {

class Backdrop;
class BatterNumbers;
class DBMFile;
class DMPFile;
class SpriteRemaps;
struct FigureImages;

/// The clock of live play, on which the figures time their holds.
extern engine::TickCounter theLiveTicks;
extern DMPFile theMotionPaths;
extern FigureImages theFigureImages;
extern SpriteRemaps theRemaps;
extern Backdrop theBackdrop;
/// "bpidbm.dat", which SpriteAnim::loadImages reads.
extern DBMFile theBroadcastSprites;
extern BatterNumbers theBatterNumbers;

} // namespace ballpark
