/*
 * Has libzip write the items to a file in a temporary folder, and reads that file back before the
 * folder goes.
 */
#include "support/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

#include "engine/files/files.h"
#include "support/temp_folder.h"

namespace Testing {

std::string MakeZip(const std::vector<ZipItem>& items) {
  // The upper 16 bits of the external attributes hold the Unix mode, which marks the entry as a
  // link.
  constexpr zip_uint32_t LINK_ATTRIBUTES = zip_uint32_t{S_IFLNK | ACCESSPERMS} << 16U;
  const TempFolder folder;
  const auto file = folder / "archive.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const auto& item : items) {
    // libzip does not copy the bytes and reads them only in zip_close, so `items` must stay
    // unchanged until then.
    auto* source = zip_source_buffer(archive, item.bytes.data(), item.bytes.size(), 0);
    const auto index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error(zip_strerror(archive));
    if (item.link) {
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, LINK_ATTRIBUTES);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));
  return Engine::ReadFile(file);
}

}  // namespace Testing
