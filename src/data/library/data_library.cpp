/*
 * Files objects by id in a map. A list beside it keeps the ids in order of arrival. In a node,
 * filing and removal also run up the chain of parents, so a base class's library knows the objects
 * of its derived classes.
 */
#include "data/library/data_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace Game::Core::Service::Library {

using Serial::ISerialize;

ISerialize* DataLibraryBase::GetData(const std::string& id, bool create) {
  if (ISerialize* const* found = _library.Find(id)) return *found;
  return create ? CreateData(id) : nullptr;
}

void DataLibraryBase::SetData(const std::string& id, ISerialize& data) {
  const auto [filed, isNew] = _library.TryEmplace(id, &data);
  if (isNew) {
    _idList.push_back(id);
  } else {
    *filed = &data;
  }
}

void DataLibraryBase::RemoveData(const std::string& id) {
  if (_library.Erase(id)) {
    // A failed read frees its ids latest first, so this finds each at once.
    _idList.erase(std::next(std::find(_idList.rbegin(), _idList.rend(), id)).base());
  }
}

ISerialize* DataLibraryBase::CreateData(const std::string& id) {
  if (_dataType.createWithId == nullptr) throw Serial::DataError("Can't find constructor!");
  std::unique_ptr<ISerialize> data = _dataType.createWithId(id);
  // The call is virtual, so a node's new object is filed with its parents too.
  SetData(id, *data);
  return _created.emplace_back(std::move(data)).get();
}

bool DataLibraryBase::FileNew(const std::string& id, ISerialize& data) {
  const auto [filed, isNew] = _library.TryEmplace(id, &data);
  if (!isNew && *filed != &data) {
    throw Serial::DataError(fmt::format("Reference with id {} not equals!", id));
  }
  if (isNew) _idList.push_back(id);
  return isNew;
}

void DataLibraryNode::SetData(const std::string& id, ISerialize& data) {
  const bool isNew = FileNew(id, data);
  if (!_parentNode) return;
  try {
    _parentNode->SetData(id, data);
  } catch (...) {
    // A clash further up leaves every library as it was.
    if (isNew) DataLibraryBase::RemoveData(id);
    throw;
  }
}

void DataLibraryNode::RemoveData(const std::string& id) {
  // Without the check, removing an id that only a sibling class has would take it out of the
  // parent.
  if (_parentNode && HasData(id)) _parentNode->RemoveData(id);
  DataLibraryBase::RemoveData(id);
}

// With B and C under one parent, an id filed through B is in the parent too, so C makes nothing
// for it and gives null.
ISerialize* DataLibraryNode::CreateData(const std::string& id) {
  return _parentNode != nullptr && _parentNode->HasData(id) ? nullptr
                                                            : DataLibraryBase::CreateData(id);
}

}  // namespace Game::Core::Service::Library
