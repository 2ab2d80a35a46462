#include "engine/core/handle.h"

#include <stdexcept>

namespace Engine {

// Dereferencing a null or expired `Handle` ends here, as a `std::logic_error`.
void ThrowEmptyHandle() { throw std::logic_error("The object is missing or has been destroyed."); }

}  // namespace Engine
