#pragma once

#include <string>
#include <string_view>

namespace Game::Core::Service {

// Paths and hashes come from downloaded data. These join them to a trusted beginning, as plain
// text, and throw `std::invalid_argument` for one that would lead anywhere else.

/// `folder`, "/" and `path`.
std::string PathInside(std::string_view folder, std::string_view path);

/// `base` followed at once by `path`, on the same host and no higher up.
std::string AddressBelow(std::string_view base, std::string_view path);

/// `parent`, the hash's first two characters and the hash, with "/" between them.
std::string FolderForHash(std::string_view parent, std::string_view hash);

}  // namespace Game::Core::Service
