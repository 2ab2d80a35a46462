/*
 * Ties a pack's document keys to its fields, and completes its availability condition once they
 * are read.
 */
#include "content/economy/pack.h"

namespace Game::Data::Price {

void Pack::Describe(Fields<Pack>& fields) {
  fields.Key("reward", &Pack::_reward)
      .Key("price", &Pack::_price)
      .Key("real_price", &Pack::_realPrice)
      .Key("available", &Pack::_available)
      .Key("special", &Pack::_special)
      .Key("icon", &Pack::_icon)
      .Key("show_reward_condition", &Pack::_showRewardCondition)
      .Key("show_popup_on_top", &Pack::_showPopupOnTop)
      .Key("buy_action", &Pack::_buyAction)
      .Param("take_request_count", &Pack::_takeRequestCount)
      .Param("purchased_count", &Pack::_purchasedCount)
      .Locale("title", &Pack::_title)
      .Locale("reward_caption", &Pack::_rewardCaption)
      .Locale("reward_text", &Pack::_rewardText)
      .Locale("description", &Pack::_description);
}

void Pack::FillPriceForm(IPriceForm& form) const {
  // A pack without a price leaves the form as it was.
  if (_price) _price->FillForm(form);
}

void Pack::Read(ISerialReadInput& input) {
  Generated::Read(input);
  // The base read must come first: until it fills `_available`, that field points at `_always`,
  // which would be added instead.
  AvailableInternal.Add(Required(_available, "available"));
}

}  // namespace Game::Data::Price
