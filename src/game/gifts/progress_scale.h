#pragma once

#include "engine/widgets/image.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::UI {

/// A bar: its object's image, filled from the left.
class ProgressScale : public QuillonUI::Core::BaseUIObject {
 public:
  /// Clamped to 0 to 1.
  void SetScale(float scale) const { Object().Require<Engine::Image>().SetFillAmount(scale); }
};

}  // namespace Veldra::UI
