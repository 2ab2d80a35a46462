#pragma once

namespace Engine {
class SceneObject;
}

/// Finds the application's canvases. Each getter gives null where there is none.
namespace Game::Core::Util::CanvasUtils {

// These find an active object by its tag.
Engine::SceneObject* GetMainCanvas();
Engine::SceneObject* GetDynamicCanvas();
Engine::SceneObject* GetPopupCanvas();
Engine::SceneObject* GetM3UiCanvas();

/// The canvas that is hidden when a module has become active.
Engine::SceneObject* GetLoadingCanvas();
/// An exception while the previous one still exists.
void SetLoadingCanvas(Engine::SceneObject& canvas);

}  // namespace Game::Core::Util::CanvasUtils
