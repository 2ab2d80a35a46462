#pragma once

#include <string>
#include <vector>

namespace Testing {

struct ZipItem {
  /// Taken as it stands, however unwise. A folder's ends with "/".
  std::string name;
  std::string bytes;
  /// Makes it a symbolic link, to where its bytes say.
  bool link = false;
};

/// The bytes of a zip archive of these items, of which there must be at least one.
std::string MakeZip(const std::vector<ZipItem>& items);

}  // namespace Testing
