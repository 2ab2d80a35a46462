/*
 * Adds the content layer's classes to the shared list, group by group. Each namespace has an
 * `AddClasses` of its own inside an anonymous namespace, so short class names are looked up next
 * to their declarations and the functions stay private to this translation unit.
 * `AddContentClasses` at the end is the one entry point and calls them all. The list is the only
 * thing they share.
 */
#include "app/classes/class_list.h"
#include "content/assets/atlas_assets.h"
#include "content/assets/prefab_assets.h"
#include "content/bonuses/bonus_rewards.h"
#include "content/economy/shop.h"
#include "content/levels/level_contexts.h"
#include "content/levels/level_rules.h"
#include "content/levels/picture.h"
#include "content/prompts/layout_data.h"
#include "content/prompts/modal.h"

namespace Game::Data {

namespace Pictures {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<Levels, LevelList, Level, Picture, LevelsPack>();
  classes.Add<ConditionHasLockedLevels, CurrentPictureAccessor>();
  classes.Add<DownloadablePictureData, DownloadableSprite, DownloadableDifference>();
  // From here on each action goes with its own context. The list holds what documents may name, so
  // a class left out of it is not available to them.
  classes.Add<StartLevelAction, StartLevelContext>();
  classes.Add<FinishLevelAction, FinishLevelContext>();
  classes.Add<FailLevelAction, FailLevelContext>();
  classes.Add<DifferenceFoundAction, DifferenceFoundContext>();
  classes.Add<DifferenceFailAction, DifferenceFailContext>();
  classes.Add<ActivateLevelsPackAction, ActivateLevelsPackContext>();
  classes.Add<ResetNewBonusMarkerAction, ResetNewBonusMarkerContext>();
  classes
      .Add<UpdateLastInteractionTimeToCurrentAction, UpdateLastInteractionTimeToCurrentContext>();
}
}  // namespace
}  // namespace Pictures

namespace Content {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<ContentBundle, DownloadableContentBundle, StreamingAssetsContentBundle>();
  classes.Add<ContentFile, StaticContentFile>();
}
}  // namespace
}  // namespace Content

namespace Assets {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<Resolution>();
  classes.Add<Asset, BundleAsset, StaticBundleAsset>();
  classes.Add<AtlasAsset, StaticAtlasAsset, TextSpriteAsset, IconSet>();
  classes.Add<PrefabAsset, StaticPrefabAsset, MeasuredPrefabAsset, ExplicitSize>();
}
}  // namespace
}  // namespace Assets

namespace Price {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<Currency, PackSpecialType, ShopCategory>();
  classes.Add<Item::Booster, Item::Resource, Good>();
  // Plain `Price` means the class here and not the namespace, because the innermost declaration is
  // found first.
  classes.Add<Price, PriceList, ResourcePrice, PriceCount>();
  classes.Add<Reward, RewardList, RandomReward, RandomRewardItem, ConditionalReward>();
  classes.Add<Pack, PackBuyAction, PackBuyActionContext, Condition::ConditionPackPurchased>();
  classes.Add<Shop, ShopCatalog, ShowcaseCatalog, ShowcaseItem>();
}
}  // namespace
}  // namespace Price

namespace Bonus {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<Bonus, BonusItems, BonusLevelsPack, BonusPack, PresetBonusList>();
  classes.Add<BonusReward, DailyBonus, AccumulativeBonus>();
  classes.Add<BonusActivateAction, BonusActivateContext>();
  classes.Add<BonusRewardActivateAction, BonusRewardActivateContext>();
  classes.Add<PresetBonusListGetNextAction, PresetBonusListGetNextContext>();
}
}  // namespace
}  // namespace Bonus

namespace Modal {
namespace {
void AddClasses(ClassList& classes) {
  // As with `Price`, the class hides the namespace of the same name around it.
  classes.Add<Modal>();
  classes.Add<ModalAcceptAction, ModalAcceptContext>();
  classes.Add<ModalDiscardAction, ModalDiscardContext>();
  classes.Add<Layout::LayoutData, Layout::AlignHorizontal, Layout::AlignVertical>();
}
}  // namespace
}  // namespace Modal

// A group counts only if it is called here. An `AddClasses` that is defined above but not called
// still compiles, and its classes would be missing from the list.
void AddContentClasses(ClassList& classes) {
  Pictures::AddClasses(classes);
  Content::AddClasses(classes);
  Assets::AddClasses(classes);
  Price::AddClasses(classes);
  Bonus::AddClasses(classes);
  Modal::AddClasses(classes);
}

}  // namespace Game::Data
