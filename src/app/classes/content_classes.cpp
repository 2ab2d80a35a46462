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
namespace {

void AddLevels(ClassList& classes) {
  using namespace Pictures;
  classes.Add<Levels, LevelList, Level, Picture, LevelsPack>();
  classes.Add<ConditionHasLockedLevels, CurrentPictureAccessor>();
  classes.Add<DownloadablePictureData, DownloadableSprite, DownloadableDifference>();
  classes.Add<StartLevelAction, StartLevelContext>();
  classes.Add<FinishLevelAction, FinishLevelContext>();
  classes.Add<FailLevelAction, FailLevelContext>();
  classes.Add<DifferenceFoundAction, DifferenceFoundContext>();
  classes.Add<DifferenceFailAction, DifferenceFailContext>();
  classes.Add<ActivateLevelsPackAction, ActivateLevelsPackContext>();
  classes.Add<ResetNewBonusMarkerAction, ResetNewBonusMarkerContext>();
  classes.Add<UpdateLastInteractionTimeToCurrentAction, UpdateLastInteractionTimeToCurrentContext>();
}

void AddBundles(ClassList& classes) {
  using namespace Content;
  classes.Add<ContentBundle, DownloadableContentBundle, StreamingAssetsContentBundle>();
  classes.Add<ContentFile, StaticContentFile>();
}

void AddAssets(ClassList& classes) {
  using namespace Assets;
  classes.Add<Resolution>();
  classes.Add<Asset, BundleAsset, StaticBundleAsset>();
  classes.Add<AtlasAsset, StaticAtlasAsset, TextSpriteAsset, IconSet>();
  classes.Add<PrefabAsset, StaticPrefabAsset, MeasuredPrefabAsset, ExplicitSize>();
}

void AddEconomy(ClassList& classes) {
  using namespace Price;
  classes.Add<Currency, PackSpecialType, ShopCategory>();
  classes.Add<Item::Booster, Item::Resource, Good>();
  classes.Add<Data::Price::Price, PriceList, ResourcePrice, PriceCount>();
  classes.Add<Reward, RewardList, RandomReward, RandomRewardItem, ConditionalReward>();
  classes.Add<Pack, PackBuyAction, PackBuyActionContext, Condition::ConditionPackPurchased>();
  classes.Add<Shop, ShopCatalog, ShowcaseCatalog, ShowcaseItem>();
}

void AddBonuses(ClassList& classes) {
  using namespace Bonus;
  classes.Add<Data::Bonus::Bonus, BonusItems, BonusLevelsPack, BonusPack, PresetBonusList>();
  classes.Add<BonusReward, DailyBonus, AccumulativeBonus>();
  classes.Add<BonusActivateAction, BonusActivateContext>();
  classes.Add<BonusRewardActivateAction, BonusRewardActivateContext>();
  classes.Add<PresetBonusListGetNextAction, PresetBonusListGetNextContext>();
}

void AddPrompts(ClassList& classes) {
  classes.Add<Modal::Modal>();
  classes.Add<Modal::ModalAcceptAction, Modal::ModalAcceptContext>();
  classes.Add<Modal::ModalDiscardAction, Modal::ModalDiscardContext>();
  classes.Add<Layout::LayoutData, Layout::AlignHorizontal, Layout::AlignVertical>();
}

}  // namespace

void AddContentClasses(ClassList& classes) {
  AddLevels(classes);
  AddBundles(classes);
  AddAssets(classes);
  AddEconomy(classes);
  AddBonuses(classes);
  AddPrompts(classes);
}

}  // namespace Game::Data
