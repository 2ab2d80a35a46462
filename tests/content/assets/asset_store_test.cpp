/*
 * Tests how asset descriptors are turned into loaded objects and released again. The fixture zips
 * small bundles into a temporary folder and gives the store a factory whose loaders read from
 * there. Loading fills the shared bundle cache and marks descriptors ready, and unloading undoes
 * both once nobody uses the bundle. Most loads finish while the test app is being run, so a test
 * waits for completion before it looks. The queue tests at the end need no app and finish their
 * loaders by hand.
 */
#include "content/assets/loading/asset_store.h"

#include <gmock/gmock.h>

#include "content/assets/loading/providers.h"
#include "content/assets/loading/sprite_atlases_service.h"
#include "content/assets/prefab_assets.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "support/game_data.h"
#include "support/png_bytes.h"
#include "support/test_app.h"
#include "support/zip_writer.h"

namespace Game::Core::Service {
namespace {

using Engine::ObjectTemplate;
using Engine::PackedImage;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ReadObject;
using testing::ThrowsMessage;

/// A variant that reads its bundle from the build's "Bundles" folder.
class FileLoader : public AssetBundleLoader {
 public:
  using AssetBundleLoader::AssetBundleLoader;

 private:
  // A bundle already in the cache is answered from there, and the file is read just when it is
  // not. The address and version play no part.
  void DoLoad(const std::string& /*url*/, std::uint32_t /*version*/) override {
    if (!CompleteFromCache()) LoadFromStreamigAssets("Bundles/");
  }
};

class FileLoaderFactory : public AssetLoaderFactory {
  Result GetLoader(Assets::Asset* asset) const override {
    // The base factory finds the loader for the descriptor, and this one replaces it with a file
    // loader for the same bundle. A result without a loader passes through unchanged. The cast
    // throws std::bad_cast if the loader's asset is not a bundle.
    Result result = AssetLoaderFactory::GetLoader(asset);
    if (result.loader) {
      result.loader =
          std::make_shared<FileLoader>(dynamic_cast<Assets::BundleAsset&>(result.loader->Asset()));
    }
    return result;
  }
};

/// The bundle "ui" holds an atlas with a coin in two sizes; "hud" has a template that shows it.
class AssetStoreTest : public testing::Test {
 protected:
  AssetStoreTest() {
    ServiceLocator::Instance().RegisterService<SpriteAtlasesService>(
        std::make_unique<SpriteAtlasesService>());
    Ship("ui", {{"big.png", Png(16)},
                {"small.png", Png(8)},
                {"icons.atlas", R"({"sprites": [{"name": "coin", "image": "big.png"},
                                                {"name": "coin", "image": "small.png"}]})"},
                {"emoji.glyphs", R"({"sprites": [{"name": "smile", "image": "small.png"}]})"},
                {"Badge.template", R"({"size": [40, 20], "image": "big.png"})"}});
    Ship("hud", {{"Purse.template",
                  R"({"children": [{"name": "Coin", "atlas": "icons", "sprite": "coin"}]})"}});
    // The path "art/" is part of the bundle's identity, "art/ui", but not of its place on disk:
    // the file lies in "Bundles" under the name alone.
    Testing::LoadGameData(R"(
        <static_bundle_asset id="ui" path="art/" name="ui"/>
        <static_bundle_asset id="hud" name="hud"/>
        <static_atlas_asset id="icons" bundle="ui" atlas_name="icons"/>
        <static_prefab_asset id="badge" bundle="ui" prefab_name="Badge"/>)");
    ui = &Testing::Find<Assets::BundleAsset>("ui");
    hud = &Testing::Find<Assets::BundleAsset>("hud");
    icons = &Testing::Find<Assets::AtlasAsset>("icons");
    badge = &Testing::Find<Assets::PrefabAsset>("badge");
  }

  // A blank square. The side length is what tells the two coin sprites apart in the tests.
  std::string Png(int side) const { return Testing::PngOf(Engine::Bitmap(side, side)); }

  // Writing a name again replaces the bundle, which takes effect if it has not been loaded yet.
  void Ship(const std::string& name, const std::vector<Testing::ZipItem>& items) const {
    Engine::WriteFile(_assets / "Bundles" / name, Testing::MakeZip(items));
  }

  // Waits before returning, because the callback refers to a local variable. A failed assertion
  // here ends this function but not the test that called it.
  void Load(const std::vector<Assets::Asset*>& assets) {
    bool done = false;
    store.LoadAssets(assets, [&] { done = true; }, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return done; }));
  }

  bool Cached(const Assets::BundleAsset* bundle) const {
    return AssetBundlesCache::Instance().GetBundle(*bundle) != nullptr;
  }

 private:
  // Declared before the app, which is built from its path: members are initialised in the order of
  // declaration.
  Testing::TempFolder _assets;

 protected:
  Testing::TestApp app{_assets.Path()};
  AssetStore store{std::make_unique<FileLoaderFactory>()};
  Assets::BundleAsset* ui;
  Assets::BundleAsset* hud;
  Assets::AtlasAsset* icons;
  Assets::PrefabAsset* badge;
};

TEST_F(AssetStoreTest, AnEmptyListCompletesBeforeTheCallReturns) {
  ProgressInspector progress("test");
  int completions = 0;

  AssetStore().LoadAssets({}, [&] { ++completions; }, &progress);

  EXPECT_EQ(completions, 1);
}

TEST_F(AssetStoreTest, DescriptorsOfOneBundleShareOneLoadAndAreReadyOnCompletion) {
  auto& coins = ReadObject<Assets::IconSet>(R"(<icon_set atlas="icons" path="{small}/coin"/>)");
  ProgressInspector progress("test");
  std::vector<bool> readyOnCompletion;

  // The null entry has to be skipped. The flags are read inside the callback, because they must
  // already be set when completion is reported, not just afterwards.
  store.LoadAssets(
      std::vector<Assets::Asset*>{badge, nullptr, icons, &coins},
      [&] { readyOnCompletion = {badge->Ready(), icons->Ready(), coins.Ready(), ui->Ready()}; },
      &progress);

  EXPECT_TRUE(store.IsReadyOrLoading(*badge));
  EXPECT_FALSE(store.IsReadyOrLoading(*hud));
  // The lookup goes by the name of the bundle, here "ui", and by type. The badge is in the same
  // bundle and earlier in the list, but it is no atlas.
  EXPECT_EQ(store.GetAssetByName<Assets::AtlasAsset>("ui"), icons);
  EXPECT_EQ(store.GetAssetByName<Assets::Asset>("hud"), nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return !readyOnCompletion.empty(); }));
  EXPECT_THAT(readyOnCompletion, testing::Each(true));
  EXPECT_EQ(progress.CurrentProgress(), 1);
}

TEST_F(AssetStoreTest, HandsOutObjectsOrCopiesThatOutliveTheBundle) {
  std::shared_ptr<PackedImage> later;
  // Returns whether the request was accepted. Before the load it is refused, and after it the
  // image still arrives a few steps later and not within the call.
  const auto request = [&] {
    return store.GetObjectAsync<PackedImage>(
        *badge, "small", [&](auto image) { later = image; }, false);
  };
  EXPECT_FALSE(request());
  EXPECT_EQ(store.GetObject<PackedImage>(*badge, "small", false), nullptr);

  Load({badge});
  const auto original = store.GetObject<PackedImage>(*badge, "small", false);
  // The last argument asks for a copy. Unloading takes the sprite away from the original, while
  // the copy keeps its own.
  const auto copy = store.GetObject<PackedImage>(*badge, "small", true);
  // An image has this name, so asking for a template gives null.
  EXPECT_EQ(store.GetObject<ObjectTemplate>(*badge, "small", true), nullptr);
  EXPECT_TRUE(request());
  EXPECT_EQ(later, nullptr);
  app.Step(2);
  EXPECT_EQ(later, original);

  store.Unload(*badge);
  EXPECT_EQ(original->GetSprite(), nullptr);
  EXPECT_EQ(copy->GetSprite()->Size(), Engine::Vec2(8, 8));
}

TEST_F(AssetStoreTest, ABundleIsUnloadedWithItsLastUser) {
  // The twin is a separate descriptor of the same bundle, "art/ui", and the latecomer is a second
  // prefab descriptor in it. Both are loaded when the bundle is already cached, and each counts as
  // a user of its own.
  auto& twin = ReadObject<Assets::BundleAsset>(R"(<bundle_asset path="art/" name="ui"/>)");
  auto& latecomer = ReadObject<Assets::PrefabAsset>(R"(<prefab_asset bundle="ui"/>)");
  Load({icons, badge});
  Load({&latecomer, &twin});

  store.Unload(std::vector<Assets::Asset*>{icons, badge});
  EXPECT_FALSE(badge->Ready());
  EXPECT_TRUE(ui->Ready());
  EXPECT_NE(store.GetObject<ObjectTemplate>(latecomer, "Badge", false), nullptr);

  store.Unload(latecomer);
  EXPECT_NE(store.GetObject<ObjectTemplate>(twin, "Badge", false), nullptr);

  store.Unload(twin);
  // The twin was the last user. The bundle leaves the cache and the ready flags of all its
  // descriptors fall, even of those that did not load it themselves.
  EXPECT_FALSE(Cached(ui));
  EXPECT_FALSE(ui->Ready() || twin.Ready() || icons->Ready());
}

TEST_F(AssetStoreTest, WhatIsUnloadedWhileQueuedIsDroppedOnArrivalUnlessOthersWaitForIt) {
  bool done = false;
  store.LoadAssets(std::vector<Assets::Asset*>{badge, icons, hud}, [&] { done = true; }, nullptr);

  // Both are given up before their bundles arrive, yet completion is still reported. Nobody else
  // waits for "hud", so it is dropped, while "ui" stays for the atlas.
  store.Unload(std::vector<Assets::Asset*>{badge, hud});
  ASSERT_TRUE(app.RunUntil([&] { return done; }));

  EXPECT_FALSE(Cached(hud) || hud->Ready() || badge->Ready());
  EXPECT_TRUE(Cached(ui) && icons->Ready());
}

TEST_F(AssetStoreTest, ThePlainLoadersServeOnlyTheCache) {
  // A store made without a factory of its own cannot fetch a bundle that is not cached.
  EXPECT_THAT([&] { AssetStore().LoadAssets(std::vector<Assets::Asset*>{badge}, {}, nullptr); },
              ThrowsMessage<std::exception>("deprecated code"));
  EXPECT_THAT([&] { AssetBundleLoaderSimulate(*ui).Load(nullptr); },
              ThrowsMessage<std::exception>(HasSubstr("not in the editor!")));

  // With the bundle cached, all three kinds of loader are ready as soon as Load returns, without a
  // step of the app.
  Load({ui});
  const std::vector<std::shared_ptr<IAssetLoader>> loaders{
      std::make_shared<AssetBundleLoader>(*ui), std::make_shared<AssetBundleLoaderSimulate>(*ui),
      std::make_shared<EditorAssetBundleLoader>(*ui)};
  for (const auto& loader : loaders) {
    loader->Load(nullptr);
    ASSERT_TRUE(loader->IsReady());
    EXPECT_EQ(loader->Data()->Name(), "ui");
  }
  EXPECT_THAT([&] { AssetBundlesCache::Instance().Add(*ui, loaders[0]->Data()); },
              ThrowsMessage<std::exception>("Same bundle art/ui already cached."));
}

TEST_F(AssetStoreTest, ReportsADescriptorWithoutABundleAndABundleThatCannotBeRead) {
  const Testing::LogCapture log;
  Load({&ReadObject<Assets::Asset>("<prefab_asset/>"), badge});
  EXPECT_TRUE(badge->Ready());

  // Replaces the good bundle before it is first read. Its atlas names an image that the archive
  // does not hold.
  Ship("hud", {{"broken.atlas", R"({"sprites": [{"name": "a", "image": "missing.png"}]})"}});
  store.LoadAssets(std::vector<Assets::Asset*>{hud}, {}, nullptr);
  // The first error is from the descriptor without a bundle, which did not stop the badge from
  // loading. The second marks the end of the failed read, so the log is awaited here and not a
  // completion.
  ASSERT_TRUE(app.RunUntil([&] { return log.Errors().size() == 2; }));

  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("prefab_asset"), HasSubstr("broken.atlas")));
  EXPECT_FALSE(hud->Ready());
}

TEST_F(AssetStoreTest, ASimulatedBundleAnswersAtOnceInAnyCaseOrThrows) {
  const auto badgeTemplate = std::make_shared<ObjectTemplate>(ObjectTemplate::Node{"Badge"});
  const SimulatedBundle bundle({badgeTemplate}, *ui);

  const auto request = bundle.LoadAssetAsync<ObjectTemplate>("BADGE");
  EXPECT_TRUE(request->IsDone());
  EXPECT_THAT(request->AllAssets(), ElementsAre(badgeTemplate));
  // The name fits but the type does not. A simulated bundle throws here, where the store returns
  // null.
  EXPECT_THROW(bundle.LoadAsset<PackedImage>("Badge"), std::out_of_range);
}

TEST_F(AssetStoreTest, ATemplateGetsItsSpriteWheneverTheAtlasArrives) {
  Load({hud});
  const auto purse = store.GetObject<ObjectTemplate>(*hud, "Purse", false);
  const auto add = [&] { return purse->AddTo(Engine::Scenes::Instance().Active()).Find("Coin"); };
  auto* early = add();
  // This copy is gone before the atlas arrives, so the late delivery must cope with a receiver
  // that no longer exists.
  add()->Destroy();
  app.Step();
  EXPECT_EQ(early->Get<Engine::Image>(), nullptr);

  Load({icons});
  EXPECT_EQ(early->Require<Engine::Image>().GetSprite()->Name(), "coin");
  EXPECT_NE(add()->Get<Engine::Image>(), nullptr);

  store.Unload(*icons);
  EXPECT_EQ(add()->Get<Engine::Image>(), nullptr);
}

TEST_F(AssetStoreTest, AnIconSetGivesItsSizesTheSpritesInOrderOfArea) {
  using enum Assets::IconSet::Size;
  // The sizes are listed out of order on purpose. By area the 8 by 8 sprite goes to Small and the
  // 16 by 16 one to Large. ExtraLarge is listed but no third sprite is left, so its callback gets
  // null, recorded as 0. Medium is not listed and is refused without a callback.
  auto& coins = ReadObject<Assets::IconSet>(
      R"(<icon_set atlas="icons" path="{large,small,extra_large}/coin"/>)");
  std::vector<float> widths;
  const auto get = [&](Assets::IconSet::Size size) {
    return coins.GetIcon(
        size, [&](auto sprite) { widths.push_back(sprite ? sprite->Size().x : 0); }, nullptr);
  };

  Load({ui});
  EXPECT_TRUE(get(Small) && get(Large) && get(ExtraLarge));
  EXPECT_FALSE(get(Medium));
  // After a reload the set must give out sprites of the new atlas and not hold on to those of the
  // unloaded one.
  store.Unload(*ui);
  Load({ui});
  get(Large);

  EXPECT_THAT(widths, ElementsAre(8, 16, 0, 16));
}

TEST_F(AssetStoreTest, TheProvidersKeepWhatTheyLoadByName) {
  struct ChildProvider : AtlasProvider {};
  Load({ui, hud});
  auto& atlases = AtlasProvider::Instance();
  ChildProvider child;
  // The child registers nothing itself, so whatever it finds comes from its parent.
  child.Init(&atlases);
  auto& templates = TemplatesProvider::Instance();

  atlases.RegisterAtlas(*icons);
  atlases.RegisterAtlas(
      ReadObject<Assets::AtlasAsset>(R"(<tmp_pro_sprite_asset bundle="ui" atlas_name="emoji"/>)"));
  // Registering does not load: the atlas can be found only after Load. The bundles were loaded
  // beforehand, so the results are there without running the app.
  EXPECT_EQ(child.GetAtlas("icons"), nullptr);
  atlases.Load(nullptr);
  templates.RegisterBundle(*ui);
  templates.RegisterBundle(*hud);
  templates.Load(nullptr);

  EXPECT_NE(child.GetAtlas("icons"), nullptr);
  EXPECT_NE(child.GetTextSpriteAsset("emoji"), nullptr);
  EXPECT_TRUE(templates.IsObjectLoaded("Badge") && templates.IsObjectLoaded("Purse"));
  EXPECT_FALSE(templates.IsObjectLoaded("icons"));
  EXPECT_THAT([&] { LoadersFactory::GetLoader(*badge); },
              ThrowsMessage<std::exception>(HasSubstr("Can't get loader for type")));
}

/// A loader that finishes when the test says so.
class ManualLoader : public AssetsQueueLoader {
 public:
  explicit ManualLoader(float weight) : AssetsQueueLoader(true, "manual"), _ownWeight(weight) {}

  using AssetsQueueLoader::Finish;
  float Weight() const override { return _ownWeight; }
  // Merely marks the loader as started. Progress and completion come from Report and Finish, which
  // the test calls itself.
  void Load(ProgressInspector* /*progressInspector*/) override { _state = State::Loading; }

 private:
  float _ownWeight;
};

TEST(AssetsQueueLoaderTest, RunsItsLoadersInTurnAndWeighsTheirProgress) {
  const auto light = std::make_shared<ManualLoader>(10);
  const auto heavy = std::make_shared<ManualLoader>(30);
  AssetsQueueLoader queue(false, "test");
  std::vector<float> progress;
  queue.EventProgress.Add([&](float value) { progress.push_back(value); });

  queue.Add(light);
  queue.Load(nullptr);
  light->Report(0.5F);
  // Progress is weighted, so it falls when work is added. Half of 10 alone is 0.5, but 5 of 40 is
  // 0.125. Adding the same loader twice changes nothing. Finishing the light one gives 10 of 40,
  // or 0.25.
  queue.Add(heavy);
  queue.Add(heavy);
  EXPECT_FALSE(heavy->IsLoading());
  light->Finish();
  EXPECT_TRUE(heavy->IsLoading() && queue.IsLoading());
  heavy->Finish();

  EXPECT_TRUE(queue.IsReady());
  EXPECT_THAT(progress, ElementsAre(0.5F, 0.125F, 0.25F, 1));
}

TEST(AssetsQueueLoaderTest, LoadingAllAtOnceTakesNoMoreUntilItHasFinished) {
  const auto first = std::make_shared<ManualLoader>(1);
  const auto second = std::make_shared<ManualLoader>(1);
  AssetsQueueLoader queue(true, "test");
  int completions = 0;
  queue.EventReady.Add([&](IAssetLoader& /*queue*/) { ++completions; });
  queue.Add(first);
  queue.Add(second);

  queue.Load(nullptr);
  EXPECT_TRUE(first->IsLoading() && second->IsLoading());
  EXPECT_THROW(queue.Add(std::make_shared<ManualLoader>(1)), std::logic_error);
  // Finished in reverse order, which must not matter. Loading the finished queue again does not
  // raise the ready event a second time.
  second->Finish();
  first->Finish();
  queue.Load(nullptr);

  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Game::Core::Service
