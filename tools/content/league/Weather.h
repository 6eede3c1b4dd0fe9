#pragma once

namespace content {

class Build;

/// weather.dat, from league/cities.toml.
void buildWeather(Build& build);

} // namespace content
