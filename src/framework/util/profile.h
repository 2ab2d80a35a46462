#pragma once

#include <string_view>

/// Marks round a stretch of code that is worth timing. No build measures them: they have no effect.
namespace Game::Core::Util::Profile {

inline void Start(std::string_view /*name*/) {}
inline void End(std::string_view /*name*/) {}
inline void FromStart(std::string_view /*name*/) {}

}  // namespace Game::Core::Util::Profile
