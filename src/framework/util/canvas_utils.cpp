/*
 * Looks up four canvases by tag on each call, and remembers the loading canvas through a handle in
 * a global object, which SetLoadingCanvas fills.
 */
#include "framework/util/canvas_utils.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/scene/scenes.h"

namespace Game::Core::Util::CanvasUtils {
namespace {

using Engine::SceneObject;
using Engine::Scenes;

struct Loading {
  Engine::Handle<SceneObject> canvas;
};

}  // namespace

SceneObject* GetMainCanvas() { return Scenes::Instance().FindWithTag("Canvas"); }

SceneObject* GetDynamicCanvas() { return Scenes::Instance().FindWithTag("DynamicCanvas"); }

SceneObject* GetPopupCanvas() { return Scenes::Instance().FindWithTag("PopupCanvas"); }

SceneObject* GetM3UiCanvas() { return Scenes::Instance().FindWithTag("M3UICanvas"); }

SceneObject* GetLoadingCanvas() { return Engine::Global<Loading>().canvas.Get(); }

void SetLoadingCanvas(SceneObject& canvas) {
  // The check goes through the handle, so a new canvas is accepted once the handle gives null
  // again, not only the first time.
  if (GetLoadingCanvas()) throw std::logic_error("Loading canvas already exist!");
  Engine::Global<Loading>().canvas = &canvas;
}

}  // namespace Game::Core::Util::CanvasUtils
