#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace Game::Core {

/// A unit of work that may finish later, with one of its two events. Each event is raised at most
/// once. Whoever executes a command keeps it until then; dropping it sooner abandons its work.
class ICommand : public virtual Engine::Tracked {
 public:
  ICommand() = default;
  ICommand(const ICommand&) = delete;
  ICommand& operator=(const ICommand&) = delete;
  virtual ~ICommand() = default;

  Engine::Event<ICommand&> OnCompletedEvent;
  Engine::Event<ICommand&, const std::string&> OnErrorEvent;

  /// Whether a runner moves on as soon as `Execute` returns, without waiting for completion.
  virtual bool Async() const = 0;

  /// The result, or null while there is none. One that is not a `T` is a `std::bad_cast`.
  template <class T>
  std::shared_ptr<T> GetData() const {
    return Data().has_value() ? std::any_cast<std::shared_ptr<T>>(Data()) : nullptr;
  }

  virtual void Execute() = 0;

 protected:
  virtual const std::any& Data() const = 0;
};

/// A command that is made of others.
class IMacroCommand : public virtual ICommand {
 public:
  static constexpr int AT_END = -1;

  /// `atIndex` counts the sub-commands that have not been started.
  virtual void Add(std::shared_ptr<ICommand> cmd, int atIndex) = 0;
  void Add(std::shared_ptr<ICommand> cmd) { Add(std::move(cmd), AT_END); }
};

/// The base of the commands. A listener may let go of the command as it hears the outcome, so a
/// subclass reports that last, or holds `KeepAlive()` meanwhile.
class AbstractCommand : public virtual ICommand,
                        public std::enable_shared_from_this<AbstractCommand> {
 public:
  bool Async() const override { return _async; }
  void SetAsync(bool async) { _async = async; }

 protected:
  /// Finishes successfully. An override calls `DispatchComplete` last.
  virtual void Complete() { DispatchComplete(); }
  void DispatchComplete();
  void DispatchError(const std::string& error);

  const std::any& Data() const override { return _data; }
  template <class T>
  void SetData(std::shared_ptr<T> data) {
    _data = std::move(data);
  }

  /// Null for a command that is not shared.
  std::shared_ptr<AbstractCommand> KeepAlive() { return weak_from_this().lock(); }

 private:
  bool _async = false;
  std::any _data;
};

}  // namespace Game::Core
