#pragma once

/// The launcher's movies.

namespace content {

struct Cast;

void buildMovies(const Cast& cast);

} // namespace content
