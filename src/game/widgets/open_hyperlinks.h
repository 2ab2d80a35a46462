#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/text.h"

/// Makes the links of its object's text clickable, and colours the one under the pointer.
class OpenHyperlinks : public Engine::Component, public Engine::IClickHandler {
 public:
  /// The colour of one corner of a character, which is counted from the link's first.
  using LinkColors = std::function<Engine::Color(std::size_t character, std::size_t corner)>;

  bool doesColorChangeOnHover = true;
  Engine::Color hoverColor = Engine::Color::Hex(0x3C78FF);

  /// Raised with the link's id.
  Engine::Event<const std::string&> OnLinkClick;

  bool IsLinkHighlighted() const { return _currentLink.has_value(); }
  /// Gives the colours that the link's characters had before.
  std::vector<Engine::CornerColors> SetLinkToColor(std::size_t linkIndex,
                                                   const LinkColors& colorForLinkAndVert) const;

  void OnClick(const Engine::PointerEvent& event) override;

 private:
  void OnCreated() override { _richText = &Object().Require<Engine::Text>(); }
  void OnLateUpdate() override;
  std::optional<std::size_t> LinkAt(Engine::Vec2 screenPoint) const;

  Engine::Handle<Engine::Text> _richText;
  std::optional<std::size_t> _currentLink;
  /// The text in which `_currentLink` was found.
  std::string _highlightedText;
  std::vector<Engine::CornerColors> _originalColors;
};
