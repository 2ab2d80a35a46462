#include "rules/items/items.h"

#include "rules/timers/timer.h"

namespace Game::Data::Item {

void ExpiringItem::Describe(Fields<ExpiringItem>& fields) {
  fields.Key("timer", &ExpiringItem::_timer);
}

void ExpiringItem::Read(ISerialReadInput& input) {
  Generated::Read(input);
  Timer().LinkItem(*this);
}

}  // namespace Game::Data::Item
