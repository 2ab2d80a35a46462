#include "app/classes/class_list.h"

namespace Game::Data {

void AddRulesClasses(ClassList& /*classes*/) {}

}  // namespace Game::Data
