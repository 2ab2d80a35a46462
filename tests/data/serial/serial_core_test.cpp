/*
 * Exercises the parts that the serializers are built from: conversion between simple values, link
 * marks, enum lookup, the table of ids in a document, the type manifest and the libraries of game
 * objects. The earlier tests mostly build these parts as locals. The two LibraryReadTest cases
 * load XML through the registered library service instead and depend on what SampleTest sets up.
 * Several tests also check that a refused or abandoned step leaves the tables as they were before
 * it.
 */
#include <fmt/format.h>

#include "data/library/library_service.h"
#include "data/model/enumeration.h"
#include "data/sample_classes.h"
#include "data/serial/json/json_serializer.h"
#include "data/serial/type_util.h"
#include "framework/modules/module_type.h"
#include "framework/services/service_locator.h"

namespace Game::Data::Sample {
namespace {

namespace Library = Core::Service::Library;
using Core::Serial::ConvertValue;
using Core::Serial::FormatError;
using Core::Util::TypeUtil;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ValueTest, ConvertsBetweenTheSimpleTypes) {
  EXPECT_EQ(ConvertValue<int>(" +7 "), 7);
  EXPECT_EQ(ConvertValue<float>("7"), 7.0F);
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Truncation would give 2 and 3,
  // and rounding halves up 3 and 4, so the pair tells the three apart.
  EXPECT_EQ(ConvertValue<int>(2.5F), 2);
  EXPECT_EQ(ConvertValue<int>(3.5F), 4);
  EXPECT_EQ(ConvertValue<int>(true), 1);
  EXPECT_TRUE(ConvertValue<bool>(-3));
  EXPECT_FALSE(ConvertValue<bool>("fALSE"));
  EXPECT_EQ(ConvertValue<Text>(true), "True");
  EXPECT_EQ(ConvertValue<Text>({}), std::nullopt);
  // The text must carry enough digits to give back the very same float, since the comparison is
  // exact.
  EXPECT_EQ(ConvertValue<float>(ConvertValue<Text>(1.0F / 3)), 1.0F / 3);

  EXPECT_THROW(ConvertValue<bool>("1"), FormatError);
  EXPECT_THROW(ConvertValue<int>("+-1"), FormatError);
  // 3e9 lies above 2147483647, the largest int. A number out of range is refused, neither wrapped
  // nor clamped.
  EXPECT_THROW(ConvertValue<int>(3e9), FormatError);
  EXPECT_THROW(ConvertValue<std::uint32_t>(-1), FormatError);
  // An empty value becomes an absent text above, but an int has no absent state, hence an error,
  // and one of another type.
  EXPECT_THROW(ConvertValue<int>({}), TypeError);
}

TEST(TypeUtilTest, ALinkIsAnIdWithAMark) {
  EXPECT_EQ(TypeUtil::LinkToId(TypeUtil::IdToLink("game")), "game");
  EXPECT_THAT([] { TypeUtil::IdToLink("&game"); },
              ThrowsMessage<DataError>(StrEq("id string is link")));
  EXPECT_THAT([] { TypeUtil::LinkToId("game"); },
              ThrowsMessage<DataError>(StrEq("value isn't a link")));
}

TEST(EnumTest, ValuesAreFoundByIdAndByName) {
  using Client::ModuleType;
  EXPECT_THAT(Enum<ModuleType>::Values(),
              ElementsAre(ModuleType::NONE, ModuleType::MAIN, ModuleType::PREVIEW));
  EXPECT_EQ(Enum<ModuleType>::GetById("main"), ModuleType::MAIN);
  EXPECT_EQ(Enum<Size>::GetByName("EXTRA_LARGE"), Size::EXTRA_LARGE);
  // Id and name are separate keys: Size::SMALL has the id small and the name SMALL, and neither
  // lookup accepts the other's spelling.
  EXPECT_THROW(Enum<Size>::GetById("SMALL"), DataError);
  EXPECT_THROW(Enum<Size>::GetByName("small"), DataError);
}

TEST(DocumentTest, AnObjectHasOneIdAndGetsANewOneWhenItNeedsIt) {
  Core::Serial::Basic::DefaultDocument document;
  Part first;
  Part second;

  EXPECT_EQ(document.AddObject(first), "obj1");
  EXPECT_EQ(document.AddObject(second), "obj2");
  EXPECT_EQ(document.AddObject(first), "obj1");
  EXPECT_THAT([&] { document.AddObjectById("other", &first); },
              ThrowsMessage<DataError>(StrEq("object Partmapped with other id obj1")));
  // The refused call must not leave its id behind, or one object could be reached under two ids.
  EXPECT_TRUE(document.GetObjectById("other").IsNone());
}

TEST(DocumentTest, AnUncommittedReadTakesBackItsIdsAndLeavesTheOlderOnes) {
  Core::Serial::Basic::DefaultDocument document;
  std::array<Part, 100> parts;
  // Long enough to be kept apart from the tables, and enough of them to make the tables grow.
  const auto idOf = [](std::size_t i) {
    return fmt::format("an_id_longer_than_a_short_text_{}", i);
  };
  for (std::size_t i = 0; i < 50; ++i) document.AddObjectById(idOf(i), &parts[i]);
  {
    // Leaving this scope without a commit takes back the ids added since this line, 50 to 99,
    // while 0 to 49 stay.
    const Core::Serial::Basic::DefaultDocument::Transaction transaction(document);
    for (std::size_t i = 50; i < parts.size(); ++i) document.AddObjectById(idOf(i), &parts[i]);
  }

  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(document.GetObjectById(idOf(i)).Object(), i < 50 ? &parts[i] : nullptr) << i;
  }
  // The table works in both directions, so the object has to lose its id just as the id loses its
  // object.
  EXPECT_FALSE(document.HasId(parts[50]));
  EXPECT_EQ(document.AddObject(parts[7]), idOf(7));
  // Nothing was given a generated id before, so an object whose own id was taken back gets the
  // first one.
  EXPECT_EQ(document.AddObject(parts[99]), "obj1");
  document.AddObjectById(idOf(50), &parts[50]);
  EXPECT_EQ(document.GetObjectById(idOf(50)).Object(), &parts[50]);
  EXPECT_EQ(document.GetObjectById("obj1").Object(), &parts[99]);
}

TEST(ManifestTest, ATypeUnderTwoIdsIsWrittenUnderTheLater) {
  Core::Serial::DefaultTypeManifest manifest;
  manifest.DefineType("old", TypeOf<Formula>());
  manifest.DefineType("new", TypeOf<Formula>());
  Core::Serial::Xml::XMLDeserializer reader;
  reader.SetManifest(manifest);
  Core::Serial::Json::JSONSerializer writer;
  writer.SetManifest(manifest);

  // Both ids can be read, but a type is written under one id, and the later definition supplies
  // it.
  EXPECT_EQ(writer.Serialize(reader.Deserialize("<old/>", {})), R"({"_class":"new"})");
}

TEST(ManifestTest, AClassIdIsFoundByAllItsLettersAndTheLatestDefinition) {
  Core::Serial::DefaultTypeManifest manifest;
  manifest.DefineType("sample_formula", TypeOf<Formula>());
  manifest.DefineType("sample_formulas", TypeOf<Part>());
  manifest.DefineType("part", TypeOf<Formula>());
  manifest.DefineType("part", TypeOf<Part>());

  EXPECT_EQ(manifest.GetRegistry("sample_formula")->DataType, &TypeOf<Formula>());
  EXPECT_EQ(manifest.GetRegistry("sample_formulas")->DataType, &TypeOf<Part>());
  EXPECT_EQ(manifest.GetRegistry("sample_formul"), nullptr);
  // The length of 5 takes in the NUL. A comparison that stopped at the terminator would match
  // part.
  EXPECT_EQ(manifest.GetRegistry(std::string_view("part\0", 5)), nullptr);
  EXPECT_EQ(manifest.GetRegistry("part")->DataType, &TypeOf<Part>());
}

TEST(ManifestTest, RefusesASecondStorageAndAClassWithoutAnId) {
  struct Nameless : Generated<Nameless, Part> {};
  Core::Serial::DefaultTypeManifest manifest;
  manifest.DefineEnum("size", TypeOf<Size>());
  ClassList classes;
  classes.Add<Nameless>();

  EXPECT_THAT([&] { manifest.DefineEnum("again", TypeOf<Size>()); },
              ThrowsMessage<DataError>(StrEq("This storage already mapped!")));
  EXPECT_EQ(manifest.GetRegistry("again"), nullptr);
  // Nameless derives from Part but has no id of its own, and the id of its base isn't taken in its
  // place.
  EXPECT_THAT([&] { Testing::InitGameData(classes); },
              ThrowsMessage<DataError>(StrEq("typeName for type Nameless is null")));
}

TEST(LibraryTest, AnObjectIsFoundThroughEveryBaseOfItsClass) {
  Library::LibraryNodeService service;
  auto& balls = service.GetLibrary(TypeOf<Ball>());
  auto& all = service.GetLibrary(TypeOf<StaticObject>());

  // The true asks for the object to be made if the id is unknown; the same call further down
  // returns this object again.
  auto* ball = balls.GetData("b", true);
  service.GetLibrary(TypeOf<Box>()).GetData("a", true);

  EXPECT_EQ(balls.GetData("b", true), ball);
  EXPECT_EQ(all.GetData("b", true), ball);
  EXPECT_EQ(balls.GetData("a"), nullptr);
  EXPECT_EQ(Core::Serial::Basic::LibraryDataStorage(all).GetObjectById("b"), ball);
  EXPECT_TRUE(Core::Serial::Basic::LibraryDataStorage(all).GetObjectById("c").IsNone());
  // The ids come in the order they were filed, b before a, not sorted.
  EXPECT_THAT(all.IdList(), ElementsAre("b", "a"));
}

TEST(LibraryTest, FlatLibrariesKnowOnlyTheirOwnClass) {
  Library::LibraryServiceBase service;
  service.GetLibrary(TypeOf<Ball>()).GetData("b", true);

  // A ball is also a toy, but this service files it under its exact class and not under the bases.
  EXPECT_FALSE(service.GetLibrary(TypeOf<Toy>()).HasData("b"));
  EXPECT_THAT([&] { service.GetLibrary(TypeOf<Part>()).GetData("p", true); },
              ThrowsMessage<DataError>(StrEq("Can't find constructor!")));
}

class LibraryReadTest : public SampleTest {};

TEST_F(LibraryReadTest, AFailedReadTakesBackEveryIdItFiledAndNoOther) {
  Testing::LoadGameData(R"(<toy id="old"/>)");

  // All five objects are made before p fails in its post-read, so their ids are already filed by
  // then. The toy old is named again here, but it belongs to the earlier load and must outlive the
  // rollback.
  EXPECT_EQ(Testing::LoadError(R"(<ball id="b"/><box id="x"/><toy id="old"/><toy id="t"/>
                                  <part id="p" name="broken"/>)"),
            "broken part");

  auto& libraries = Core::RequireService<Library::ILibraryService>();
  EXPECT_THAT(libraries.GetLibrary(TypeOf<StaticObject>()).IdList(), ElementsAre("old"));
  EXPECT_THAT(libraries.GetLibrary(TypeOf<Toy>()).IdList(), ElementsAre("old"));
  EXPECT_THAT(libraries.GetLibrary(TypeOf<Ball>()).IdList(), IsEmpty());
  EXPECT_THAT(libraries.GetLibrary(TypeOf<Box>()).IdList(), IsEmpty());
}

TEST_F(LibraryReadTest, ObjectsAreFoundInTheServiceRegisteredNow) {
  Testing::LoadGameData(R"(<ball id="b"/>)");
  auto* first = Core::Service::Library::FindLibraryObject<Ball>("b");
  ASSERT_NE(first, nullptr);

  // The pointer first may dangle from here on and isn't used again. A lookup that remembered the
  // library of the earlier service would still find b.
  Engine::ReleaseGlobals();
  UseSampleClasses();
  EXPECT_EQ(Core::Service::Library::FindLibraryObject<Ball>("b"), nullptr);
  Testing::LoadGameData(R"(<toy id="t"/>)");
  EXPECT_EQ(Core::Service::Library::FindLibraryObject<Toy>("t"), &Testing::Find<Toy>("t"));
}

}  // namespace
}  // namespace Game::Data::Sample
