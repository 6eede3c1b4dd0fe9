#pragma once

/// The camera settings that the game comes with: content/parks/cameras.toml as "lens.cfg".

namespace content {

class Build;

void writeCameraPresets(Build& build);

} // namespace content
