/*
 * Instantiates the handler and event kinds that the header declares extern.
 */
#include "engine/core/event.h"

namespace Engine {

template class Handler<>;
template class Handler<bool>;
template class Event<>;
template class Event<bool>;

}  // namespace Engine
