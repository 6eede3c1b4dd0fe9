#pragma once

/// The shells' small helpers for files.

#include <string>
#include <string_view>

namespace toolkit {

/// The folder and the extension may be empty. An extension takes the place of all from the name's first point on.
std::string MakePath(std::string_view folder, std::string_view name, std::string_view extension = {});

} // namespace toolkit
