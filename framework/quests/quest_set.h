#pragma once
// QuestSet: quests held by shared pointer, at most one per quest id, in the order they
// joined. Adding a quest whose id is present keeps the one already held.

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/quests/quest.h"

namespace Ferrule {

class QuestSet {
 public:
  using QuestPtr = std::shared_ptr<Quest>;

  // False (nothing changed) for null or an id already held.
  bool Add(const QuestPtr& a_quest) {
    if (!a_quest || Contains(a_quest->Id())) return false;
    m_quests.push_back(a_quest);
    return true;
  }
  // False when no quest of that id is held.
  bool Remove(std::string_view a_id) {
    const auto it = std::find_if(m_quests.begin(), m_quests.end(), [a_id](const QuestPtr& a_q) { return a_q->Id() == a_id; });
    if (it == m_quests.end()) return false;
    m_quests.erase(it);
    return true;
  }
  QuestPtr Find(std::string_view a_id) const {
    for (const QuestPtr& quest : m_quests) {
      if (quest->Id() == a_id) return quest;
    }
    return nullptr;
  }
  bool Contains(std::string_view a_id) const { return Find(a_id) != nullptr; }
  void Clear() { m_quests.clear(); }
  // Empties the set and hands over what it held.
  std::vector<QuestPtr> Take() { return std::exchange(m_quests, {}); }

  std::size_t Size() const { return m_quests.size(); }
  const std::vector<QuestPtr>& Items() const { return m_quests; }

 private:
  std::vector<QuestPtr> m_quests;
};

}  // namespace Ferrule
