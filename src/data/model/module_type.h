/*
 * Gives `ModuleType` its text ids; the argument only selects the overload.
 */
#pragma once

#include <array>

#include "framework/modules/module_type.h"

namespace Game::Data::Client {

constexpr auto EnumIds(ModuleType) { return std::array{"none", "main", "preview"}; }

}  // namespace Game::Data::Client
