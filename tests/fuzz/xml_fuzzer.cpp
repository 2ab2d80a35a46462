/*
 * Puts arbitrary bytes, taken as text of the given size, through a read-and-rewrite round with the
 * XML classes.
 */
#include <cstddef>
#include <cstdint>

#include "data/serial/xml/xml_deserializer.h"
#include "data/serial/xml/xml_serializer.h"
#include "document_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Game::Core::Serial::Xml;
  Fuzzing::ReadAndRewrite<XMLDeserializer, XMLSerializer>(
      {reinterpret_cast<const char*>(data), size});
  return 0;
}
