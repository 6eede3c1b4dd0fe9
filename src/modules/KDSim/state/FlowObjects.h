#pragma once

/// The long-lived objects of the game's flow, which every phase reads. They are built when the module is loaded and go
/// when it is unloaded. The game, its recorder and the rain are defined in flow/; the rest lie here, in state/.

namespace ballpark {

class CTapeLibrary;
class Game;
class GameSet;
class GameUpdates;
class Highlights;
class HitRecord;
class Precipitation;
class RealismSettings;
class Vcr;
struct Situation;

extern Game theGame;
extern GameSet theGameSet;
extern RealismSettings theRealism;
extern Situation theSituation;
extern GameUpdates theGameUpdates;
extern HitRecord theHitRecord;
extern Precipitation thePrecipitation;
extern Vcr theVcr;
extern CTapeLibrary theTapeLibrary;
extern Highlights theHighlights;

} // namespace ballpark
