/*
 * Gives the code one object with typed getters for the entries that it uses by name. The entries
 * are of two sorts: pointers to objects defined elsewhere, and params held inside the object and
 * handed out by const reference. The getters only return fields; they look up, create and run
 * nothing. The fields are private and have no setters, so their values come in through the
 * bindings of `Describe`. The other data classes are only declared here, so a caller includes the
 * definition of whatever it uses.
 */
#pragma once

#include <optional>
#include <string>

#include "data/model/static_object.h"

namespace Game::Data {

namespace Actions {
// A declaration is enough for the classes below, as this header only stores and returns pointers
// to them. Calling a method through such a pointer needs the full definition.
class DefaultUserAction;
}
namespace Ads {
class AdService;
}
namespace Bonus {
class DailyBonus;
}
namespace Gdrp {
class GdrpData;
}
namespace Item {
class Item;
class Resource;
}  // namespace Item
namespace Modal {
class Modal;
}
namespace Notifications {
class Notifications;
}
namespace Pictures {
class DifferenceFailAction;
class DifferenceFoundAction;
class FailLevelAction;
class FinishLevelAction;
class StartLevelAction;
}  // namespace Pictures
namespace Settings {
class Settings;
}

namespace Common {

// Declared ahead of `GameData`, whose getters and fields name these classes.
class GameLoginAction;
class GameStartAction;
class Payments;
class ResetLevelsPackAction;
class Session;
class UiClickAction;
class UserNotNewAction;

/// The root of the game data, the object "game": through it the code reaches the actions, items and
/// prompts that it knows by name, and the player's global values. A key that the document leaves
/// out is null.
class GameData : public Generated<GameData, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "game_data";
  /// Compiled with the application's list of classes, as the keys name classes of every layer.
  static void Describe(Fields<GameData>& fields);
  using Generated::Generated;

  // An empty optional means that no version was given, which differs from a version that is an
  // empty string.
  const std::optional<std::string>& Version() const { return _version; }
  // `Common::` is needed because inside the class the plain name `Session` means this method; the
  // same goes for `Payments`.
  Common::Session* Session() const { return _session; }
  Ads::AdService* AdService() const { return _adService; }
  Common::Payments* Payments() const { return _payments; }
  // Typed as `Resource`, so callers reach its interface without a cast, whereas the boosters and
  // the gift are given as plain `Item`.
  Item::Resource* UserGold() const { return _userGold; }
  Item::Item* HintBooster() const { return _hintBooster; }
  Item::Item* TimeBooster() const { return _timeBooster; }
  Item::Item* Gift() const { return _gift; }
  Data::Settings::Settings* Settings() const { return _settings; }
  Data::Gdrp::GdrpData* Gdrp() const { return _gdrp; }
  GameLoginAction* LoginAction() const { return _loginAction; }
  GameStartAction* StartAction() const { return _startAction; }
  // Despite its name this changes nothing: it returns the action, and the caller has to run it.
  // The same is true of the other getters here that are named like commands, such as
  // `ResetLevelsPack` and `ShowHint`.
  UserNotNewAction* SetUserNotNew() const { return _setUserNotNew; }
  ResetLevelsPackAction* ResetLevelsPack() const { return _resetLevelsPack; }
  Pictures::StartLevelAction* StartLevel() const { return _startLevel; }
  Pictures::FinishLevelAction* FinishLevel() const { return _finishLevel; }
  Pictures::FailLevelAction* FailLevel() const { return _failLevel; }
  Pictures::DifferenceFoundAction* DifferenceFound() const { return _differenceFound; }
  Pictures::DifferenceFailAction* DifferenceFail() const { return _differenceFail; }
  // This action and the next two share one class, so the compiler does not notice if they are
  // mixed up; only the getter tells them apart.
  Actions::DefaultUserAction* ShowHint() const { return _showHint; }
  Actions::DefaultUserAction* AddTime() const { return _addTime; }
  Actions::DefaultUserAction* GetGift() const { return _getGift; }
  UiClickAction* UiClick() const { return _uiClick; }
  // The four prompts share the class `Modal` too, and each can be null on its own, so a check of
  // one says nothing about the others.
  Modal::Modal* LikeGame() const { return _likeGame; }
  Modal::Modal* RateUs() const { return _rateUs; }
  Modal::Modal* SendReport() const { return _sendReport; }
  Modal::Modal* IosStoreReview() const { return _iosStoreReview; }
  Bonus::DailyBonus* LevelsPackBonus() const { return _levelsPackBonus; }
  Data::Notifications::Notifications* Notifications() const { return _notifications; }

  // From here on the getters return references to members, which are never null but live only as
  // long as this object.
  const ParamBool& IsAdmin() const { return _isAdmin; }
  const ParamInt& Seed() const { return _seed; }
  const ParamInt& UserLastLoginTime() const { return _userLastLoginTime; }
  const ParamInt& UserRegisterTime() const { return _userRegisterTime; }
  const ParamBool& UserInitialized() const { return _userInitialized; }
  const ParamBool& IsNewUser() const { return _isNewUser; }
  /// The level pack that the player is in.
  const ParamObject& Levels() const { return _levels; }
  /// The list of packs that the player is offered.
  const ParamObject& LevelsPack() const { return _levelsPack; }
  // The branch is kept both as a number and as a name, in two separate params; nothing here keeps
  // them in step.
  const ParamInt& LevelsBranch() const { return _levelsBranch; }
  const ParamString& LevelsBranchName() const { return _levelsBranchName; }

 private:
  std::optional<std::string> _version;
  // The pointers start as null, so a getter called before the object is filled gives null and not
  // a stray address. The class declares no destructor and deletes none of these objects.
  Common::Session* _session = nullptr;
  Ads::AdService* _adService = nullptr;
  Common::Payments* _payments = nullptr;
  Item::Resource* _userGold = nullptr;
  Item::Item* _hintBooster = nullptr;
  Item::Item* _timeBooster = nullptr;
  Item::Item* _gift = nullptr;
  Data::Settings::Settings* _settings = nullptr;
  Data::Gdrp::GdrpData* _gdrp = nullptr;
  GameLoginAction* _loginAction = nullptr;
  GameStartAction* _startAction = nullptr;
  UserNotNewAction* _setUserNotNew = nullptr;
  ResetLevelsPackAction* _resetLevelsPack = nullptr;
  Pictures::StartLevelAction* _startLevel = nullptr;
  Pictures::FinishLevelAction* _finishLevel = nullptr;
  Pictures::FailLevelAction* _failLevel = nullptr;
  Pictures::DifferenceFoundAction* _differenceFound = nullptr;
  Pictures::DifferenceFailAction* _differenceFail = nullptr;
  Actions::DefaultUserAction* _showHint = nullptr;
  Actions::DefaultUserAction* _addTime = nullptr;
  Actions::DefaultUserAction* _getGift = nullptr;
  UiClickAction* _uiClick = nullptr;
  Modal::Modal* _likeGame = nullptr;
  Modal::Modal* _rateUs = nullptr;
  Modal::Modal* _sendReport = nullptr;
  Modal::Modal* _iosStoreReview = nullptr;
  Bonus::DailyBonus* _levelsPackBonus = nullptr;
  Data::Notifications::Notifications* _notifications = nullptr;

  // Held by value and without initializers here, so their initial state is set by the param types
  // themselves.
  ParamBool _isAdmin;
  ParamInt _seed;
  ParamInt _userLastLoginTime;
  ParamInt _userRegisterTime;
  ParamBool _userInitialized;
  ParamBool _isNewUser;
  ParamObject _levels;
  ParamObject _levelsPack;
  ParamInt _levelsBranch;
  ParamString _levelsBranchName;
};

}  // namespace Common
}  // namespace Game::Data
