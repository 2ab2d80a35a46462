#include "app/classes/class_list.h"

namespace Game::Data {

void AddContentClasses(ClassList& /*classes*/) {}

}  // namespace Game::Data
