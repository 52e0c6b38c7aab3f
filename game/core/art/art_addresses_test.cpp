// Every picture and skeleton the game asks for by address, worked out from the shipped tables
// and the address rules, must be a file the engine can read. A new id in a table without its
// art, a renamed picture or a broken drawing fails here, naming each address.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/json/json.h"
#include "framework/json/json_reader.h"
#include "game/core/art/art_paths.h"
#include "game/core/configs/items_list_text.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/skeleton/skeleton_data.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Path = Constants::Path;
using EType = EquipmentData::EType;

// The tables are loaded once, at the first call, and shared by the tests. A load error is reported
// in the test that happens to call first.
const OrvaneConfigTables& Tables() {
  static const OrvaneConfigTables tables = [] {
    OrvaneConfigTables loaded;
    std::string error;
    EXPECT_TRUE(LoadConfigTables(ConfigTablesFolder(), loaded, error)) << error;
    return loaded;
  }();
  return tables;
}

// Collects the addresses that name no readable picture, so that one run lists them all.
class Pictures {
 public:
  void Expect(const std::string& a_what, const std::string& a_address) {
    // Counts requests, not files, so that a run which asked for nothing can be told from one that
    // found everything.
    ++m_checked;
    const auto file = engine::AssetPaths::FindFile(a_address);
    if (!file) {
      m_missing.push_back(a_what + ": " + a_address);
      return;
    }
    // Several addresses can lead to one file, as the "[name]" parts of an atlas do, so each file
    // is decoded once. A file that fails to decode is therefore reported with the first address
    // that led to it.
    if (!m_decoded.insert(file->string()).second) return;
    std::string error;
    if (!engine::SpriteCache::Decode(*file, error)) m_missing.push_back(a_what + ": " + a_address + " does not decode: " + error);
  }
  int Checked() const { return m_checked; }
  std::string Report() const {
    std::ostringstream text;
    // Each entry starts on its own line, so the report can follow directly after the assertion's
    // text.
    for (const std::string& line : m_missing) text << "\n  " << line;
    return text.str();
  }
  bool AllFound() const { return m_missing.empty(); }

 private:
  int m_checked = 0;
  std::vector<std::string> m_missing;
  std::set<std::string> m_decoded;
};

// Every {"type", "id"} object anywhere in a table file: the items the table names.
void CollectItems(const Ferrule::Json& a_node, std::set<std::pair<std::string, std::string>>& o_items) {
  if (a_node.is_object()) {
    const auto type = a_node.find("type");
    const auto id = a_node.find("id");
    // Both values must be strings; an object whose id is a number, for example, is not taken as an
    // item.
    if (type != a_node.end() && id != a_node.end() && type->is_string() && id->is_string()) {
      o_items.emplace(type->get<std::string>(), id->get<std::string>());
    }
    // The walk goes on below an object that is itself an item, so items nested inside it are found
    // as well. The set drops repeats.
    for (const auto& [key, value] : a_node.items()) CollectItems(value, o_items);
  } else if (a_node.is_array()) {
    for (const auto& value : a_node) CollectItems(value, o_items);
  }
}

// The item keys that a text may show as "<sprite name=KEY>": the items of every table but
// tutorial flags, ad-cap counters and the product keys heading the paid offers' reward
// lists; every upgradable row, its "A|B" icon and the paid form of each boost; the pet's
// skills; partners, skins and equipment kinds as items; attributes; and the counters the
// screens show with icons (stars, the ad mark, experience, level, forge level).
std::set<std::string> TextIconKeys(const OrvaneConfigTables& a_tables) {
  std::set<std::pair<std::string, std::string>> items;
  // The raw files are read instead of the loaded tables, so an item is found in whichever field it
  // stands, including fields this test does not know.
  for (const fs::directory_entry& entry : fs::directory_iterator(ConfigTablesFolder())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream stream(entry.path());
    std::stringstream text;
    text << stream.rdbuf();
    Ferrule::Json root;
    std::string error;
    // A file that does not parse is reported, and the other files are still read.
    EXPECT_TRUE(Ferrule::ParseJson(text.str(), root, &error)) << entry.path() << ": " << error;
    CollectItems(root, items);
  }
  std::set<std::string> skipped = {Constants::Item::Type::HINT, Constants::Item::Type::AD_WATCH};
  for (const auto& list : a_tables.general.m_inAppPurchasesRewards.value_or(std::vector<std::optional<Ferrule::ItemsList>>{})) {
    // The first item of each paid reward list is the product key. Its whole type is skipped, so
    // other items of that type get no key from this step either.
    if (list && !list->items.empty()) skipped.insert(list->items.front().type);
  }
  std::set<std::string> keys;
  for (const auto& [type, id] : items) {
    // Type and id are joined as in the popup texts: CHEST and GOLD give "CHEST_GOLD".
    if (!skipped.contains(type)) keys.insert(type + "_" + id);
  }
  for (const auto& row : a_tables.upgrades.data.value_or(std::vector<UpgradeRequirementsGeneratorData>{})) {
    keys.insert(row.id);
    const std::size_t bar = row.payload.find('|');
    // The payload counts as an icon only with exactly one bar and no colon: "A|B" gives "A_B",
    // while "A|B|C" and "A:1|B" are left out, since they are not a plain pair.
    if (bar != std::string::npos && row.payload.find('|', bar + 1) == std::string::npos && row.payload.find(':') == std::string::npos) {
      keys.insert(row.payload.substr(0, bar) + "_" + row.payload.substr(bar + 1));
    }
    // A boost is shown under two keys, its own row id and the in-app type joined to that id, and
    // both need a picture.
    if (row.id.starts_with("BOOST_")) keys.insert(std::string(Constants::Item::Type::INAPP) + "_" + row.id);
    if (row.id == "PET_MAIN") {
      // A payload that does not parse as an item list adds no keys here.
      for (const Ferrule::Item& skill : ParseItemsListText(row.payload).value_or(std::vector<Ferrule::Item>{})) {
        keys.insert(skill.type + "_" + skill.id);
      }
    }
  }
  for (const PartnerData& partner : a_tables.partners.data.value_or(std::vector<PartnerData>{})) keys.insert("PARTNER_" + partner.id);
  for (const auto& skin : a_tables.units.data.value_or(std::vector<std::shared_ptr<SkinData>>{})) keys.insert("UNIT_" + skin->id);
  keys.insert("EQUIPMENT_MERGE_OBJECT");
  for (const EType kind : EquipmentData::kForgedKinds) keys.insert("EQUIPMENT_" + EquipmentData::NameOf(kind));
  for (int attribute = 1; attribute <= 5; ++attribute) {
    keys.insert("ATTRIBUTE_" + Constants::NameOf(static_cast<Constants::EAttributes>(attribute)));
  }
  // These keys are listed by hand because no step above is sure to produce them.
  for (const char* fixed : {"BIGNUM_STAR", "BIGNUM_STAR_EMPTY", "CURRENCY_AD_WATCH", "PLAYER_XP", "PLAYER_LEVEL", "FORGE_LEVEL"}) {
    keys.insert(fixed);
  }
  return keys;
}

TEST(ArtAddressesTest, EveryAddressTheTablesNameIsAReadablePicture) {
  const OrvaneConfigTables& tables = Tables();
  Pictures pictures;

  // Guns on the board, by sprite name, and in the units' hands, by type and tier of level.
  const std::vector<std::string>* gunNames = tables.equipmentSprites.Names(EType::MERGE_OBJECT);
  // Without the list of names there is nothing to loop over, so the test stops here instead of
  // using a null pointer.
  ASSERT_TRUE(gunNames);
  for (const std::string& name : *gunNames) pictures.Expect("gun icon", std::string(Path::VISUAL_MERGE_OBJECTS_FOLDER) + name + ".png");
  for (int level = 1; level <= 70; ++level) {
    // Types repeat every ten levels, and a multiple of ten is type 10, not 0: level 23 gives type
    // 3, level 30 gives type 10.
    const int type = level <= 10 ? level : (level % 10 == 0 ? 10 : level % 10);
    // The tier rises after every tenth level and stops at 6: level 10 gives 19 / 10 = 1, level 11
    // gives 2, and level 70 gives 7, held at 6.
    const int tier = std::clamp((level + 9) / 10, 1, 6);
    pictures.Expect("held gun of level " + std::to_string(level),
                    std::string(Path::GUNS_VISUAL_PREFABS_ICONS_FOLDER) +
                        Constants::Guns::NameOf(static_cast<Constants::Guns::EId>(type)) + "_" + std::to_string(tier) + ".png");
  }
  // Forged pieces by kind and sprite name, and each kind's own icon.
  for (const EType kind : EquipmentData::kForgedKinds) {
    const std::string kindName = EquipmentData::NameOf(kind);
    const std::vector<std::string>* names = tables.equipmentSprites.Names(kind);
    ASSERT_TRUE(names) << kindName;
    for (const std::string& name : *names) {
      pictures.Expect("forged piece", std::string(Path::VISUAL_EQUIPMENT_FOLDER) + "ICONS/" + kindName + "/" + name + ".png");
    }
    pictures.Expect("forged kind", std::string(ArtPaths::EQUIPMENT_TYPES_FOLDER) + kindName + ".png");
  }
  for (const auto& skin : tables.units.data.value_or(std::vector<std::shared_ptr<SkinData>>{})) {
    pictures.Expect("unit skin", ArtPaths::UnitSkinSheet(skin->id));
  }
  for (const PartnerData& partner : tables.partners.data.value_or(std::vector<PartnerData>{})) {
    pictures.Expect("partner illustration", std::string(Path::PARTNERS_FOLDER) + "L/" + partner.id + ".png");
    pictures.Expect("partner card", std::string(Path::PARTNERS_FOLDER) + "S/" + partner.id + ".png");
  }
  for (const auto& mission : tables.missions.data.value_or(std::vector<std::shared_ptr<Ferrule::MissionGeneratorData>>{})) {
    // The mission id names one picture inside the atlas, so the address is the atlas path followed
    // by the id in brackets.
    pictures.Expect("mission icon", std::string(Path::MISSIONS_ICONS_ATLAS) + "[" + mission->id + "]");
  }
  const auto raids = tables.stages.GetRaidGenerators();
  // An empty list would let the loop below pass without checking a single raid icon.
  ASSERT_TRUE(raids && !raids->empty());
  for (const StageDataGenerator* raid : *raids) {
    pictures.Expect("raid icon", std::string(Path::RAID_ICONS_ATLAS) + "[T_Icon_" + raid->id + "]");
  }
  const UpgradeRequirementsGeneratorData* pet = tables.upgrades.Find("PET_MAIN");
  // The skills are read from this row's payload, so without the row they could not be checked at
  // all.
  ASSERT_TRUE(pet);
  for (const Ferrule::Item& skill : ParseItemsListText(pet->payload).value_or(std::vector<Ferrule::Item>{})) {
    const std::string key = skill.type + "_" + skill.id;
    pictures.Expect("pet skill info icon", std::string(Path::PET_SKILLS_ICONS_FOLDER) + key + ".png");
    pictures.Expect("pet skill badge", "Assets/_OrvaneVisual/ART/Ironvale/ui_kit/pet/skills//" + key + ".png");
  }
  for (const auto& entry : tables.shop.data.value_or(std::vector<std::shared_ptr<ShopEntryData>>{})) {
    // An entry may have no sprite of its own; only an address that is given must be readable.
    if (!entry->sprite.empty()) pictures.Expect("shop entry " + entry->id, entry->sprite);
  }
  for (const std::string& key : TextIconKeys(tables)) {
    pictures.Expect("text icon", std::string(Path::TEXT_ICONS_ATLAS_PATH) + "[" + key + "]");
  }
  // Projectiles and what they leave behind, by pool tag.
  for (const GunData& gun : tables.guns.data.value_or(std::vector<GunData>{})) {
    for (const ShotData& shot : gun.shots) {
      pictures.Expect("projectile", ArtPaths::EffectSprite(shot.projectileId));
      // Leaving something behind is optional for a shot, so an empty tag is passed over.
      if (!shot.spawnOnDestroy.empty()) pictures.Expect("projectile end", ArtPaths::EffectSprite(shot.spawnOnDestroy));
    }
  }
  for (const char* tag : {Constants::VFX::HIT, Constants::VFX::DEATH, Constants::VFX::UPGRADE}) {
    pictures.Expect("pooled effect", ArtPaths::EffectSprite(tag));
  }
  for (const char* fixed : {ArtPaths::MUZZLE_FLASH, ArtPaths::UNIT_SHADOW, ArtPaths::HEAL, ArtPaths::WASP, ArtPaths::CURTAIN}) {
    pictures.Expect("effect", fixed);
  }

  // The background layers of every environment a stage chain runs through.
  std::map<std::string, std::vector<ArtPaths::BackgroundLayer>> backgrounds;
  std::string error;
  ASSERT_TRUE(ArtPaths::ReadBackgroundLayers(backgrounds, error)) << error;
  // Stage chains can share environments; the set has each one checked once.
  std::set<std::string> environments;
  for (const StageDataGenerator& chain : tables.stages.data.value_or(std::vector<StageDataGenerator>{})) {
    environments.insert(chain.environments.begin(), chain.environments.end());
  }
  for (const std::string& environment : environments) {
    const auto it = backgrounds.find(environment);
    if (it == backgrounds.end()) {
      // Reported without stopping, so one run names every environment that lacks layers as well as
      // the missing pictures.
      ADD_FAILURE() << "no background layers for the environment " << environment;
      continue;
    }
    for (const ArtPaths::BackgroundLayer& layer : it->second) pictures.Expect(environment + " " + layer.layer, layer.sprite);
  }

  EXPECT_TRUE(pictures.AllFound()) << pictures.Report();
  // Guards against empty tables, with which the check above would pass for want of anything to
  // look at.
  EXPECT_GT(pictures.Checked(), 0);
}

// What one skeleton must hold: the skins and animations the game sets by name, the bones
// guns hang on and the events it listens to.
struct SkeletonNeeds {
  // The failure messages name the skeleton by this address, as it is also the trace of the test.
  std::string address;
  std::set<std::string> skins;
  std::set<std::string> animations;
  std::set<std::string> bones;
  // The animation is kept with the event because it is not enough for the skeleton to define the
  // event: that animation has to raise it.
  std::map<std::string, std::string> events;  // event -> the animation that raises it
};

std::vector<SkeletonNeeds> Needs(const OrvaneConfigTables& a_tables) {
  std::vector<SkeletonNeeds> needs;
  // Hit and death are played without a gun prefix, so they are named here once and not combined
  // with the prefixes below.
  SkeletonNeeds unit{ArtPaths::UNIT_SKELETON, {}, {Constants::Animation::HIT, Constants::Animation::DEATH}, {}, {}};
  // A unit without a gun uses the "empty" prefix, which no gun row has to mention, so it is put in
  // from the start.
  std::set<std::string> prefixes = {Constants::Animation::EMPTY};
  for (GunData gun : a_tables.guns.data.value_or(std::vector<GunData>{})) {
    // The payload table must be built before values are read from it. The gun is a copy, so the
    // shared tables stay as they were loaded.
    gun.BuildPayloadTable();
    prefixes.insert(gun.GetPayloadValue(Constants::Guns::PayloadKeys::ANIMATION_PREFIX));
    unit.bones.insert(gun.GetPayloadValue(Constants::Guns::PayloadKeys::BONE_NAME));
  }
  for (const std::string& prefix : prefixes) {
    for (const char* name : {Constants::Animation::IDLE, Constants::Animation::MOVE, Constants::Animation::ATTACK}) {
      // Each prefix needs all three movements: two different prefixes make six animations. Guns
      // that share a prefix add nothing more.
      unit.animations.insert(prefix + "_" + name);
    }
  }
  for (const auto& skin : a_tables.units.data.value_or(std::vector<std::shared_ptr<SkinData>>{})) unit.skins.insert(skin->id);
  needs.push_back(unit);

  // Enemies and bosses have no gun: their prefix stays "empty".
  const std::string empty = Constants::Animation::EMPTY;
  for (const StageVisualData& visuals : a_tables.stageVisuals.data.value_or(std::vector<StageVisualData>{})) {
    std::vector<std::string> templates = visuals.unitsVisuals;
    // Bosses are joined to the ordinary enemies because both must hold the same four animations.
    templates.insert(templates.end(), visuals.bossIds.begin(), visuals.bossIds.end());
    for (const std::string& address : templates) {
      needs.push_back({ArtPaths::SkeletonOfVisualTemplate(address), {},
                       {empty + "_" + Constants::Animation::IDLE, empty + "_" + Constants::Animation::MOVE,
                        Constants::Animation::HIT, Constants::Animation::DEATH},
                       {},
                       {}});
    }
  }
  // The pet's nine skins are set by number, so each number has to exist as a skin name.
  needs.push_back({ArtPaths::PET_SKELETON, {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                   {Constants::Animation::IDLE, Constants::Animation::MOVE}, {}, {}});
  // The hammer's blow is announced by an event inside its hit animation; were it missing there,
  // the animation would play and nothing listening for the blow would hear it.
  needs.push_back({ArtPaths::FORGE_HAMMER_SKELETON, {}, {Constants::Animation::Forge::IDLE, Constants::Animation::Forge::HIT}, {},
                   {{ArtPaths::FORGE_HIT_EVENT, Constants::Animation::Forge::HIT}}});
  needs.push_back({ArtPaths::MERGE_EFFECT_SKELETON, {}, {ArtPaths::MERGE_ANIMATION}, {}, {}});
  return needs;
}

TEST(ArtAddressesTest, SkeletonsHoldWhatTheGamePlaysAndDrawReadablePictures) {
  Pictures pictures;
  for (const SkeletonNeeds& need : Needs(Tables())) {
    SCOPED_TRACE(need.address);
    // A skeleton that cannot be loaded is reported and skipped, so the remaining ones are still
    // checked in the same run.
    const auto data = engine::SkeletonData::Load(need.address);
    if (!data) {
      ADD_FAILURE() << "no skeleton at " << need.address;
      continue;
    }
    for (const std::string& skin : need.skins) EXPECT_TRUE(data->FindSkin(skin)) << "skin " << skin;
    for (const std::string& animation : need.animations) EXPECT_TRUE(data->FindAnimation(animation)) << "animation " << animation;
    // The search returns an index, and 0 is a valid bone; only a negative result means that it was
    // not found.
    for (const std::string& bone : need.bones) EXPECT_GE(data->FindBone(bone), 0) << "bone " << bone;
    for (const auto& [event, animationName] : need.events) {
      const engine::AnimationData* animation = data->FindAnimation(animationName);
      // Stops the test here, since the animation's events are read through this pointer next.
      ASSERT_TRUE(animation);
      const bool raised = std::any_of(animation->events.begin(), animation->events.end(),
                                      [&](const engine::EventKey& a_key) { return data->events[a_key.event].name == event; });
      EXPECT_TRUE(raised) << animationName << " raises no " << event;
    }
    for (const engine::SkinData& skin : data->skins) {
      for (const auto& [key, attachment] : skin.attachments) {
        // The first half of an attachment's key is the slot index, used here to name the slot in
        // the report. All skins of the skeleton are covered, not just those the game sets by name.
        pictures.Expect("skin " + skin.name + " slot " + data->slots[key.first].name, attachment.sprite);
      }
    }
  }
  EXPECT_TRUE(pictures.AllFound()) << pictures.Report();
}

TEST(ArtAddressesTest, SwappingTheUnitSheetForASkinsPictureSwapsEveryPart) {
  const auto data = engine::SkeletonData::Load(ArtPaths::UNIT_SKELETON);
  ASSERT_TRUE(data);
  // The sheet is the picture from which the unit's parts are cut. A skin replaces it by another
  // picture with the same part names, which is what makes the names below matter.
  const std::string sheet = ArtPaths::SkeletonSheet(*data);
  ASSERT_FALSE(sheet.empty()) << "the unit draws no part from a sheet, so a skin cannot swap it";
  Pictures pictures;
  int swapped = 0;
  for (const auto& skin : Tables().units.data.value_or(std::vector<std::shared_ptr<SkinData>>{})) {
    // The default skin lists the parts that are drawn, so its attachments are the ones a swap has
    // to cover.
    for (const auto& [key, attachment] : data->DefaultSkin()->attachments) {
      std::string from;
      std::string name;
      // Parts with a picture of their own, or from another sheet, are untouched by the swap and
      // are passed over.
      if (!engine::AssetPaths::SplitAtlasAddress(attachment.sprite, from, name) || from != sheet) continue;
      ++swapped;
      // The part keeps its name and only the sheet changes: "[name]" must be found in the skin's
      // sheet as it was in the unit's.
      pictures.Expect("skin " + skin->id + " part " + name, ArtPaths::UnitSkinSheet(skin->id) + "[" + name + "]");
    }
  }
  // Counts skins times swapped parts, for example 4 skins with 6 parts give 24. Zero would mean
  // that no part was compared and the check below proved nothing.
  EXPECT_GT(swapped, 0);
  EXPECT_TRUE(pictures.AllFound()) << pictures.Report();
}

}  // namespace
}  // namespace game
