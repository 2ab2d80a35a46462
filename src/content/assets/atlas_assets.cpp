#include "content/assets/atlas_assets.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Game::Data::Assets {
namespace {

/// In the order of `IconSet::Size`.
constexpr std::array<std::string_view, 4> SIZE_WORDS{"small", "medium", "large", "extra_large"};
constexpr std::string_view LIST_END = "}/";

}  // namespace

void IconSet::Read(ISerialReadInput& input) {
  Generated::Read(input);
  if (_path) ParsePath(*_path);
}

void IconSet::ParsePath(std::string_view path) {
  if (!path.starts_with('{')) return;
  path.remove_prefix(1);
  // Neither the list nor what follows it may be empty.
  const std::size_t listLength = path.find(LIST_END, 1);
  if (listLength == std::string_view::npos || listLength + LIST_END.size() == path.size()) return;

  for (const auto word : std::views::split(path.substr(0, listLength), ',')) {
    const auto* known = std::ranges::find(SIZE_WORDS, std::string_view(word.begin(), word.end()));
    if (known != SIZE_WORDS.end()) _sizes[static_cast<Size>(known - SIZE_WORDS.begin())] = *known;
  }
  _pathPostfix = path.substr(listLength + LIST_END.size());
}

}  // namespace Game::Data::Assets
