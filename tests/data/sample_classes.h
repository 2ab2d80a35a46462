/*
 * Defines a small set of data classes and registers them for the tests. `Describe` ties the names
 * used in data to members, and the reader, the writer and access by name all work from those
 * names. `UseSampleClasses` hands the classes to the game data setup, and deriving a fixture from
 * `SampleTest` makes that happen before the fixture's own members are built.
 */
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/model/static_object.h"
#include "data/user/base_user.h"
#include "engine/core/global.h"
#include "support/game_data.h"

/// A small vocabulary with one of everything that a data class can be or hold.
namespace Game::Data::Sample {

using Text = std::optional<std::string>;

enum class Size { SMALL, EXTRA_LARGE };
// The ids stand in the order of the enumerators, so a new size needs its id at the same position.
// The argument only selects the overload.
constexpr auto EnumIds(Size) { return std::array{"small", "extra_large"}; }

/// The names of the parts whose `ReadPost` has run and has not been undone, in order.
inline std::vector<std::string>& Finished() { return Engine::Global<std::vector<std::string>>(); }

// An interface without a class id: a JSON object under a `prize` key has to name its class, or
// reading fails.
class IPrize {
 public:
  virtual ~IPrize() = default;
};

/// Held inline. One named "broken" fails its post-read check.
class Part : public Generated<Part>, public IPrize {
 public:
  static constexpr std::string_view CLASS_ID = "part";
  static void Describe(Fields<Part>& fields) {
    fields.Key("name", &Part::name).Key("inner", &Part::inner);
  }

  void ReadPost() override {
    // The throw comes before the name is recorded, so a broken part leaves no entry to undo.
    if (name == "broken") throw DataError("broken part");
    Finished().push_back(name.value_or(""));
  }
  // Removes the latest entry whichever part is asked, so undoing has to run in the reverse order
  // of `ReadPost`.
  void UndoReadPost() override { Finished().pop_back(); }

  Text name;
  Part* inner = nullptr;
};

class Formula : public Generated<Formula> {
 public:
  static constexpr std::string_view CLASS_ID = "formula";
};

/// What a text under a `Formula` key becomes.
class ShortFormula : public Formula {
 public:
  explicit ShortFormula(std::string formula) : text(std::move(formula)) {}

  // The pointer leads into this object and is valid only while it lives. With it the writer can
  // give the formula back as the plain text it was read from.
  const std::string* ProxyText() const override { return &text; }
  void ReadPost() override { resolved = true; }

  std::string text;
  bool resolved = false;
};

class Toy : public Generated<Toy, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "toy";
  // `Key` is for values held in the toy itself, `Param` for handles whose values belong to a user,
  // and `Locale` for texts from the localization table.
  static void Describe(Fields<Toy>& fields) {
    fields.Key("label", &Toy::label)
        .Key("cost", &Toy::cost)
        .Key("weight", &Toy::weight)
        .Key("shiny", &Toy::shiny)
        .Key("size", &Toy::size)
        .Key("twin", &Toy::twin)
        .Key("part", &Toy::part)
        .Key("prize", &Toy::prize)
        .Key("formula", &Toy::formula)
        .Param("count", &Toy::count)
        .Param("seen", &Toy::seen)
        .Param("note", &Toy::note)
        .Param("favourite", &Toy::favourite)
        .Locale("title", &Toy::title);
  }
  using Generated::Generated;

  Text label;
  // Being different from zero, this default shows whether a key was absent or read as 0.
  int cost = 7;
  float weight = 0;
  bool shiny = true;
  Size size = Size::SMALL;
  Toy* twin = nullptr;
  Part* part = nullptr;
  IPrize* prize = nullptr;
  Formula* formula = nullptr;
  ParamInt count;
  ParamBool seen;
  ParamString note;
  ParamObject favourite;
  LocaleString title;
};

// Adds no members, so it serves to test inherited keys and the use of a derived class where a
// `Toy` is expected.
class Ball : public Generated<Ball, Toy> {
 public:
  static constexpr std::string_view CLASS_ID = "ball";
  using Generated::Generated;
};

class Box : public Generated<Box, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "box";
  static void Describe(Fields<Box>& fields) {
    // A box read from JSON must have this key; leaving it out is an error.
    fields.Key("toys", &Box::toys)
        .Key("parts", &Box::parts)
        .Key("numbers", &Box::numbers)
        .Key("by_size", &Box::bySize)
        .Key("extras", &Box::extras);
  }
  using Generated::Generated;

  std::vector<Toy*> toys;
  std::vector<Part*> parts;
  std::vector<int> numbers;
  OrderedMap<Size, Part*> bySize;
  OrderedMap<std::string, Value> extras;
};

/// A library class outside the `StaticObject` family.
class Clock : public Generated<Clock, WithId<DataObject>> {
 public:
  static constexpr std::string_view CLASS_ID = "clock";
  // `StaticObject` isn't among its bases, so the class describes its id itself.
  static void Describe(Fields<Clock>& fields) { fields.Key("id", &Clock::_id); }
  using Generated::Generated;
};

class Player : public Generated<Player, BaseUser> {
 public:
  static constexpr std::string_view CLASS_ID = "player";
};

inline GameDataManifest& UseSampleClasses() {
  ClassList classes;
  AddDataClasses(classes);
  classes.Add<Size, Part, Formula, Toy, Ball, Box, Clock, Player>();
  // `ShortFormula` is registered only as the text form of `Formula`, not as a class that data can
  // name.
  classes.AddTextForm<Formula, ShortFormula>();
  return Testing::InitGameData(classes);
}

class SampleTest : public testing::Test {
 protected:
  GameDataManifest& _manifest = UseSampleClasses();
};

}  // namespace Game::Data::Sample
