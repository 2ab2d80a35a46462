/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it when the
 * object ends.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "veldra-XXXXXX";
  // mkdtemp fills in the X's in place, so `name` holds the real path afterwards.
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TempFolder::~TempFolder() {
  // Takes the error, as a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
