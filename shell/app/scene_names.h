/*
 * Gives the scenes' names one shared spelling for loading them.
 */
#pragma once

#include <string_view>

namespace shell {

inline constexpr std::string_view kOpeningScene = "Opening";
inline constexpr std::string_view kMainScene = "Tolvane";

}  // namespace shell
