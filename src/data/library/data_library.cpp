#include "data/library/data_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace Game::Core::Service::Library {

using Serial::ISerialize;

ISerialize* DataLibraryBase::GetData(const std::string& id, bool create) {
  if (const auto found = _library.find(id); found != _library.end()) return found->second;
  return create ? CreateData(id) : nullptr;
}

void DataLibraryBase::SetData(const std::string& id, ISerialize& data) {
  if (_library.insert_or_assign(id, &data).second) _idList.push_back(id);
}

void DataLibraryBase::RemoveData(const std::string& id) {
  if (_library.erase(id) != 0) {
    // A failed read frees its ids latest first, so this finds each at once.
    _idList.erase(std::next(std::find(_idList.rbegin(), _idList.rend(), id)).base());
  }
}

ISerialize* DataLibraryBase::CreateData(const std::string& id) {
  if (_dataType.createWithId == nullptr) throw Serial::DataError("Can't find constructor!");
  std::unique_ptr<ISerialize> data = _dataType.createWithId(id);
  SetData(id, *data);
  return _created.emplace_back(std::move(data)).get();
}

void DataLibraryNode::SetData(const std::string& id, ISerialize& data) {
  if (const ISerialize* known = GetData(id); known != nullptr && known != &data) {
    throw Serial::DataError(fmt::format("Reference with id {} not equals!", id));
  }
  // From the top down, so that a clash further up leaves every library as it was.
  if (_parentNode) _parentNode->SetData(id, data);
  DataLibraryBase::SetData(id, data);
}

void DataLibraryNode::RemoveData(const std::string& id) {
  if (_parentNode && HasData(id)) _parentNode->RemoveData(id);
  DataLibraryBase::RemoveData(id);
}

ISerialize* DataLibraryNode::CreateData(const std::string& id) {
  return _parentNode != nullptr && _parentNode->HasData(id) ? nullptr
                                                            : DataLibraryBase::CreateData(id);
}

}  // namespace Game::Core::Service::Library
