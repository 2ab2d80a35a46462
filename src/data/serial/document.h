#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/serial/data_storage.h"
#include "framework/util/flat_map.h"

namespace Game::Core::Serial::Basic {

/// Values nest no deeper than this, so that no document can exhaust the stack.
inline constexpr int MAX_DEPTH = 256;

/// The objects of one or more documents that are read or written together: it owns those that no
/// library does, and knows which id stands for which. Reading into it reads root objects; writing
/// it writes every object that has an id and has not been written yet.
class DefaultDocument : public ISerialize, public IDataStorage {
 public:
  /// Makes a read all or nothing. Unless it is committed, its end takes back every id given since
  /// it began and runs the undo steps left with `OnRollback`. The objects themselves stay
  /// allocated, out of reach of any link, because an older object may have been pointed at one.
  class Transaction {
   public:
    explicit Transaction(DefaultDocument& document);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    DefaultDocument& _document;
    std::size_t _waitingBefore;
    std::size_t _undoStepsBefore;
    bool _committed = false;
  };

  void Read(ISerialReadInput& input) override;
  void Write(ISerialWriteOutput& output) override;
  Value GetObjectById(const std::string& id) override;

  /// The id to write in place of `object`; empty when it is to be written in full.
  virtual std::optional<std::string> GetObjectLink(ISerialize& object);

  bool HasId(const ISerialize& object) const { return _idByObject.Contains(&object); }
  /// The id of `object`; null if it has none.
  const std::string_view* FindId(const ISerialize& object) const {
    return _idByObject.Find(&object);
  }

  /// The id of `object`, which is given one if it has none.
  std::string AddObject(ISerialize& object);
  void AddObjectById(std::string_view id, ISerialize* object);
  std::string CreateLinkId();

  /// Keeps `object` for as long as the document lives, or until it is released.
  ISerialize& Adopt(std::unique_ptr<ISerialize> object);
  std::size_t AdoptedCount() const { return _objects.size(); }
  /// Hands over the objects adopted after the first `count` that `pick` chooses and that no id
  /// reaches, in the order they were adopted.
  std::vector<std::unique_ptr<ISerialize>> Release(
      std::size_t count, const std::function<bool(const ISerialize&)>& pick);

  /// Leaves a step that runs, latest first, if the read in progress fails. It must not throw.
  void OnRollback(std::function<void()> undo);

 private:
  std::vector<std::unique_ptr<ISerialize>> _objects;
  /// The text of every id in the tables, in the order they were given. The tables look at it where
  /// it stays, so that an id is kept once and their entries move as plain data when they grow.
  std::deque<std::string> _ids;
  Util::FlatMap<std::string_view, ISerialize*> _objectById;
  Util::FlatMap<const ISerialize*, std::string_view> _idByObject;
  std::deque<ISerialize*> _objectsToWrite;
  const ISerialize* _currentObject = nullptr;
  int _linkId = 0;
  std::vector<std::function<void()>> _undoSteps;
};

}  // namespace Game::Core::Serial::Basic
