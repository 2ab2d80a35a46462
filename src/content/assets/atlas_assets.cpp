/*
 * Tells whether atlases and icon sets are usable and fetches icons from them. Readiness is pulled:
 * asking for it queries SpriteAtlasesService and brings the stored flags up to date. GetIcon
 * answers at once if the atlas is there and otherwise waits on the shared AtlasProvider. A set's
 * sizes are parsed from its path as it is read, and are matched to sprites by rank of area.
 */
#include "content/assets/atlas_assets.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "content/assets/loading/providers.h"
#include "content/assets/loading/sprite_atlases_service.h"
#include "framework/services/service_locator.h"

namespace Game::Data::Assets {
namespace {

using Core::Service::AtlasProvider;

/// In the order of `IconSet::Size`.
constexpr std::array<std::string_view, 4> SIZE_WORDS{"small", "medium", "large", "extra_large"};
constexpr std::string_view LIST_END = "}/";

bool SortBySize(const std::shared_ptr<Engine::Sprite>& a,
                const std::shared_ptr<Engine::Sprite>& b) {
  const auto area = [](const Engine::Texture& texture) {
    return texture.Width() * texture.Height();
  };
  return area(*a->GetTexture()) < area(*b->GetTexture());
}

}  // namespace

bool AtlasAsset::Ready() {
  UpdateReadyValue();
  return Asset::Ready();
}

void AtlasAsset::SetReady(bool ready) {
  Asset::SetReady(ready);
  Required(_bundle, "An atlas's bundle").SetReady(ready);
}

std::shared_ptr<Engine::Atlas> AtlasAsset::Atlas() {
  return Ready() ? AtlasProvider::Instance().GetAtlas(_atlasName.value_or("")) : nullptr;
}

void AtlasAsset::UpdateReadyValue() {
  const std::string name = _atlasName.value_or("");
  const bool loaded =
      Core::RequireService<Core::Service::SpriteAtlasesService>().AtlasIsLoaded(name);
  // Asset::Ready is named in full because the plain virtual call would lead back into this method
  // without end.
  if (loaded == Asset::Ready()) return;
  SetReady(loaded);
  auto& provider = AtlasProvider::Instance();
  if (loaded && !provider.GetAtlas(name)) provider.RegisterAtlas(*this);
}

bool IconSet::Ready() {
  // Goes to the base setter, as the set's own SetReady throws.
  Asset::SetReady(RequiredAtlas().Ready());
  return Asset::Ready();
}

void IconSet::SetReady(bool /*ready*/) {
  throw Core::Serial::NotImplementedError("Setting an icon set's readiness is not supported.");
}

bool IconSet::GetIcon(Size size, IconHandler callback,
                      Core::Util::Progress::ProgressInspector* progressInspector) {
  if (!HasSize(size)) return false;
  // Being ready says only that the bundle is there: the provider may have yet to take the atlas.
  if (Ready() && _atlas->Atlas()) {
    ExtractIcon(size, callback);
    return true;
  }

  auto& provider = AtlasProvider::Instance();
  provider.RegisterAtlas(*_atlas);
  // The lambda holds a bare `this`, so the icon set must still exist when the provider calls back.
  provider.WhenReady([this, size, callback = std::move(callback)] { ExtractIcon(size, callback); });
  // While a load is running no second one is started, and the inspector goes unused.
  if (!provider.IsLoading()) provider.Load(progressInspector);
  return true;
}

AtlasAsset& IconSet::RequiredAtlas() const { return Required(_atlas, "An icon set's atlas"); }

void IconSet::ExtractIcon(Size size, const IconHandler& callback) const {
  Engine::Sprites sprites;
  if (const auto atlas = RequiredAtlas().Atlas()) {
    sprites = atlas->FindAll(_pathPostfix.value_or(""), SIZE_WORDS.size());
  }
  std::ranges::stable_sort(sprites, SortBySize);
  // The map is ordered by size, whatever the order in the path. With small and large listed, large
  // has rank 1 and gets the second smallest sprite; an atlas with one sprite gives null for it.
  const auto rank = static_cast<std::size_t>(std::distance(_sizes.begin(), _sizes.find(size)));
  callback(rank < sprites.size() ? sprites[rank] : nullptr);
}

void IconSet::Read(ISerialReadInput& input) {
  Generated::Read(input);
  if (_path) ParsePath(*_path);
}

void IconSet::ParsePath(std::string_view path) {
  if (!path.starts_with('{')) return;
  path.remove_prefix(1);
  // Neither the list nor what follows it may be empty.
  const std::size_t listLength = path.find(LIST_END, 1);
  // For "{small,large}/coin" the list is 11 characters long and the postfix starts at 13, after
  // the "}/". A rejected path leaves the sizes as they were.
  if (listLength == std::string_view::npos || listLength + LIST_END.size() == path.size()) return;

  for (const auto word : std::views::split(path.substr(0, listLength), ',')) {
    const auto* known = std::ranges::find(SIZE_WORDS, std::string_view(word.begin(), word.end()));
    // A word must match exactly: in "small, large" the space makes the second one unknown, and it
    // is skipped. The stored view points into SIZE_WORDS, so it does not depend on the path's
    // lifetime.
    if (known != SIZE_WORDS.end()) _sizes[static_cast<Size>(known - SIZE_WORDS.begin())] = *known;
  }
  _pathPostfix = path.substr(listLength + LIST_END.size());
}

}  // namespace Game::Data::Assets
