/*
 * Changes how a unit's body looks, by pointing its skeleton's sheet at a skin's picture or by
 * giving a plain sprite a random picture. Skin requests, including the random one made on enable,
 * run through one coroutine, whose load counter decides whether a finished load may still apply.
 */
#include "game/battle/visuals/unit_visual_skins.h"

#include "framework/core/random_source.h"
#include "framework/extensions/asset_loader.h"
#include "framework/utils/float_to_int.h"
#include "game/core/art/art_paths.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace game {

void UnitVisual_Skins::SetSkin(const std::string& a_id) { SetSkinAsync(a_id); }

engine::Task<bool> UnitVisual_Skins::SetSkinAsync(std::string a_id) {
  const engine::Ref<UnitVisual_Skins> self(this);
  const std::uint64_t load = ++m_skinLoad;
  const std::string sheet = ArtPaths::UnitSkinSheet(a_id);
  const engine::SpritePtr picture = co_await Ferrule::AssetLoader::LoadSprite(sheet);
  // Both the object and the counter may have changed during the wait. With loads 1 and 2 in flight
  // the counter is 2, so load 1 gives up whichever finishes first.
  if (!self || !picture || load != self->m_skinLoad) co_return false;
  engine::SkeletonAnimation* skeleton = self->m_animation.Get();
  const engine::Skeleton* posed = skeleton ? skeleton->GetSkeleton() : nullptr;
  if (!posed) co_return false;
  skeleton->SetTextureOverride(ArtPaths::SkeletonSheet(posed->Data()), sheet);
  self->m_currentSkin = a_id;
  co_return true;
}

void UnitVisual_SkinsRandomOnEnable::OnEnableRoutine() {
  if (m_selectFrom.empty()) return;
  // The upper bound is exclusive, so a list of three gives 0 to 2.
  const int index = Ferrule::RandomSource::Default().RangeInt(0, static_cast<int>(m_selectFrom.size()));
  SetSkinAsync(m_selectFrom[static_cast<std::size_t>(index)]);
}

void UnitVisual_StaticSprite::OnEnableRoutine() {
  engine::WorldSprite* renderer = m_spriteRenderer.Get();
  if (!renderer) return;
  if (m_randomFromTheList.empty()) {
    renderer->SetSprite(nullptr);
  } else {
    const int index = Ferrule::RandomSource::Default().RangeInt(0, static_cast<int>(m_randomFromTheList.size()));
    renderer->SetSprite(m_randomFromTheList[static_cast<std::size_t>(index)]);
  }
  renderer->SetSortingOrder(-Ferrule::RoundToInt32(GetTransform().Position().y));
}

}  // namespace game
