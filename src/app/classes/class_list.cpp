/*
 * Builds the full class list by passing one list through four layers in turn.
 */
#include "app/classes/class_list.h"

namespace Game::Data {

ClassList GeneratedBasicClasses() {
  ClassList classes;
  AddDataClasses(classes);
  AddRulesClasses(classes);
  AddContentClasses(classes);
  AddServicesClasses(classes);
  return classes;
}

}  // namespace Game::Data
