/*
 * Creates or finds the object behind each raw value, has it read, and runs the post-read steps.
 * `ReadDocument` clears the state of the last read and opens the transaction in which a format's
 * own read runs. `DeserializeObject` enters a key, lets `Define` pick the object and has the
 * context read it, which records it for `ReadPost`. `_place` follows the descent, so that a
 * failure is logged with its path.
 */
#include "data/serial/deserializer.h"

#include <fmt/core.h>

#include <utility>

#include "data/serial/type_util.h"
#include "engine/core/log.h"

namespace Game::Core::Serial::Basic {

using Util::TypeUtil;

namespace {

/// How many objects ahead the passes over all of them ask for the next ones.
constexpr std::size_t PREFETCH_AHEAD = 8;

/// The pass that runs on this thread. A post-read step may read another document, whose pass is
/// then the current one until it ends.
PostReadPass*& CurrentPass() {
  thread_local PostReadPass* current = nullptr;
  return current;
}

}  // namespace

PostReadPass* PostReadPass::Current() { return CurrentPass(); }

Value AbstractDeserializer::DeserializeObject(ISerialReadContext& context) {
  Enter(context.GetKey());
  Value value = Define(context);
  if (ISerialize* object = value.Object()) {
    // Does nothing for a link, so an object that was found rather than made is not read a second
    // time.
    context.ReadRaw(*object);
  } else if (value.IsNone() && context.HasRaw()) {
    value = context.GetRaw();
  }
  // `Define` returns nothing for a simple type, so the raw scalar was taken just above and is
  // converted here.
  if (const Type* type = context.GetDefinition().type; TypeUtil::IsSimpleType(type)) {
    value = value.ConvertTo(*type);
  }
  Leave();
  return value;
}

AbstractDeserializer::RootObject AbstractDeserializer::DefineRoot(
    std::unique_ptr<ISerialReadContext> context, DefaultDocument& document) {
  const Place* const top = _place;
  Enter(context->GetKey());
  ISerialize* object = Define(*context).Object();
  document.AddObjectById(KeyOf(*_place), object);
  // Steps back without `Leave`, which would drop this unrecorded place although `ReadRootObjects`
  // still needs it.
  return {.context = std::move(context), .read = {object, std::exchange(_place, top)}};
}

void AbstractDeserializer::ReadRootObjects(const std::vector<RootObject>& roots) {
  const Place* const top = _place;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    // Made a whole pass ago, the objects and their contexts are no longer in the cache.
    if (i + PREFETCH_AHEAD < roots.size()) {
      __builtin_prefetch(roots[i + PREFETCH_AHEAD].read.object);
      __builtin_prefetch(roots[i + PREFETCH_AHEAD].context.get());
    }
    _place = roots[i].read.place;
    roots[i].context->ReadRaw(*roots[i].read.object);
  }
  _place = top;
}

void AbstractDeserializer::ObjectReaded(ISerialize& object) {
  _readedOjects.push_back({&object, _place});
}

void AbstractDeserializer::Enter(std::string_view key) {
  const int depth = _place ? _place->depth + 1 : 0;
  if (depth > MAX_DEPTH) throw FormatError("the document is nested too deeply");
  // The deque keeps earlier places at fixed addresses, as `parent` and `_readedOjects` point at
  // them. The key is held as an offset because `_placeKeys` may move as it grows.
  _place = &_places.emplace_back(
      Place{_place, _placeKeys.size(), static_cast<std::uint32_t>(key.size()), depth});
  _placeKeys += key;
}

void AbstractDeserializer::Leave() {
  const Place* left = std::exchange(_place, _place->parent);
  // Only the way to a recorded object is needed again, should its post-read step fail.
  const bool isRecorded = !_readedOjects.empty() && _readedOjects.back().place == left;
  // A place that is no longer the last may be the parent of a kept one, so it stays. If "b" inside
  // "a" was recorded, leaving "a" removes neither.
  if (left == &_places.back() && !isRecorded) {
    _placeKeys.resize(left->keyStart);
    _places.pop_back();
  }
}

Value AbstractDeserializer::ReadDocument(const Definition& definition,
                                         const std::function<Value()>& read) {
  if (auto* document = dynamic_cast<DefaultDocument*>(definition.instance.Object())) {
    SetDocument(*document);
  }
  _readedOjects.clear();
  _places.clear();
  _placeKeys.clear();
  _place = nullptr;
  try {
    // Ends uncommitted if `read` throws, before the handler below logs the failure.
    DefaultDocument::Transaction transaction(Document());
    Value value = read();
    transaction.Commit();
    return value;
  } catch (const std::exception& error) {
    // `_place` still points at the value that failed, since an exception skips the `Leave` calls.
    Engine::Log::Error("Cannot read {}: {}", DescribePlace(), error.what());
    throw;
  }
}

TransientValue AbstractDeserializer::ReadTransient(const std::function<Value()>& read,
                                                   const IDeserializer::Pick& transient) {
  DefaultDocument& document = Document();
  const std::size_t kept = document.AdoptedCount();
  try {
    Value value = read();
    return {.value = std::move(value), .objects = document.Release(kept, transient)};
  } catch (...) {
    // What a failed read made is out of reach of any link, and nothing older points at it.
    document.Release(kept, transient);
    throw;
  }
}

void AbstractDeserializer::ReadPost() {
  PostReadPass pass;
  // `pass` lives in this stack frame, so both ways out must put `outer` back.
  PostReadPass* const outer = std::exchange(CurrentPass(), &pass);
  // Declared outside the `try` so that the handler knows how many steps finished. A failure at
  // index 2 undoes 1, then 0, but not 2 itself.
  std::size_t done = 0;
  try {
    for (; done < _readedOjects.size(); ++done) {
      // The objects lie far apart and were read long ago: ask for those a few steps ahead while
      // this one works.
      if (done + PREFETCH_AHEAD < _readedOjects.size()) {
        __builtin_prefetch(_readedOjects[done + PREFETCH_AHEAD].object);
      }
      _place = _readedOjects[done].place;
      _readedOjects[done].object->ReadPost();
    }
  } catch (...) {
    CurrentPass() = outer;
    while (done > 0) _readedOjects[--done].object->UndoReadPost();
    throw;
  }
  CurrentPass() = outer;
}

Value AbstractDeserializer::Define(const ISerialReadContext& context) {
  const Definition& definition = context.GetDefinition();
  const Type* type = definition.type;
  if (TypeUtil::IsSimpleType(type)) return {};
  // A given instance is used as it is, without the link lookup or type check below.
  if (!definition.instance.IsNone()) return definition.instance;
  const std::string_view link = context.GetLinkId();
  Value value = link.empty() ? ReviveObject(context, SpecifyDefinition(context))
                             : GetObjectByLink(std::string(link), type);
  if (type && !value.IsNone() && !value.IsInstanceOf(*type)) {
    throw TypeError("object does not match expected type!");
  }
  return value;
}

const Definition& AbstractDeserializer::SpecifyDefinition(const ISerialReadContext& context) const {
  const Definition& given = context.GetDefinition();
  if (given.delegate || !context.HasRaw()) return given;
  const std::optional<std::string_view> classId = context.GetClassIdentifier();
  // A class id in the raw value takes precedence over the required type; `Define` still checks the
  // result against that type.
  const TypeDefinitionRegistry* registry = classId && !classId->empty()
                                               ? _manifest->GetRegistry(*classId)
                                               : _manifest->GetRegistry(given.type);
  // A type without a registry is no error and keeps the given definition, but a class id that
  // leads to none is.
  if (!registry && classId) {
    throw DataError(fmt::format("definition with classId {} does not exist!", *classId));
  }
  return registry ? registry->ClassDefinition : given;
}

Value AbstractDeserializer::ReviveObject(const ISerialReadContext& context,
                                         const Definition& definition) {
  // A chosen definition may itself hold a chooser, so this repeats until one does not.
  if (definition.delegate) return ReviveObject(context, definition.delegate(context));
  if (!definition.type || !context.HasRaw()) return definition.instance;
  if (definition.type->create == nullptr) throw DataError("Type has no defined constructor!");
  return &Document().Adopt(definition.type->create());
}

Value AbstractDeserializer::GetObjectByLink(const std::string& link, const Type* type) {
  IDataStorage* storage = _manifest->GetStorage(type);
  // A type with a storage of its own is looked up only there, with no fallback to the document.
  Value value = storage ? storage->GetObjectById(link) : Document().GetObjectById(link);
  if (value.IsNone()) throw DataError("Invalid link " + link);
  return value;
}

std::string_view AbstractDeserializer::KeyOf(const Place& place) const {
  return std::string_view(_placeKeys).substr(place.keyStart, place.keySize);
}

std::string AbstractDeserializer::DescribePlace() const {
  std::string path;
  // Stops before the topmost place, so a failure there reads as "the document". For "b" inside "a"
  // the path grows from "b" to "/b" to "a/b".
  for (const Place* place = _place; place != nullptr && place->parent != nullptr;
       place = place->parent) {
    if (!path.empty()) path.insert(0, 1, '/');
    path.insert(0, KeyOf(*place));
  }
  return path.empty() ? "the document" : fmt::format("\"{}\"", path);
}

void AbstractReadContext::ReadRaw(ISerialize& object) {
  if (HasRaw() && GetLinkId().empty()) {
    object.Read(*this);
    _deserializer.ObjectReaded(object);
  }
}

}  // namespace Game::Core::Serial::Basic
