/*
 * Purchases are recorded first and answered later: Purchase appends a request, then either parks
 * the callback or posts a closure that passes the outcome to Answered and calls the callback. The
 * outcome is fixed during the call, so a later Configure does not change a purchase under way.
 * Current, Install and ScopedInAppStore share one static pointer.
 */
#include "platform/services/purchases/in_app_store.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/log/log.h"
#include "platform/services/common/later.h"

namespace services {
namespace {

std::shared_ptr<InAppStore>& Installed() {
  static std::shared_ptr<InAppStore> installed;
  return installed;
}

}  // namespace

std::shared_ptr<InAppStore> InAppStore::Current() {
  std::shared_ptr<InAppStore>& installed = Installed();
  if (!installed) installed = std::make_shared<InAppStore>();
  return installed;
}

void InAppStore::Install(std::shared_ptr<InAppStore> a_store) { Installed() = std::move(a_store); }

std::optional<std::string> InAppStore::PriceText(std::string_view a_productId) const {
  const auto found = m_settings.prices.find(a_productId);
  if (found == m_settings.prices.end()) return std::nullopt;
  return found->second;
}

void InAppStore::Purchase(std::string_view a_productId, Answer a_answer) {
  m_requests.push_back({std::string(a_productId), std::nullopt});
  // An index survives the reallocation that later purchases may cause, where a reference would
  // dangle; entries are never removed, so it keeps naming this request.
  const std::size_t request = m_requests.size() - 1;
  engine::Log::Message(fmt::format("In-app store: a purchase of \"{}\" was asked for.", a_productId));
  if (!m_settings.answers) {
    m_unanswered.push_back(std::move(a_answer));
    return;
  }
  const bool success = m_settings.succeeds && !a_productId.empty();
  Later(0.0, [answer = std::move(a_answer), request, success, weak = std::weak_ptr<InAppStore*>(m_self)]() {
    // The weak pointer expires with the store's m_self, so a store that has gone is skipped while
    // the caller still gets its answer. The request is updated first, so a callback reading
    // Requests() sees the outcome.
    if (const auto self = weak.lock()) (*self)->Answered(request, success);
    if (answer) answer(success);
  });
}

void InAppStore::Answered(std::size_t a_request, bool a_success) {
  Request& request = m_requests[a_request];
  request.succeeded = a_success;
  engine::Log::Message(fmt::format("In-app store: the purchase of \"{}\" {}.", request.productId,
                                   a_success ? "succeeded" : "failed"));
}

// Copying the slot itself, not calling Current(), means an empty slot is put back empty.
ScopedInAppStore::ScopedInAppStore(std::shared_ptr<InAppStore> a_store) : m_previous(Installed()) {
  InAppStore::Install(std::move(a_store));
}

ScopedInAppStore::~ScopedInAppStore() { InAppStore::Install(std::move(m_previous)); }

}  // namespace services
