/*
 * Checks the mapping from locale names to languages, the choice among environment variables, and
 * the override. The variable cases go through an injected reader, so the process environment is
 * never changed. Only the override touches shared state, and its test puts that back.
 */
#include "platform/engine/desktop/device_language.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace engine {
namespace {

struct LocaleCase {
  const char* locale;
  DeviceLanguage language;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase. It makes a case show as its locale text instead of raw bytes.
void PrintTo(const LocaleCase& a_case, std::ostream* o_out) { *o_out << '"' << a_case.locale << '"'; }

class LocaleNames : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNames, MapToTheirLanguage) {
  EXPECT_EQ(DeviceLanguageFromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// Besides ordinary names, the rows cover an uppercase language, a hyphen, the withdrawn code "in",
// a codeset with no territory, and a codeset followed by a modifier. The last rows must not match,
// among them "english", which merely begins with a known code.
INSTANTIATE_TEST_SUITE_P(Environment, LocaleNames, ::testing::Values(
    LocaleCase{"en_US.UTF-8", DeviceLanguage::English},
    LocaleCase{"en_GB", DeviceLanguage::English},
    LocaleCase{"EN", DeviceLanguage::English},
    LocaleCase{"ru_RU.UTF-8", DeviceLanguage::Russian},
    LocaleCase{"tr_TR.UTF-8", DeviceLanguage::Turkish},
    LocaleCase{"es_MX", DeviceLanguage::Spanish},
    LocaleCase{"pt_BR.UTF-8", DeviceLanguage::Portuguese},
    LocaleCase{"id_ID", DeviceLanguage::Indonesian},
    LocaleCase{"in_ID", DeviceLanguage::Indonesian},
    LocaleCase{"fr_CA.UTF-8@euro", DeviceLanguage::French},
    LocaleCase{"ja_JP.eucJP", DeviceLanguage::Japanese},
    LocaleCase{"it_IT@euro", DeviceLanguage::Italian},
    LocaleCase{"de_AT", DeviceLanguage::German},
    LocaleCase{"de-DE", DeviceLanguage::German},
    LocaleCase{"hi_IN", DeviceLanguage::Hindi},
    LocaleCase{"ko_KR.UTF-8", DeviceLanguage::Korean},
    LocaleCase{"zh_CN.UTF-8", DeviceLanguage::ChineseSimplified},
    LocaleCase{"zh_SG", DeviceLanguage::ChineseSimplified},
    LocaleCase{"zh_TW.UTF-8", DeviceLanguage::ChineseTraditional},
    LocaleCase{"zh_HK", DeviceLanguage::ChineseTraditional},
    LocaleCase{"zh", DeviceLanguage::Chinese},
    LocaleCase{"zh.UTF-8", DeviceLanguage::Chinese},
    LocaleCase{"uk_UA.UTF-8", DeviceLanguage::Ukrainian},
    LocaleCase{"pl_PL", DeviceLanguage::Polish},
    LocaleCase{"nl_NL", DeviceLanguage::Dutch},
    LocaleCase{"nb_NO.UTF-8", DeviceLanguage::Norwegian},
    LocaleCase{"C", DeviceLanguage::Unknown},
    LocaleCase{"C.UTF-8", DeviceLanguage::Unknown},
    LocaleCase{"POSIX", DeviceLanguage::Unknown},
    LocaleCase{"", DeviceLanguage::Unknown},
    LocaleCase{"xx_YY", DeviceLanguage::Unknown},
    LocaleCase{"english", DeviceLanguage::Unknown}));

// The cases cover a set but empty variable being passed over, "C" stopping the search before LANG,
// and LC_CTYPE and LANGUAGE having no say.
TEST(DeviceLanguageEnvironment, TheFirstNonEmptyOfLcAllLcMessagesAndLangDecides) {
  const struct {
    std::map<std::string, std::string> variables;
    DeviceLanguage language;
  } cases[] = {
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}}, DeviceLanguage::French},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}}, DeviceLanguage::German},
      {{{"LANG", "ru_RU"}}, DeviceLanguage::Russian},
      {{{"LC_MESSAGES", "C"}, {"LANG", "ru_RU"}}, DeviceLanguage::Unknown},
      {{{"LC_CTYPE", "ja_JP"}, {"LANGUAGE", "ja"}}, DeviceLanguage::Unknown},
      {{}, DeviceLanguage::Unknown},
  };
  for (const auto& c : cases) {
    const auto read = [&c](const char* a_name) -> const char* {
      const auto found = c.variables.find(a_name);
      // The pointer refers to the string held in the case's map, which outlives the call; null
      // stands for an unset variable.
      return found == c.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DeviceLanguageFromEnvironment(read), c.language);
  }
}

TEST(DeviceLanguageEnvironment, AnOverrideWinsUntilCleared) {
  // Taken before overriding, so the final comparison holds whatever locale the machine running the
  // test has.
  const DeviceLanguage fromEnvironment = DeviceLanguageFromEnvironment();
  OverrideDeviceLanguage(DeviceLanguage::ChineseTraditional);
  // EXPECT rather than ASSERT lets the test go on after a failure, so the override is still
  // cleared for later tests in the process.
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::ChineseTraditional);
  OverrideDeviceLanguage(std::nullopt);
  EXPECT_EQ(CurrentDeviceLanguage(), fromEnvironment);
}

}  // namespace
}  // namespace engine
