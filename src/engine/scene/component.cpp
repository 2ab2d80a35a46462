/*
 * Takes a component through its life: created once, enabled and disabled as its state changes,
 * then retired. Its object and the scenes drive these steps, and flags make a repeated call
 * harmless.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncEnabled();
}

bool Component::ActiveAndEnabled() const {
  return _enabled && !_retired && _object && _object->ActiveInScene();
}

void Component::Destroy() { Scenes::Instance()._doomedComponents.emplace_back(this); }

Routine Component::StartRoutine(Task<> task) {
  if (!_routines) _routines = std::make_unique<Routines>(Description());
  return _routines->Start(std::move(task));
}

void Component::StopRoutines() {
  if (_routines) _routines->StopAll();
}

void Component::Report(const std::exception& error) const {
  Log::Error("{}: {}", Description(), error.what());
}

std::string Component::Description() const {
  return fmt::format("{} on \"{}\"", TypeName(typeid(*this)), _object->Name());
}

void Component::CreateIfActive() {
  if (_created || _retired || !_object->ActiveInScene()) return;
  // Set before the hook runs, so that a hook that throws or changes the tree is not run a second
  // time.
  _created = true;
  Call(&Component::OnCreated);
}

void Component::SyncEnabled() {
  if (!_created || _running == ActiveAndEnabled()) return;
  _running = !_running;
  Call(_running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Retire() {
  // With the flag set `ActiveAndEnabled` is false, so the sync below sends `OnDisabled` to a
  // running component, ahead of `OnDestroyed`.
  if (std::exchange(_retired, true)) return;
  SyncEnabled();
  if (_created) Call(&Component::OnDestroyed);
  StopRoutines();
}

}  // namespace Engine
