#pragma once

#include "engine/widgets/image.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::UI {

/// Gives a panel a blurred snapshot of what lies behind it, each time it is about to show. Only the
/// image holds the snapshot, so each replaces the last.
class UiBlur : public Engine::Component {
 public:
  Engine::Handle<QuillonUI::Core::BaseUIObject> baseUiObject;
  Engine::Handle<Engine::Image> blurImage;

  /// Takes the snapshot at the end of the frame; the image is invisible until then.
  void CreateBlur(Engine::Image& image);

 private:
  void OnCreated() override;
  Engine::Task<> TakeSnapshot(Engine::Handle<Engine::Image> image);
};

}  // namespace Veldra::UI

/// Shows a blurred capture of the screen in its object's image, when asked to.
class Blur : public Engine::Component {
 public:
  void Process() const;
};
