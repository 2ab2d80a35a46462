// Whatever the text, a localisation table laid over the texts that are known is either refused
// with an error that names the table, and then nothing of it is taken, or merged with them, so that
// no term loses its text. What is known then is written as a table that reads back to the same,
// as the game saves a server's table and reads it at the next start.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/locale/localization.h"

namespace {

/// The build's texts, over which a server's table is laid.
constexpr std::string_view SHIPPED =
    "Key,English,German\nplay,Play,Spielen\nlevel,Level {LEVEL},\n";
/// The language of the player's system.
constexpr std::string_view WANTED = "German";

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::Localization known;
  known.Import(SHIPPED);
  const std::string before = known.Export();
  try {
    known.Import({reinterpret_cast<const char*>(data), size}, WANTED);
  } catch (const std::runtime_error& error) {
    Check(std::string_view(error.what()).starts_with("The localisation table "));
    Check(known.Export() == before);
    return 0;
  }
  Check(known.Translate("play").has_value());

  const std::string saved = known.Export();
  Engine::Localization next;
  next.Import(saved, WANTED);
  Check(next.Export() == saved);
  return 0;
}
