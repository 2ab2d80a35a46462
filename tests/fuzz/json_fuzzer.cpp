/*
 * Hands the fuzzer's bytes, taken as text of the given size, to a read-and-rewrite round with the
 * JSON classes.
 */
#include <cstddef>
#include <cstdint>

#include "data/serial/json/json_deserializer.h"
#include "data/serial/json/json_serializer.h"
#include "document_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Game::Core::Serial::Json;
  Fuzzing::ReadAndRewrite<JSONDeserializer, JSONSerializer>(
      {reinterpret_cast<const char*>(data), size});
  return 0;
}
