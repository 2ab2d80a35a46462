#pragma once

#include "data/model/class_list.h"

namespace Game::Data {

/// Every data class and enumeration that the game's documents may name.
ClassList GeneratedBasicClasses();

// Each layer's share is listed in a file of its own.
void AddDataClasses(ClassList& classes);
void AddRulesClasses(ClassList& classes);
void AddContentClasses(ClassList& classes);
void AddServicesClasses(ClassList& classes);

}  // namespace Game::Data
