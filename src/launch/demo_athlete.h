#pragma once

namespace launch::demoAthlete {

/// The one athlete whom the prototype's leaderboard and result show.
inline constexpr const char* firstName = "Sam";
inline constexpr const char* fullName = "Sam Ortiz";
inline constexpr const char* homeTown = "Boulder, CO";

} // namespace launch::demoAthlete
