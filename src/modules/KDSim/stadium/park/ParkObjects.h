#pragma once

/// The long-lived objects of the ballpark and its cameras.

namespace ballpark {

class DisplayOptions;
class Lens;
class SkyBackdrop;
class StadiumList;
class StadiumModel;
class TextureFills;
class TopViewMap;

extern DisplayOptions theDisplayOptions;
extern Lens theLens;
extern SkyBackdrop theSkyBackdrop;
extern StadiumList theStadiumList;
extern StadiumModel theStadiumModel;
extern TextureFills theTextureFills;
extern TopViewMap theTopViewMap;

} // namespace ballpark
