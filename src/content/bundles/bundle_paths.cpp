/*
 * Builds paths and addresses from a given beginning and a part that is checked first. Parts with
 * control characters or a ".." component are refused, an address must also have its host settled
 * by the base, and a hash must be purely alphanumeric. The checks work on text alone and never
 * consult the disk.
 */
#include "content/bundles/bundle_paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/codec/percent_encoding.h"

namespace Game::Core::Service {
namespace {

constexpr std::size_t HASH_PREFIX_LENGTH = 2;
constexpr std::string_view SCHEME_END = "://";

/// Whatever some file system or server takes for the end of a path's component.
constexpr std::string_view SEPARATORS = "/\\?#;";

// Looks at whole components: "a/../b" and "a;..", which split at the separators, are refused,
// while "a..b" passes. So does an empty path.
bool StaysBelow(std::string_view path) {
  if (std::ranges::any_of(path, [](unsigned char letter) { return std::iscntrl(letter) != 0; })) {
    return false;
  }
  for (std::size_t start = 0; start < path.size();) {
    // With no separator left, `find_first_of` gives `npos`, and the minimum makes the last
    // component end with the path.
    const std::size_t end = std::min(path.find_first_of(SEPARATORS, start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

/// Whether `base` names the host in full, so that `path` cannot add to it.
bool KeepsHost(std::string_view base, std::string_view path) {
  const std::size_t schemeEnd = base.find(SCHEME_END);
  if (schemeEnd == std::string_view::npos) return false;
  const std::string_view afterScheme = base.substr(schemeEnd + SCHEME_END.size());
  if (afterScheme.empty()) return false;
  return afterScheme.find('/') != std::string_view::npos || path.starts_with('/');
}

}  // namespace

std::string PathInside(std::string_view folder, std::string_view path) {
  if (!StaysBelow(path)) {
    throw std::invalid_argument(fmt::format("The path \"{}\" would leave its bundle.", path));
  }
  return fmt::format("{}/{}", folder, path);
}

std::string AddressBelow(std::string_view base, std::string_view path) {
  // Decoded for the check only, so that "%2e%2e" counts as ".."; the address keeps the path as it
  // was written.
  if (!KeepsHost(base, path) || !StaysBelow(Engine::PercentDecode(path))) {
    throw std::invalid_argument(fmt::format("The path \"{}\" would leave \"{}\".", path, base));
  }
  return fmt::format("{}{}", base, path);
}

std::string FolderForHash(std::string_view parent, std::string_view hash) {
  const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) != 0; };
  if (hash.size() < HASH_PREFIX_LENGTH || !std::ranges::all_of(hash, isPlain)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not the hash of a bundle.", hash));
  }
  // The hash "ab12cd34" below "downloaded" gives "downloaded/ab/ab12cd34".
  return fmt::format("{}/{}/{}", parent, hash.substr(0, HASH_PREFIX_LENGTH), hash);
}

}  // namespace Game::Core::Service
