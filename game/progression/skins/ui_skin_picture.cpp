/*
 * Shows a skin's picture by cutting a fixed rectangle from the skin's sheet, which loads
 * asynchronously through the shared sprite cache. SetSkin numbers each request in m_load, and the
 * completion handler compares its own number with that field before it touches the image. The
 * current skin id changes together with the picture, at completion or on clearing, not when a load
 * starts.
 */
#include "game/progression/skins/ui_skin_picture.h"

#include "game/core/art/art_paths.h"
#include "game/core/statics/orvane_statics.h"
#include "game/progression/skins/ui_units_list_entry.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/routines/cancellation.h"
#include "platform/engine/ui/image.h"

namespace game {

void UISkinPicture::SetSkin(const std::string& a_id) {
  const std::uint64_t load = ++m_load;  // a load still in flight is dropped
  if (a_id.empty()) {
    // A cell without a unit shows no body rather than the last cell's.
    if (engine::Image* image = m_image.Get()) {
      image->SetSprite(nullptr);
      image->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    m_currentSkin.clear();
    return;
  }
  engine::SpriteCache::Shared()
      .LoadAsync(ArtPaths::UnitSkinSheet(a_id), engine::CancellationToken::ForLifetimeOf(this))
      .OnCompleted([self = engine::Ref<UISkinPicture>(this), load, a_id](const engine::Task<engine::SpritePtr>& a_task) {
        UISkinPicture* picture = self.Get();
        // If requests 4 and 5 overlap, m_load is 5, so the answer to 4 returns here whichever
        // finishes first.
        if (!picture || load != picture->m_load || !a_task.IsSucceeded() || !a_task.Result() || !a_task.Result()->texture) {
          return;
        }
        engine::Image* image = picture->m_image.Get();
        if (!image) return;
        // Clearing sets alpha to 0, so without this reset a newly loaded sprite would stay
        // invisible.
        image->SetColor(engine::Color::White());
        image->SetSprite(OrvaneStatics::CreateSubSprite(a_task.Result()->texture, UIUnitsListEntry::kIconX,
                                                        UIUnitsListEntry::kIconY, UIUnitsListEntry::kIconWidth,
                                                        UIUnitsListEntry::kIconHeight));
        picture->m_currentSkin = a_id;
      });
}

}  // namespace game
