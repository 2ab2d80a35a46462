// Writes a progressive JPEG with many scans: `progressive_jpeg SIDE SCANS FILE`. The image fuzzer
// starts from a small one, and a large one shows how long such a file keeps a decoder busy.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "support/hostile_images.h"

namespace {

bool ReadNumber(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number > 0;
}

}  // namespace

int main(int count, char** arguments) {
  int side = 0;
  int scans = 0;
  if (count != 4 || !ReadNumber(arguments[1], side) || !ReadNumber(arguments[2], scans)) {
    std::fputs("usage: progressive_jpeg SIDE SCANS FILE\n", stderr);
    return 2;
  }
  std::ofstream file(arguments[3], std::ios::binary);
  file << Testing::ProgressiveJpeg(side, scans);
  file.close();
  if (!file) {
    std::perror(arguments[3]);
    return 1;
  }
  return 0;
}
