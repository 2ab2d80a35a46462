/*
 * Checks that the data classes keep their keys and defaults on the way from XML to objects and
 * back. A test reads a document or fills an object, writes it as XML again, and compares the
 * result with the expected text after both have been reduced to a multiset of facts. That makes
 * the comparison blind to the order of keys and to the choice between attribute and element, while
 * a lost, added or changed value still shows.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <regex>
#include <set>

#include "content/economy/pack.h"
#include "content/levels/level_contexts.h"
#include "data/serial/xml/xml_serializer.h"
#include "support/game_data.h"
#include "support/test_app.h"

namespace Game::Data {
namespace {

using testing::ContainerEq;
using Testing::ReadObject;

// Each call uses a new writer, attached to the current manifest before it serializes. The game
// data that the value belongs to must therefore be loaded before the call.
std::string Write(const Value& value) {
  Core::Serial::Xml::XMLSerializer writer;
  GameDataManifest::Manifest().Attach(writer);
  return writer.Serialize(value);
}

// Walks the tree depth first and adds to the caller's set. For <a b="1"><c>2</c></a> it gives
// "/a=", "/a/b=1" and "/a/c=2"; with b as an element the facts would be the same. The document
// node itself has an empty path and adds a bare "=". Paths carry no index, so equal siblings are
// told apart only by how often a fact occurs, which is why the set must be a multiset.
void CollectFacts(pugi::xml_node node, const std::string& path, std::multiset<std::string>& facts) {
  facts.insert(path + "=" + node.child_value());
  for (const auto attribute : node.attributes()) {
    facts.insert(path + "/" + attribute.name() + "=" + attribute.value());
  }
  for (const auto child : node.children()) {
    // Text is skipped here because child_value has already taken it from the parent. The parser
    // drops text that is only white space by default, so indentation adds no facts.
    if (child.type() == pugi::node_element) CollectFacts(child, path + "/" + child.name(), facts);
  }
}

/// What a document says, as "path=value", whether it does so in attributes or in elements.
std::multiset<std::string> Facts(const std::string& xml) {
  pugi::xml_document document;
  // A parse failure is reported with the text that caused it, and the test goes on with whatever
  // was parsed.
  EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
  std::multiset<std::string> facts;
  // The facts are copies, so they outlive the document, whose nodes are gone when this function
  // returns.
  CollectFacts(document, "", facts);
  return facts;
}

/// The keys that every action has, for which "..." stands below.
constexpr std::string_view ACTION_KEYS =
    "<available><condition_false/></available><operation><user_void_operation/></operation>";

/// Every class with every key, and no value at its default.
constexpr std::string_view EVERYTHING = R"(
  <streaming_assets_content_bundle id="own" path="a.zip" hash="0123abcd" expire="5"/>
  <downloadable_content_bundle id="remote" path="b.zip" hash="4567abcd" expire="6" size="7"/>
  <static_content_file path="a.json" id="file"><bundle>own</bundle></static_content_file>
  <static_content_file path="b.png" id="image"><bundle>
    <content_bundle id="inline" path="c.zip" hash="89abcdef" expire="8"/>
  </bundle></static_content_file>

  <picture id="picture"><picture_data_json>
    <content_file path="a.json"><bundle>remote</bundle></content_file></picture_data_json></picture>
  <level id="level"><picture><random_object_accessor><objects><element>
    <random_object weight="1"><object><current_picture_accessor><levels>
      <value_object_accessor><value>levels</value></value_object_accessor>
    </levels></current_picture_accessor></object></random_object>
  </element></objects></random_object_accessor></picture></level>
  <level_list id="list"><items><element>level</element></items></level_list>
  <levels id="levels" icon="i" bg_image="b" counter_color="c" bg_main_screen_image="m"
          is_main="True">
    <available><condition_has_locked_levels><levels_pack>
      <value_object_accessor><value>packs</value></value_object_accessor>
    </levels_pack></condition_has_locked_levels></available>
    <activate><activate_levels_pack_action>...</activate_levels_pack_action></activate>
    <reset_new_bonus_marker>
      <reset_new_bonus_marker_action>...</reset_new_bonus_marker_action></reset_new_bonus_marker>
    <update_last_interaction_time_to_current>
      <update_last_interaction_time_to_current_action>
        ...
      </update_last_interaction_time_to_current_action>
    </update_last_interaction_time_to_current>
    <list><ab_object_accessor><objects><element><ab_object>
      <condition><condition_true/></condition>
      <object><value_object_accessor><value>list</value></value_object_accessor></object>
    </ab_object></element></objects></ab_object_accessor></list>
  </levels>
  <levels_pack id="packs"><items><element>levels</element></items></levels_pack>
  <start_level_action id="start">...</start_level_action>
  <finish_level_action id="finish">...</finish_level_action>
  <fail_level_action id="fail">...</fail_level_action>
  <difference_found_action id="found">...</difference_found_action>
  <difference_fail_action id="miss">...</difference_fail_action>

  <static_bundle_asset name="ui" version="3" path="p" consider_resolution="True" id="ui"/>
  <static_atlas_asset atlas_name="icons" id="icons"><bundle>ui</bundle></static_atlas_asset>
  <static_prefab_asset prefab_name="chest" id="chest"><bundle>
    <bundle_asset name="props" version="1" path="q" consider_resolution="True"/>
  </bundle></static_prefab_asset>
  <booster id="hint"><icon><icon_set path="{small}/hint"><atlas>
    <tmp_pro_sprite_asset atlas_name="text"><bundle>ui</bundle></tmp_pro_sprite_asset>
  </atlas></icon_set></icon></booster>
  <resource id="gold"><icon><measured_prefab_asset prefab_name="coin">
    <bundle>ui</bundle>
    <sizes><element key="ultra_hd"><explicit_size width="4" height="2"/></element></sizes>
  </measured_prefab_asset></icon></resource>
  <good id="hat"/>

  <pack id="pack" show_popup_on_top="False">
    <reward><reward_list show_popup="False"><items>
      <element><random_reward num_items="2" show_popup="False"><items><element>
        <random_reward_item chance="30"><reward>
          <reward quantity="2" show_popup="False" free="True"><good>hat</good></reward>
        </reward></random_reward_item></element></items></random_reward></element>
      <element><conditional_reward show_popup="False">
        <condition><condition_false/></condition>
        <reward><reward quantity="3" show_popup="False" free="True" good="hint"/></reward>
      </conditional_reward></element>
    </items></reward_list></reward>
    <price><price_list><items>
      <element><price/></element>
      <element><resource_price>
        <count><price_count value="1.5" old_value="3" discount_percent="50"/></count>
        <resource>gold</resource>
      </resource_price></element>
    </items></price_list></price>
    <real_price><element key="test">
      <price_count value="0.99" old_value="2" discount_percent="5"/></element></real_price>
    <available><condition_pack_purchased purchased="2">
      <pack>pack</pack><compare>lt</compare></condition_pack_purchased></available>
    <special>best</special>
    <icon>chest</icon>
    <show_reward_condition><condition_false/></show_reward_condition>
    <buy_action><pack_buy_action>...</pack_buy_action></buy_action>
  </pack>
  <shop id="shop">
    <catalog><element key="app_store">
      <shop_catalog><packs><element>pack</element></packs></shop_catalog></element></catalog>
    <showcase><element key="vip"><showcase_catalog><items><element>
      <showcase_item><visible><condition_false/></visible><pack>pack</pack></showcase_item>
    </element></items></showcase_catalog></element></showcase>
    <online><element key="custom_bar">
      <shop_catalog><packs><element>pack</element></packs></shop_catalog></element></online>
  </shop>

  <bonus id="plain" weight="1">
    <activate><bonus_activate_action>...</bonus_activate_action></activate></bonus>
  <bonus_items id="hints" weight="2" number="3"><item>hint</item></bonus_items>
  <bonus_levels_pack id="more" weight="4"><levels>levels</levels></bonus_levels_pack>
  <bonus_pack id="gift"><list><element>hints</element><element>more</element></list></bonus_pack>
  <preset_bonus_list id="gifts">
    <get_next><preset_bonus_list_get_next_action>...<bonus_list>gifts</bonus_list>
      </preset_bonus_list_get_next_action></get_next>
    <items><element>gift</element></items>
  </preset_bonus_list>
  <bonus_reward id="reward">
    <available><condition_false/></available>
    <activate><bonus_reward_activate_action>...</bonus_reward_activate_action></activate>
    <bonus_list>gifts</bonus_list>
  </bonus_reward>
  <daily_bonus id="daily" period="60"/>
  <accumulative_bonus id="pile" max_accumulated="9"/>

  <modal id="prompt">
    <available><condition_false/></available>
    <accept><modal_accept_action>...</modal_accept_action></accept>
    <discard><modal_discard_action>...</modal_discard_action></discard>
  </modal>

  <game_data id="game" version="1">
    <user_gold>gold</user_gold>
    <start_level>start</start_level><finish_level>finish</finish_level><fail_level>fail</fail_level>
    <difference_found>found</difference_found><difference_fail>miss</difference_fail>
    <like_game>prompt</like_game><rate_us>prompt</rate_us><send_report>prompt</send_report>
    <ios_store_review>prompt</ios_store_review>
    <levels_pack_bonus>daily</levels_pack_bonus>
  </game_data>)";

class ContentDataTest : public testing::Test {
  // Nothing here calls the application, but it has to exist for as long as the test loads and
  // writes game data.
  Testing::TestApp _app;
};

TEST_F(ContentDataTest, EveryKeyIsWrittenAsItWasRead) {
  // The dots are escaped because bare ones would match any three characters. Single dots, as in
  // "a.zip" or "1.5", stay as they are. The replacement must hold no dollar sign, which
  // regex_replace would treat as a reference to the match.
  const std::string document = std::regex_replace(std::string(EVERYTHING), std::regex(R"(\.\.\.)"),
                                                  std::string(ACTION_KEYS));
  Testing::LoadGameData(document);

  // The document has many elements at its top, so it is wrapped in a single root like the one the
  // manifest writes. A key that was not read would come back absent or with its default, and
  // either differs, since the document holds no defaults. ContainerEq lists the facts that are
  // missing and those that are too many.
  EXPECT_THAT(Facts(Write(&GameDataManifest::Manifest().Document())),
              ContainerEq(Facts("<root>" + document + "</root>")));
}

TEST_F(ContentDataTest, AbsentKeysHaveTheirDefaults) {
  // Each pair holds what is read and what must be written. Plain values are written even at their
  // defaults, and an empty list stays as an empty element. A reference that was never set leaves
  // nothing: conditional_reward can hold a condition and a reward, yet neither appears. A default
  // may also be an object, as the visible condition of showcase_item shows.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<content_bundle/>", R"(<content_bundle id="" path="" hash="" expire="604800"/>)"},
      {"<downloadable_difference/>", R"(<downloadable_difference path="" index="0" x="0" y="0"/>)"},
      {"<reward/>", R"(<reward quantity="1" show_popup="True" free="False"/>)"},
      {"<random_reward/>",
       R"(<random_reward num_items="1" show_popup="True"><items/></random_reward>)"},
      {"<conditional_reward/>", R"(<conditional_reward show_popup="True"/>)"},
      {"<showcase_item/>", "<showcase_item><visible><condition_true/></visible></showcase_item>"},
      {"<layout_data/>", R"(<layout_data horizontal_offset="0" vertical_offset="0"
                                         horizontal_align="left" vertical_align="top"/>)"}};

  for (const auto& [read, written] : cases) {
    // Reading as DataObject lets one loop serve every case: the name of the element decides which
    // class is made, and writing gives that name back.
    EXPECT_EQ(Facts(Write(&ReadObject<DataObject>(read))), Facts(written));
  }
}

TEST_F(ContentDataTest, ContextsCarryTheFactsOfPlayUnderTheirKeys) {
  Testing::InitGameData();
  User::User user;
  Pictures::DifferenceFoundContext found(user);
  found.SetDifferenceIndex(1);
  // The two touch values differ, so swapped setters or keys would show: touch_x must come out as 2
  // and touch_y as 3.
  found.SetTouchX(2);
  found.SetTouchY(3);
  found.SetZoom(150);
  found.SetScreen(1);
  found.SetLevelTime(6);
  Pictures::FailLevelContext failed(user);
  // The level time is left unset on this one, and the 0 expected below shows that it is written
  // all the same.
  failed.SetForce(1);
  failed.SetHintsUseCount(2);
  failed.SetAddTimeCount(3);
  Pictures::StartLevelContext started(user);
  Pictures::FinishLevelContext finished(user);
  Pictures::DifferenceFailContext missed(user);
  Price::PackBuyActionContext bought(user);

  // The pointers own nothing; they lead to the contexts above, which live until the test ends. The
  // expected texts name neither a user nor a level, so the user given to each context must not be
  // written. The quantity of a purchase starts at 1, while the other numbers start at 0.
  const std::vector<std::pair<DataObject*, std::string>> cases{
      {&found,
       R"(<difference_found_context difference_index="1" touch_x="2" touch_y="3"
                                    zoom="150" screen="1" level_time="6"/>)"},
      {&failed,
       R"(<fail_level_context force="1" hints_use_count="2" add_time_count="3" level_time="0"/>)"},
      {&started, R"(<start_level_context level_time="0"/>)"},
      {&finished,
       R"(<finish_level_context hints_use_count="0" add_time_count="0" level_time="0"/>)"},
      {&missed,
       R"(<difference_fail_context touch_x="0" touch_y="0" zoom="0" screen="0" level_time="0"/>)"},
      {&bought, R"(<pack_buy_action_context quantity="1"/>)"}};
  for (const auto& [context, written] : cases) EXPECT_EQ(Facts(Write(context)), Facts(written));
  // The key used in the XML also finds the value in the object, as the type that is asked for.
  EXPECT_EQ(found.GetPropertyValue<int>("zoom"), 150);
  // The level was never set, so asking for it by its key gives null and does not throw.
  EXPECT_EQ(finished.GetPropertyValue<Pictures::Level*>("level"), nullptr);
}

}  // namespace
}  // namespace Game::Data
