// The language file: any text is read or refused, and a table made from a read file answers
// every lookup, also of ids with blanks around them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/json/json_text.h"
#include "framework/locale/locale.h"
#include "framework/locale/locale_data.h"
#include "fuzz/fuzz_support.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
  fuzz::QuietLogs();
  static engine::Runtime* runtime = new engine::Runtime();
  static Ferrule::Locale* locale = engine::SceneObject::Create("Locale")->AddComponent<Ferrule::Locale>();
  (void)runtime;
  const std::string_view text = fuzz::AsText(a_data, a_size);
  Ferrule::LocaleData data;
  if (Ferrule::FromJsonText(text, data)) {
    Ferrule::Locale::StrToLang(data.langCode);
    locale->InitLocaleDictionary(&data);
    for (const Ferrule::LocaleEntry& entry : data.data) {
      locale->Get(entry.sid);
      locale->Get(" " + entry.sid + "\t");
    }
    locale->SetTimePostfixes();
  }
  locale->Get(text);
  return 0;
}
