/*
 * Keeps a one-to-one mapping between objects and ids, and a queue of the objects still to be
 * written. Giving an object an id also queues it, and writing drains the queue, so an object first
 * met as a link inside another gets its own root later. A transaction remembers the lengths of the
 * queue and of the undo steps, and cuts both back to them unless committed, which relies on
 * nothing being written while it is open.
 */
#include "data/serial/document.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

#include "data/serial/serial_input.h"
#include "data/serial/serial_output.h"

namespace Game::Core::Serial::Basic {

DefaultDocument::Transaction::Transaction(DefaultDocument& document)
    : _document(document),
      _waitingBefore(document._objectsToWrite.size()),
      _undoStepsBefore(document._undoSteps.size()) {}

DefaultDocument::Transaction::~Transaction() {
  if (_committed) return;
  for (auto& steps = _document._undoSteps; steps.size() > _undoStepsBefore; steps.pop_back()) {
    steps.back()();
  }
  for (auto& waiting = _document._objectsToWrite; waiting.size() > _waitingBefore;
       waiting.pop_back()) {
    // The ids were given in the order of the queue, so this one is the last that was kept.
    _document._objectById.Erase(*_document._idByObject.Find(waiting.back()));
    _document._idByObject.Erase(waiting.back());
    // Goes last: both tables hold views of this text, so their entries must be gone before it is.
    _document._ids.pop_back();
  }
}

void DefaultDocument::Transaction::Commit() {
  _document._undoSteps.resize(_undoStepsBefore);
  _committed = true;
}

void DefaultDocument::Read(ISerialReadInput& input) { input.ReadDocumentRoot(*this); }

void DefaultDocument::Write(ISerialWriteOutput& output) {
  // Writing one object can give ids to others, which join the queue.
  while (!_objectsToWrite.empty()) {
    ISerialize* object = _objectsToWrite.front();
    _objectsToWrite.pop_front();
    // Makes the first `GetObjectLink` call for this object answer nothing, so that it is written
    // in full. A later call, from a reference back to itself, gets its id.
    _currentObject = object;
    output.WriteRootObject(std::string(*_idByObject.Find(object)), *object);
  }
}

Value DefaultDocument::GetObjectById(const std::string& id) {
  ISerialize* const* found = _objectById.Find(id);
  return found ? Value(*found) : Value();
}

std::optional<std::string> DefaultDocument::GetObjectLink(ISerialize& object) {
  if (&object == _currentObject) {
    _currentObject = nullptr;
    return std::nullopt;
  }
  return AddObject(object);
}

std::string DefaultDocument::AddObject(ISerialize& object) {
  if (const std::string_view* id = _idByObject.Find(&object)) return std::string(*id);
  std::string id = CreateLinkId();
  AddObjectById(id, &object);
  return id;
}

void DefaultDocument::AddObjectById(std::string_view id, ISerialize* object) {
  if (!object) throw std::invalid_argument(fmt::format("id:{}; obj:", id));
  if (ISerialize* const* known = _objectById.Find(id)) {
    if (*known != object) {
      throw DataError(
          fmt::format("object {}with id {}already mapped", Value(*known).ToString(), id));
    }
    // The same pair again is no error, and returning here keeps the object from being queued
    // twice.
    return;
  }
  if (const std::string_view* otherId = _idByObject.Find(object)) {
    throw DataError(
        fmt::format("object {}mapped with other id {}", Value(object).ToString(), *otherId));
  }
  // Every check is done by now, so a refused pair changes nothing. The tables must be given the
  // kept text, since the caller's `id` may not outlive the call.
  const std::string_view kept = _ids.emplace_back(id);
  _objectById.TryEmplace(kept, object);
  _idByObject.TryEmplace(object, kept);
  _objectsToWrite.push_back(object);
}

std::string DefaultDocument::CreateLinkId() { return fmt::format("obj{}", ++_linkId); }

ISerialize& DefaultDocument::Adopt(std::unique_ptr<ISerialize> object) {
  return *_objects.emplace_back(std::move(object));
}

// Closes the gaps in place. With a `count` of 2 and five objects, of which the third and fifth are
// picked, the fourth moves to the third place and the last two slots are erased. `count` must not
// exceed `AdoptedCount()`.
std::vector<std::unique_ptr<ISerialize>> DefaultDocument::Release(
    std::size_t count, const std::function<bool(const ISerialize&)>& pick) {
  std::vector<std::unique_ptr<ISerialize>> released;
  auto kept = _objects.begin() + static_cast<std::ptrdiff_t>(count);
  for (auto object = kept; object != _objects.end(); ++object) {
    if (!HasId(**object) && pick(**object)) {
      released.push_back(std::move(*object));
    } else if (kept++ != object) {
      *std::prev(kept) = std::move(*object);
    }
  }
  _objects.erase(kept, _objects.end());
  return released;
}

void DefaultDocument::OnRollback(std::function<void()> undo) {
  _undoSteps.push_back(std::move(undo));
}

}  // namespace Game::Core::Serial::Basic
