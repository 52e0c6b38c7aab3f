/*
 * Answers text lookups through a replaceable function held in a function-local static; while that
 * is empty, Get asks Locale::GetText instead.
 */
#include "framework/ui/ui_texts.h"

#include <utility>

#include "framework/locale/locale.h"

namespace Ferrule {
namespace {

UiTexts::Lookup& CurrentLookup() {
  static UiTexts::Lookup lookup;
  return lookup;
}

}  // namespace

void UiTexts::SetLookup(Lookup a_lookup) { CurrentLookup() = std::move(a_lookup); }

std::string UiTexts::Get(std::string_view a_sid) {
  const Lookup& lookup = CurrentLookup();
  return lookup ? lookup(a_sid) : Locale::GetText(a_sid);
}

}  // namespace Ferrule
