#include "app/classes/class_list.h"

namespace Game::Data {

void AddServicesClasses(ClassList& /*classes*/) {}

}  // namespace Game::Data
