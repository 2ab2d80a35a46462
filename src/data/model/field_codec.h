/*
 * Supplies the functions that read and write a field once its C++ type has been erased from the
 * pointer to it. Erase and Restore are a pair: a codec restores the pointer with the member type
 * it was made for, and must be stored beside a member of just that type. The codec for plain
 * members replaces the value, the one for vectors appends, and the one for ordered maps sets entry
 * by entry. If an item fails to convert, those put before it stay.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "data/model/data_object.h"
#include "framework/util/ordered_map.h"

namespace Game::Data {

using Core::Util::OrderedMap;

namespace Detail {

using Core::Serial::ValueTraits;

/// A member pointer may be stored as any other member pointer type, if it is cast back before use.
template <class Member, class Owner>
AnyMember Erase(Member Owner::* member) {
  // The step to a DataObject member comes first, so the stored pointer can be applied to a
  // DataObject reference without naming the owner. The object must still really be of the owning
  // class.
  return reinterpret_cast<AnyMember>(static_cast<Member DataObject::*>(member));
}

template <class Member>
Member DataObject::* Restore(AnyMember member) {
  return reinterpret_cast<Member DataObject::*>(member);
}

template <class Member>
DataObject& Locate(DataObject& object, AnyMember member) {
  // The result refers to the member inside the object, not to a copy, so it lasts only as long as
  // the object.
  return object.*Restore<Member>(member);
}

/// `FromValue`, with objects cast by their class's chain of bases where it tells.
template <class Member>
Member Unwrap(const Value& value) {
  if constexpr (std::is_pointer_v<Member>) {
    using Core::Serial::CastByType;
    // A null, or an object that this cast does not recognise, goes on to FromValue, which decides
    // the outcome.
    if (auto* object = CastByType<std::remove_pointer_t<Member>>(value.Object())) return object;
  }
  return FromValue<Member>(value);
}

template <class Member>
struct Codec {
  static Value Get(const DataObject& object, AnyMember member) {
    return ToValue(object.*Restore<Member>(member));
  }
  static void Put(DataObject& object, AnyMember member, const Value& value) {
    object.*Restore<Member>(member) = Unwrap<Member>(value);
  }
  static constexpr FieldCodec CODEC{FieldCodec::Shape::Single, &ValueTraits<Member>::Declared,
                                    nullptr, &Get, &Put};
};

template <class Item>
struct Codec<std::vector<Item>> {
  static Value Get(const DataObject& object, AnyMember member) {
    Value::List items;
    for (const Item& item : object.*Restore<std::vector<Item>>(member)) {
      items.push_back(ToValue(item));
    }
    return items;
  }
  static void Put(DataObject& object, AnyMember member, const Value& value) {
    const Value::List& items = *value.If<Value::List>();
    auto& list = object.*Restore<std::vector<Item>>(member);
    // Most lists are read once, so they are made their full size at once.
    if (list.empty()) list.reserve(items.size());
    // With 1 and 2 in the list, putting 3 and 4 gives 1, 2, 3, 4.
    for (const Value& item : items) list.push_back(Unwrap<Item>(item));
  }
  static constexpr FieldCodec CODEC{FieldCodec::Shape::List, &ValueTraits<Item>::Declared, nullptr,
                                    &Get, &Put};
};

template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
  static Value Get(const DataObject& object, AnyMember member) {
    Value::Map entries;
    for (const auto& [key, mapped] : object.*Restore<OrderedMap<Key, Mapped>>(member)) {
      entries.push_back({ToValue(key), ToValue(mapped)});
    }
    return entries;
  }
  static void Put(DataObject& object, AnyMember member, const Value& value) {
    auto& map = object.*Restore<OrderedMap<Key, Mapped>>(member);
    for (const Value::Entry& entry : *value.If<Value::Map>()) {
      map.Set(FromValue<Key>(entry.key), Unwrap<Mapped>(entry.value));
    }
  }
  static constexpr FieldCodec CODEC{FieldCodec::Shape::Map, &ValueTraits<Mapped>::Declared,
                                    &ValueTraits<Key>::Declared, &Get, &Put};
};

}  // namespace Detail
}  // namespace Game::Data
