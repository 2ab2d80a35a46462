/*
 * Defines two kinds of item that are also goods with an icon. Each hands itself to the form's
 * method for its own kind, so a form tells them apart without a cast.
 */
#pragma once

#include "content/assets/asset.h"
#include "rules/items/items.h"

namespace Game::Data::Item {

/// An item that helps in play.
class Booster : public Generated<Booster, Item>, public Price::IGood {
 public:
  static constexpr std::string_view CLASS_ID = "booster";
  static void Describe(Fields<Booster>& fields) { fields.Key("icon", &Booster::_icon); }
  using Generated::Generated;

  Assets::Asset* Icon() const { return _icon; }

  void FillForm(Price::IGoodForm& form) override { form.FillBooster(*this); }

 private:
  // Null until an icon has been read, which users of `Icon` must allow for.
  Assets::Asset* _icon = nullptr;
};

/// An item that prices are stated in.
class Resource : public Generated<Resource, Item>, public Price::IGood {
 public:
  static constexpr std::string_view CLASS_ID = "resource";
  static void Describe(Fields<Resource>& fields) { fields.Key("icon", &Resource::_icon); }
  using Generated::Generated;

  Assets::Asset* Icon() const { return _icon; }

  void FillForm(Price::IGoodForm& form) override { form.FillResource(*this); }

 private:
  Assets::Asset* _icon = nullptr;
};

}  // namespace Game::Data::Item
