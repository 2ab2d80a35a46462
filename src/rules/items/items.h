#pragma once

#include "data/model/static_object.h"
#include "rules/items/good.h"

namespace Game::Data::Timer {
class Timer;
}

namespace Game::Data::Item {

/// Something of which each player has a number.
class Item : public Generated<Item, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "item";
  static void Describe(Fields<Item>& fields) {
    fields.Param("count", &Item::_count)
        .Locale("name", &Item::_name)
        .Locale("description", &Item::_description);
  }
  using Generated::Generated;

  const ParamInt& Count() const { return _count; }
  const LocaleString& Name() const { return _name; }
  const LocaleString& Description() const { return _description; }

 private:
  ParamInt _count;
  LocaleString _name;
  LocaleString _description;
};

/// An item that means something only on the device.
class ClientItem : public Generated<ClientItem, Item> {
 public:
  static constexpr std::string_view CLASS_ID = "client_item";
  using Generated::Generated;
};

/// An item each of which stands for one period of a timer. Only operations change its count.
class ExpiringItem : public Generated<ExpiringItem, Item>, public Price::IGood {
 public:
  static constexpr std::string_view CLASS_ID = "expiring_item";
  static void Describe(Fields<ExpiringItem>& fields);
  using Generated::Generated;

  Data::Timer::Timer& Timer() const { return Required(_timer, "timer"); }

  void FillForm(Price::IGoodForm& form) override { form.FillExpiringItem(*this); }
  void Read(ISerialReadInput& input) override;

 private:
  Data::Timer::Timer* _timer = nullptr;
};

/// An item that also keeps a moment for each player.
class TimestampItem : public Generated<TimestampItem, Item>, public Price::IGood {
 public:
  static constexpr std::string_view CLASS_ID = "timestamp_item";
  static void Describe(Fields<TimestampItem>& fields) {
    fields.Param("time", &TimestampItem::_time);
  }
  using Generated::Generated;

  /// In Unix seconds.
  const ParamInt& Time() const { return _time; }

  void FillForm(Price::IGoodForm& /*form*/) override {}

 private:
  ParamInt _time;
};

/// Counts how often each player has seen an advertisement.
class Ad : public Generated<Ad, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "ad";
  static void Describe(Fields<Ad>& fields) { fields.Param("views", &Ad::_views); }
  using Generated::Generated;

  const ParamInt& Views() const { return _views; }

 private:
  ParamInt _views;
};

/// One boolean for each player.
class Flag : public Generated<Flag, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "flag";
  static void Describe(Fields<Flag>& fields) { fields.Param("value", &Flag::_value); }
  using Generated::Generated;

  const ParamBool& Value() const { return _value; }

 private:
  ParamBool _value;
};

/// Marks that a one-off change has been made to a player's state.
class Migration : public Generated<Migration, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "migration";
  static void Describe(Fields<Migration>& fields) { fields.Param("done", &Migration::_done); }
  using Generated::Generated;

  const ParamBool& Done() const { return _done; }

 private:
  ParamBool _done;
};

}  // namespace Game::Data::Item
