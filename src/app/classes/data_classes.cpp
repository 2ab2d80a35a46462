/*
 * Adds the data layer's classes to the shared list: static objects, parameters by value type, the
 * base user and the module type.
 */
#include "app/classes/class_list.h"
#include "data/model/static_object.h"
#include "data/user/base_user.h"
#include "framework/modules/module_type.h"

namespace Game::Data {

void AddDataClasses(ClassList& classes) {
  classes.Add<Client::ModuleType>();
  classes.Add<StaticObject, LocaleString>();
  classes.Add<Param, ParamBool, ParamInt, ParamString, ParamFloat, ParamObject>();
  classes.Add<BaseUser>();
}

}  // namespace Game::Data
