#pragma once
// InAppStore: our stand-in for the platform store that sells the game's paid offers. A
// purchase answers on a later frame with success or failure, as configured, the way the
// store's purchase callback would arrive; nothing is charged and nothing is sent anywhere.
// The store also gives the price text of a product when one is configured. Every purchase is
// logged as a message and kept in Requests(), so that a test or a person can see what the
// game asked for.
//
// Rules callers rely on:
// - Main thread only. The answer never comes inside the Purchase call, and it is dropped when
//   the runtime ends first.
// - A purchase of an empty product id always fails: the store sells no such product.
// - A store configured not to answer keeps its purchases pending (a player who never
//   finishes the store's dialogue).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class InAppStore {
 public:
  using Answer = std::function<void(bool a_success)>;

  struct Settings {
    bool succeeds = true;  // false: every purchase fails, as when the player cancels
    bool answers = true;   // false: no purchase ever answers
    // Price texts by product id; a product without one has no price text.
    std::map<std::string, std::string, std::less<>> prices;
  };

  // One purchase asked for, with what it answered (none while it has not answered).
  struct Request {
    std::string productId;
    std::optional<bool> succeeded;
  };

  InAppStore() = default;
  explicit InAppStore(Settings a_settings) : m_settings(std::move(a_settings)) {}
  InAppStore(const InAppStore&) = delete;
  InAppStore& operator=(const InAppStore&) = delete;

  // The installed store, or the program's own (made on first use, selling everything).
  static std::shared_ptr<InAppStore> Current();
  // Installs a store for the whole program; null makes the next Current() make a new one.
  static void Install(std::shared_ptr<InAppStore> a_store);

  void Configure(Settings a_settings) { m_settings = std::move(a_settings); }
  const Settings& GetSettings() const { return m_settings; }

  // The configured price text of a product, or none.
  std::optional<std::string> PriceText(std::string_view a_productId) const;
  // Buys a product; a_answer gets the outcome on a later frame.
  void Purchase(std::string_view a_productId, Answer a_answer);

  const std::vector<Request>& Requests() const { return m_requests; }

 private:
  void Answered(std::size_t a_request, bool a_success);

  Settings m_settings;
  std::vector<Request> m_requests;
  std::vector<Answer> m_unanswered;
  // Answers posted for later check it, so that none reaches a store that has gone.
  std::shared_ptr<InAppStore*> m_self = std::make_shared<InAppStore*>(this);
};

// Installs a store while it lives and puts the previous one back when it ends (tests).
class ScopedInAppStore {
 public:
  explicit ScopedInAppStore(std::shared_ptr<InAppStore> a_store);
  ~ScopedInAppStore();
  ScopedInAppStore(const ScopedInAppStore&) = delete;
  ScopedInAppStore& operator=(const ScopedInAppStore&) = delete;

 private:
  std::shared_ptr<InAppStore> m_previous;
};

}  // namespace services
