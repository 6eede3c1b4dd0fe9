#pragma once

/// The long-lived objects of the game's sound.

namespace ballpark {

class CrowdCueQueue;
class CrowdSound;
class GameSound;
class Hecklers;

extern GameSound theGameSound;
extern CrowdSound theCrowdSound;
extern CrowdCueQueue theCrowdCueQueue;
extern Hecklers theHecklers;

} // namespace ballpark
