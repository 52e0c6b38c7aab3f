#pragma once
// GameNotification: one notification of the device's notification service as the game sees
// it. It wraps the service's own value and reads and writes its fields; a new one holds the
// service's defaults (no id, empty texts, no badge).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/services/notifications/local_notification.h"

namespace Ferrule {

class GameNotification {
 public:
  GameNotification() = default;
  explicit GameNotification(services::LocalNotification a_internal) : m_internal(std::move(a_internal)) {}

  std::optional<std::int32_t> Id() const { return m_internal.id; }
  void SetId(std::optional<std::int32_t> a_id) { m_internal.id = a_id; }
  const std::string& Title() const { return m_internal.title; }
  void SetTitle(std::string a_title) { m_internal.title = std::move(a_title); }
  const std::string& Body() const { return m_internal.body; }
  void SetBody(std::string a_body) { m_internal.body = std::move(a_body); }
  const std::string& Data() const { return m_internal.data; }
  void SetData(std::string a_data) { m_internal.data = std::move(a_data); }
  std::int32_t BadgeNumber() const { return m_internal.badgeNumber; }
  void SetBadgeNumber(std::int32_t a_badge) { m_internal.badgeNumber = a_badge; }

  const services::LocalNotification& InternalNotification() const { return m_internal; }

 private:
  services::LocalNotification m_internal;
};

}  // namespace Ferrule
