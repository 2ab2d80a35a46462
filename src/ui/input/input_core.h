#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Veldra::Core::Controllers::InputController {

/// The base of the input controllers: it takes a table of readings once a frame, before any
/// component is updated, and keeps the input block.
class InputCore : public Engine::Component {
 public:
  static constexpr int DEFAULT_POINTER = -1;

  /// Takes effect with the next frame's readings, as does lifting it.
  void BlockInput() { _forceBlockInput = true; }
  void UnblockInput() { _forceBlockInput = false; }
  bool IsInputBlocked() const { return _forceBlockInput; }

  virtual std::span<const int> GetPointerIds() = 0;
  /// Whether the pointer is over something that takes touches.
  virtual bool IsUIInteraction(int pointerId = DEFAULT_POINTER) const;
  /// Whether input is to be ignored because it is over a widget.
  bool HandleUIInteraction() const { return BLOCK_OVER_UI && IsUIInteraction(); }

 protected:
  static constexpr std::size_t CACHE_QUEUE_SIZE = 10;
  static constexpr bool BLOCK_OVER_UI = false;

  /// One reading: how it is taken, where it is kept, and the event that it raises while true.
  class CachedMethod {
   public:
    template <class T, class Method>
    CachedMethod(T& property, Method method)
        : _take([&property, method] { property = method(); }) {}

    template <class Method>
    CachedMethod(bool& property, Method method, const Engine::Event<>& eventHandler)
        : _take([&property, method, &eventHandler] {
            property = method();
            if (property) eventHandler();
          }) {}

    void Take() const { _take(); }

   private:
    std::function<void()> _take;
  };

  /// Readings are taken in order, so each may build on those before it.
  using CachedMethodsQueue = std::array<std::vector<CachedMethod>, CACHE_QUEUE_SIZE>;

  void OnCreated() override;
  void OnLateUpdate() override { _blockInputLate = _forceBlockInput; }

  float _screenHeight = 1;
  bool _blockInput = false;      ///< The block as this frame began.
  bool _blockInputLate = false;  ///< The block as the previous frame ended.

 private:
  virtual CachedMethodsQueue GetCachedMethodsInfo() = 0;
  void SetScreenBounds();
  void CacheInput();

  CachedMethodsQueue _cachedMethodsQueue;
  bool _forceBlockInput = false;
};

}  // namespace Veldra::Core::Controllers::InputController
