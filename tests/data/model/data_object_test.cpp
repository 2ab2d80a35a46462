/*
 * Exercises data objects through their keys, parameter handles, localized texts, chains and
 * subscriptions. An object is reached by id once the game data is loaded, and its handles read and
 * write values kept for a given user, so the object itself holds no parameter value. Writes to
 * parameters are announced to subscribers when the user's store is next updated. Objects and user
 * are set up anew for each test by the fixture.
 */
#include <limits>

#include "data/config/locale_service.h"
#include "data/sample_classes.h"
#include "data/serial/json/json_serializer.h"
#include "engine/locale/localization.h"
#include "support/log_capture.h"

namespace Game::Data::Sample {
namespace {

using testing::ElementsAre;
using Testing::Find;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class DataObjectTest : public SampleTest {
 protected:
  // Gives the object "a", which is a `Ball` handled through its base class. Its twin "b" is a
  // plain `Toy`, so the tests have one object of each class.
  static Toy& LoadToys() {
    Testing::LoadGameData(R"(<ball id="a" label="first" twin="b"/><toy id="b"/><box id="box"/>)");
    return Find<Toy>("a");
  }

  // This initializer needs the sample classes to be registered already. The base fixture does
  // that, and a base is built before the members of the class derived from it.
  Toy& _toy = LoadToys();
  Player _user;
};

TEST_F(DataObjectTest, SingleKeysArePropertiesEvenWhenAbsent) {
  EXPECT_EQ(_toy.ClassId(), "ball");
  EXPECT_EQ(_toy.GetPropertyValue<Text>("id"), "a");
  // The loaded text gives no cost, so this is the member's initial value.
  EXPECT_EQ(_toy.GetPropertyValue<int>("cost"), 7);
  EXPECT_EQ(_toy.GetPropertyValue<StaticObject*>("twin"), &Find<Toy>("b"));
  EXPECT_EQ(_toy.GetPropertyValue<Part*>("part"), nullptr);
  // Neither a list key nor a parameter handle counts as a property.
  EXPECT_FALSE(Find<Box>("box").HasProperty("toys"));
  EXPECT_FALSE(_toy.HasProperty("count"));

  _toy.SetPropertyValue("cost", 9);
  EXPECT_EQ(_toy.cost, 9);

  // Access by name converts nothing: the type must fit, so the text "9" is refused for an int. A
  // name that the class lacks is a different error, `DataError`.
  EXPECT_THROW(_toy.GetPropertyValue<bool>("cost"), TypeError);
  EXPECT_THROW(_toy.GetPropertyValue<Box*>("twin"), TypeError);
  EXPECT_THROW(_toy.SetPropertyValue("cost", "9"), TypeError);
  EXPECT_THROW(_toy.SetPropertyValue("colour", 1), DataError);
}

TEST_F(DataObjectTest, AnObjectKeyTakesItsClassAndItsInterfacesAndRefusesOthers) {
  Toy& plain = Find<Toy>("b");
  Part part;

  // The key is declared as `Toy*` and accepts the derived `Ball`.
  _toy.SetPropertyValue("twin", ToValue(&_toy));
  EXPECT_EQ(_toy.twin, &_toy);
  _toy.SetPropertyValue("twin", ToValue(&plain));
  EXPECT_EQ(_toy.twin, &plain);
  _toy.SetPropertyValue("prize", ToValue<IPrize*>(&part));
  EXPECT_EQ(_toy.prize, &part);
  // An empty value clears an object key.
  _toy.SetPropertyValue("part", Value());
  EXPECT_EQ(_toy.part, nullptr);

  EXPECT_THROW(_toy.SetPropertyValue("twin", ToValue(&Find<Box>("box"))), TypeError);
  EXPECT_THROW(_toy.SetPropertyValue("prize", ToValue(&plain)), TypeError);
  EXPECT_THROW(_toy.SetPropertyValue("part", 1), TypeError);
  // A refused assignment leaves the previous object in place.
  EXPECT_EQ(_toy.twin, &plain);
}

TEST_F(DataObjectTest, AClassKnowsTheTypesOfItsOwnAndItsBasesMembers) {
  // `Ball` describes no members itself, so what is found here comes from its bases.
  const SerialObjectClassInfo& info = Ball::SerialClassInfo();

  EXPECT_EQ(info.GetPropertyType("id"), &TypeOf<std::string>());
  // For a key that points to an object, the type reported is the class pointed to, not the
  // pointer.
  EXPECT_EQ(info.GetPropertyType("twin"), &TypeOf<Toy>());
  EXPECT_EQ(info.GetPropertyType("count"), &TypeOf<ParamInt>());
  EXPECT_EQ(info.GetPropertyType("colour"), nullptr);
  // The out type is what a parameter yields when read: int for a `ParamInt`. A plain key such as
  // "id" has none.
  EXPECT_EQ(info.GetParamOutType("count"), &TypeOf<int>());
  EXPECT_EQ(info.GetParamOutType("favourite"), &TypeOf<StaticObject>());
  EXPECT_EQ(info.GetParamOutType("id"), nullptr);
}

TEST_F(DataObjectTest, HandlesAreNamedAfterTheirObject) {
  Core::Serial::Json::JSONSerializer writer;
  _manifest.Attach(writer);

  EXPECT_EQ(writer.Serialize(&_toy.seen), R"("a.seen")");
  EXPECT_EQ(_toy.GetParam<ParamBool>("seen"), &_toy.seen);
  // A parameter of another type gives null, while a name that the class doesn't have throws.
  EXPECT_EQ(_toy.GetParam<ParamInt>("seen"), nullptr);
  EXPECT_THAT([&] { _toy.GetParam<ParamInt>("extra"); },
              ThrowsMessage<DataError>(StrEq("Object with id: a not containing field: extra")));
  // A toy built directly, and not loaded, has handles that can't be read.
  EXPECT_THROW(Toy("by hand").count.GetValue(_user), std::logic_error);
}

TEST_F(DataObjectTest, TextsComeFromTheLocalisationTable) {
  using namespace Core::Service::Locale;
  Core::ServiceLocator::Instance().RegisterService<ILocaleService>(
      std::make_unique<LocaleService>());
  Engine::Localization::Current().Import("Key,English\na.title,A ball");

  // The text is looked up under the object's id and the key, "a.title". Toy "b" has no such row,
  // so its title is unfilled.
  EXPECT_TRUE(_toy.title.Filled());
  EXPECT_EQ(_toy.title.Localized(), "A ball");
  EXPECT_FALSE(Find<Toy>("b").title.Filled());
  EXPECT_EQ(_toy.GetLocaleString("hint").Localized(), std::nullopt);
}

TEST_F(DataObjectTest, UnsetParametersReadAsZeroAndStayUnset) {
  EXPECT_EQ(_toy.count.GetValue(_user), 0);
  EXPECT_FALSE(_toy.seen.GetValue(_user));
  EXPECT_EQ(_toy.note.GetValue(_user), std::nullopt);
  EXPECT_EQ(_toy.favourite.GetValue(_user), nullptr);
  // Reading must not create entries, or a mere look would change the user's data.
  EXPECT_TRUE(_user.UserParams().Params().empty());
}

TEST_F(DataObjectTest, CountingWrapsAround) {
  _toy.count.Dec(_user, 3);
  EXPECT_EQ(_toy.count.GetValue(_user), -3);

  _toy.count.SetValue(_user, std::numeric_limits<int>::max());
  // The largest int plus 1 gives the smallest, so callers get no error on overflow.
  _toy.count.Inc(_user, 1);
  EXPECT_EQ(_toy.count.GetValue(_user), std::numeric_limits<int>::min());
}

TEST_F(DataObjectTest, AnObjectParameterIsLookedUpInTheLibraryAskedFor) {
  _toy.favourite.SetValue(_user, &Find<Box>("box"));
  EXPECT_EQ(_toy.favourite.GetValue<Box>(_user), &Find<Box>("box"));
  // The id belongs to a box, so looking for it among the toys finds nothing and gives null.
  EXPECT_EQ(_toy.favourite.GetValue<Toy>(_user), nullptr);

  _toy.favourite.SetValue(_user, nullptr);
  EXPECT_EQ(_toy.favourite.GetValue(_user), nullptr);
}

TEST_F(DataObjectTest, AChainWalksPropertiesAndParameters) {
  // The first step of a chain is an object's id and the following ones are keys or parameters. The
  // overload that takes an object starts directly at a key.
  const auto follow = [this](std::string_view chain) {
    return StaticObject::GetObjectFromChain(chain, _user);
  };
  EXPECT_EQ(follow("a.twin.favourite"), nullptr);
  Find<Toy>("b").favourite.SetValue(_user, &Find<Box>("box"));

  EXPECT_EQ(follow("a.twin.favourite"), &Find<Box>("box"));
  EXPECT_EQ(StaticObject::GetObjectFromChain(&_toy, "twin", _user), &Find<Toy>("b"));
  // An id that isn't found gives null when it ends the chain, but throws when a further step would
  // have to start from it.
  EXPECT_EQ(follow("unknown"), nullptr);
  EXPECT_THROW(follow("unknown.twin"), DataError);
  // The chain must end at an object, and `count` yields an int.
  EXPECT_THROW(follow("a.count"), TypeError);
  EXPECT_THROW(follow("a..twin"), DataError);
}

/// Adds a record of which of the toy's parameters are notified, in order.
class NotificationTest : public DataObjectTest {
 protected:
  NotificationTest() {
    _toy.count.Subscribe(_user, [this] { _heard.emplace_back("count"); });
    _toy.seen.Subscribe(_user, [this] { _heard.emplace_back("seen"); });
  }

  /// Commits these parameters as an action would, and gives what was heard.
  std::vector<std::string> Commit(std::initializer_list<const Param*> params) {
    User::BaseUserParams overlay;
    // The value 1 is written whatever the parameter's type, since these tests look only at which
    // ids are announced.
    for (const Param* param : params) overlay.SetValue(*param, 1);
    // Clearing just before the update leaves only what this update announces.
    _heard.clear();
    _user.UserParams().Update(overlay);
    return _heard;
  }

  std::vector<std::string> _heard;
};

TEST_F(NotificationTest, EachWrittenIdIsNotifiedOnceAtTheNextUpdate) {
  _toy.seen.SetValue(_user, true);
  _toy.seen.SetValue(_user, false);
  EXPECT_THAT(_heard, IsEmpty());

  // The two direct writes to `seen` come out as one notice, ahead of the ids in the overlay. The
  // next commit no longer mentions `seen`, so the pending record is used up.
  EXPECT_THAT(Commit({&_toy.count}), ElementsAre("seen", "count"));
  EXPECT_THAT(Commit({&_toy.count}), ElementsAre("count"));
  EXPECT_THAT(Commit({}), IsEmpty());
}

TEST_F(NotificationTest, WhatASubscriberWritesIsNeverLost) {
  _toy.note.Subscribe(_user, [this] {
    _toy.count.Inc(_user, 1);
    _toy.seen.SetValue(_user, true);
  });

  // The handler of `note` writes `count` and `seen` while the update is running. Those writes wait
  // for the next update, which is why the empty commit below announces both.
  EXPECT_THAT(Commit({&_toy.count, &_toy.note}), ElementsAre("count"));
  EXPECT_THAT(Commit({}), ElementsAre("count", "seen"));
}

TEST_F(NotificationTest, ASubscriberThatThrowsIsLoggedOnceAndTheOthersStillHear) {
  const Testing::LogCapture log;
  _toy.note.Subscribe(_user, [] { throw DataError("subscriber"); });

  EXPECT_THAT(Commit({&_toy.count, &_toy.note, &_toy.seen}), ElementsAre("count", "seen"));
  // The failing subscriber's parameter is committed a second time, yet the log below still holds a
  // single error.
  EXPECT_THAT(Commit({&_toy.note, &_toy.seen}), ElementsAre("seen"));
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("A subscriber of a.note")));
}

TEST_F(NotificationTest, RefusesItselfAsAnUpdateAndSubscribersToABareStore) {
  EXPECT_THROW(_user.UserParams().Update(_user.UserParams()), std::logic_error);
  // A bare store can hold values, as the overlay in `Commit` does, but takes no subscribers.
  EXPECT_THROW(User::BaseUserParams().Subscribe(_toy.count, {}), Core::Serial::NotImplementedError);
}

}  // namespace
}  // namespace Game::Data::Sample
