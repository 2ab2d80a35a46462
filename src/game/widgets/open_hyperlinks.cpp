/*
 * Tracks which link the pointer is over and recolours it, and turns clicks on links into events.
 * Each late update compares the link under the pointer with the remembered one; on a change it
 * first puts back the saved colours, then saves and replaces those of the new link. The saved
 * colours fit only the text they were taken from, so that text is remembered too.
 */
#include "game/widgets/open_hyperlinks.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

std::vector<Engine::CornerColors> OpenHyperlinks::SetLinkToColor(
    std::size_t linkIndex, const LinkColors& colorForLinkAndVert) const {
  const auto& link = _richText->Links().at(linkIndex);
  std::vector<Engine::CornerColors> before;
  for (std::size_t character = 0; character < link.length; ++character) {
    // This is a copy of the stored element, so the changes below leave the returned colours as
    // they were.
    auto colors = before.emplace_back(_richText->CharacterColors(link.firstCharacter + character));
    for (std::size_t corner = 0; corner < colors.size(); ++corner) {
      colors[corner] = colorForLinkAndVert(character, corner);
    }
    _richText->SetCharacterColors(link.firstCharacter + character, colors);
  }
  return before;
}

void OpenHyperlinks::OnClick(const Engine::PointerEvent& event) {
  const auto index = LinkAt(event.position);
  if (!index) return;
  const Engine::TextLink link = _richText->Links()[*index];  // A handler may change the text.
  Engine::Log::Debug("id: {0}, text: {1}", link.id, link.text);
  OnLinkClick(link.id);
}

void OpenHyperlinks::OnLateUpdate() {
  // A new text has other links, and none of the old colours.
  if (_currentLink && _richText->GetText() != _highlightedText) _currentLink.reset();

  const auto hovered = LinkAt(Engine::Input::PointerPosition());
  // Also leaves here when neither is set, so colours are touched only when the hovered link
  // changes.
  if (hovered == _currentLink) return;

  // Nothing was saved if hover colouring was off when the link was entered, so there is nothing to
  // put back.
  if (_currentLink && !_originalColors.empty()) {
    SetLinkToColor(*_currentLink, [this](std::size_t character, std::size_t corner) {
      return _originalColors[character][corner];
    });
  }
  _originalColors.clear();
  _currentLink = hovered;
  _highlightedText = _richText->GetText();
  if (hovered && doesColorChangeOnHover) {
    _originalColors = SetLinkToColor(*hovered, [this](auto, auto) { return hoverColor; });
  }
}

// Points outside the object's rectangle are rejected before the text is asked.
std::optional<std::size_t> OpenHyperlinks::LinkAt(Engine::Vec2 screenPoint) const {
  if (!Object().WorldPlacement().Contains(screenPoint)) return std::nullopt;
  return _richText->LinkAt(screenPoint);
}
