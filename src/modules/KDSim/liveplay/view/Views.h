#pragma once

/// Live play as those see it who only look on: the official scorer, and the cameras and the top-view map.

namespace ballpark {

class LiveScene;
class PlayField;

PlayField& scorersView();
const LiveScene& camerasView();

} // namespace ballpark
