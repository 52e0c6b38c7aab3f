#pragma once
// Utils: the framework's small static tools: range test, remapping, text and list helpers,
// a character scrambler, outbound links and the load of the framework's own configuration
// template.
//
// Rules: links open through the engine's URL opener (web addresses only); the program sets
// the link settings at start-up, and until then the link operations log a warning.

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "framework/core/random_source.h"

namespace Ferrule {

class Utils {
 public:
  // What the platform does for the link and screen operations.
  // The addresses behind the outbound links; settings of the build, set by the program.
  struct LinkSettings {
    std::string termsAndPrivacyUrl;
    std::string socialPageUrl;
    std::string storeDetailsUrl;  // the store's details page; the id query is added to it
    std::string applicationId;    // this application's own identifier in the store
  };

  // The address of the framework's own configuration template (not the game's root).
  static constexpr std::string_view kFrameworkConfigTemplate = "Assets/Ferrule/FerruleConfig.prefab";

  // a_minInclusive ≤ a_value ≤ a_maxInclusive.
  static bool InRange(int a_value, int a_minInclusive, int a_maxInclusive);
  // (value − aOld) ÷ (bOld − aOld) · (bNew − aNew) + aNew in single precision; an empty old
  // range (aOld = bOld) maps everything to aNew instead of dividing by zero.
  static float Remap(float a_value, float a_aOld, float a_bOld, float a_aNew, float a_bNew);
  // to.x + (value − from.x) ÷ (from.y − from.x) · (to.y − to.x); when clamped, a result
  // below to.x gives to.x, else one above to.y gives to.y. An empty from range gives to.x.
  static float Remap(float a_value, engine::Vec2 a_from, engine::Vec2 a_to, bool a_clamped = false);
  // Removes every "\n", "\r" and blank; tabs and other white space stay.
  static std::string RemoveAllWhitespacesAndNewLines(std::string_view a_text);
  // Each 16-bit character XOR the low 16 bits of a_key; applying it twice gives the text
  // back. A scrambler for casual eyes, not protection.
  static std::u16string XorEncryption(std::u16string_view a_text, int a_key);

  // "( " + each present element as text followed by a tab + " )"; "" for an empty list.
  // Null pointers and empty optionals are skipped.
  template <class T>
  static std::string ListToString(const std::vector<T>& a_list);

  // An element at a uniformly random index, or the element type's empty value for an
  // empty list.
  template <class T>
  static T GetRandomFromList(RandomSource& a_random, const std::vector<T>& a_entries);

  // Appends the T of a_root's object and then of every descendant, depth first and
  // inactive ones included; nothing when o_found is null or a_root is not alive. o_found
  // is not cleared first.
  template <class T>
  static void FindAllComponents(const engine::Ref<engine::SceneObject>& a_root, std::vector<engine::Ref<T>>* o_found);

  // The screen never sleeps; the engine's log output is on in debug builds only.
  static void SleepAndLogDisable();

  // Hands the address to the platform; the title is not used. False when nothing opened it.
  static bool OpenURL(const std::string& a_url, const std::string& a_pageTitle = {});
  static bool OpenTermsAndPrivacyUrl();
  static bool OpenSocialPageUrl();
  // The store's details page with this application's identifier as its id query value.
  static bool OpenGameStoreUrl();
  static std::string GameStoreUrl();

  // Instantiates the framework's own configuration template and moves it under a_parent
  // (the scene's top level when a_parent is absent or gone), keeping its world placement.
  // Completes before it returns; a failure logs "Unable to load Confgis!". Returns the new
  // object or null.
  static engine::SceneObject* LoadConfigPrefab(const engine::Ref<engine::SceneObject>& a_parent = {});

  static void SetLinkSettings(LinkSettings a_links);
  static const LinkSettings& Links();

 private:
  static bool OpenSetting(const std::string& a_url, std::string_view a_what);

  template <class T>
  static void AppendText(std::string& o_text, const T& a_element);
};

template <class T>
void Utils::AppendText(std::string& o_text, const T& a_element) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    if constexpr (std::is_pointer_v<T>) {
      if (!a_element) return;
    }
    o_text += std::string_view(a_element);
    o_text += '\t';
  } else if constexpr (std::is_pointer_v<T>) {
    if (a_element) AppendText(o_text, *a_element);
  } else if constexpr (requires { a_element.has_value(); *a_element; }) {
    if (a_element.has_value()) AppendText(o_text, *a_element);
  } else if constexpr (requires { a_element.get(); *a_element; static_cast<bool>(a_element); }) {
    if (a_element) AppendText(o_text, *a_element);
  } else if constexpr (fmt::is_formattable<T>::value) {
    o_text += fmt::format("{}", a_element);
    o_text += '\t';
  } else {
    std::ostringstream stream;
    stream << a_element;
    o_text += stream.str();
    o_text += '\t';
  }
}

template <class T>
std::string Utils::ListToString(const std::vector<T>& a_list) {
  if (a_list.empty()) return {};
  std::string text = "( ";
  for (const T& element : a_list) AppendText(text, element);
  return text + " )";
}

template <class T>
T Utils::GetRandomFromList(RandomSource& a_random, const std::vector<T>& a_entries) {
  if (a_entries.empty()) return T{};
  const std::size_t count = a_entries.size();
  const int bound = count > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(count);
  const int index = a_random.RangeInt(0, bound);
  return index >= 0 && static_cast<std::size_t>(index) < count ? a_entries[static_cast<std::size_t>(index)] : T{};
}

template <class T>
void Utils::FindAllComponents(const engine::Ref<engine::SceneObject>& a_root, std::vector<engine::Ref<T>>* o_found) {
  engine::SceneObject* root = a_root.Get();
  if (!o_found || !root) return;
  root->Visit(
      [o_found](engine::SceneObject& a_object) {
        if (T* component = a_object.GetComponent<T>()) o_found->emplace_back(component);
      },
      true);
}

}  // namespace Ferrule
