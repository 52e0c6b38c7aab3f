/*
 * Exercises a live Locale component over simulated frames, with language files that each test
 * writes into a temporary asset folder. The fixture redirects the asset root and the device
 * language, which are process-wide, and restores them afterwards. A typical test writes files,
 * calls InitAndWait, and then checks the looked-up texts, the current language, the stored
 * preference and the exact list of logged errors. The closing test covers language and file names
 * and needs no runtime.
 */
#include "framework/locale/locale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/save_keys.h"
#include "framework/testing/stored_values_scope.h"
#include "framework/utils/timer_format.h"

namespace Ferrule {
namespace {

using Constants::ELang;
using engine::DeviceLanguage;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each entry stands for one rule: a repeated id, an empty id, a null entry, an id with blanks
// around it, and a time format whose third piece is empty.
constexpr const char* kEnglish = R"({"langCode":"EN","data":[
  {"sid":"SID_GO","localeString":"Go!"},
  {"sid":"SID_GO","localeString":"second Go"},
  {"sid":"","localeString":"no id"},
  null,
  {"sid":" SID_PADDED ","localeString":"stored as written"},
  {"sid":"SID_TIME_FORMAT","localeString":"D,H,,S"}
]})";

class LocaleTest : public engine::testing::RuntimeTest {
 protected:
  // The old root is saved in the initialiser list, before the body replaces it.
  LocaleTest() : m_savedRoot(engine::AssetPaths::Root()) {
    engine::AssetPaths::SetRoot(m_assets.Path());
    // Fixes the device language, so that Init with NONE does not depend on the machine running the
    // tests.
    engine::OverrideDeviceLanguage(DeviceLanguage::English);
    m_locale = engine::SceneObject::Create("Locale")->AddComponent<Locale>();
  }
  ~LocaleTest() override {
    engine::OverrideDeviceLanguage(std::nullopt);
    engine::AssetPaths::SetRoot(m_savedRoot);
    // The postfixes are held statically by TimerFormat and outlive the component. Left in place,
    // those of one test would break the one that expects the defaults to remain.
    const std::vector<std::string> defaults{"d", "h", "m", "s"};
    TimerFormat::SetTimePostfixes(defaults);
  }

  void WriteFile(const std::string& a_name, const std::string& a_text) {
    std::filesystem::create_directories(m_assets / "text");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test goes on to load it.
    std::ofstream(m_assets / "text" / (a_name + ".json"), std::ios::binary) << a_text;
  }

  // Initialises and runs frames until the answer comes; none when it never came.
  std::optional<bool> InitAndWait(ELang a_lang = ELang::NONE, Locale* a_locale = nullptr) {
    // Empty until the callback runs, which lets a test tell "answered false" from "never
    // answered".
    std::optional<bool> answer;
    (a_locale ? a_locale : m_locale)->Init([&answer](bool a_loaded) { answer = a_loaded; }, a_lang);
    // Ten frames leave room for the longest path, a failed read followed by the English one, each
    // of which waits a frame.
    for (int frame = 0; frame < 10 && !answer; ++frame) Frame();
    return answer;
  }

  // The stored language as the next run reads it.
  int CommittedLanguage() const {
    // Looks at the committed values, not at what Persistence would answer now. A missing entry, or
    // one that is no int, counts as 0, the value of NONE.
    const auto found = m_stored.Disk().find(Constants::SaveKeys::LANG);
    const int* value = found == m_stored.Disk().end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : 0;
  }

  testing::StoredValuesScope m_stored;
  engine::testing::TempFolder m_assets;
  std::filesystem::path m_savedRoot;
  // Belongs to its scene object, so it must not be used after that object is destroyed.
  Locale* m_locale = nullptr;
};

TEST_F(LocaleTest, LookupsTrimOnlyOnceInitialised) {
  WriteFile("Locale_EN", kEnglish);
  EXPECT_EQ(Locale::GetText(" SID_GO "), " SID_GO ") << "before init the id comes back untouched";
  EXPECT_EQ(Locale::Get(), nullptr);

  ASSERT_EQ(InitAndWait(), true);
  EXPECT_EQ(Locale::Get(), m_locale);
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::EN);
  struct Case {
    const char* sid;
    const char* text;
  };
  // The padded entry cannot be reached: the request is trimmed to SID_PADDED, while the table
  // holds the id with its blanks.
  const Case cases[] = {
      {"SID_GO", "Go!"},                        // the first entry of an id wins
      {" \tSID_GO\n", "Go!"},                   // blanks around the id are trimmed
      {"\xC2\xA0SID_GO\xE3\x80\x80", "Go!"},   // so are Unicode spaces
      {"  SID_MISSING ", "SID_MISSING"},        // a missing id comes back bare
      {" SID_PADDED ", "SID_PADDED"},           // ids are stored as written, not trimmed
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Locale::GetText(c.sid), c.text) << '"' << c.sid << '"';
  EXPECT_THAT(TimerFormat::TimeIds(), ElementsAre("D", "H", "", "S")) << "empty pieces are kept";
}

TEST_F(LocaleTest, DeviceLanguageChoosesTheFileAndIsStored) {
  struct Case {
    DeviceLanguage device;
    ELang expected;
  };
  const Case cases[] = {
      {DeviceLanguage::Ukrainian, ELang::EN},  {DeviceLanguage::Polish, ELang::EN},
      {DeviceLanguage::Dutch, ELang::EN},      {DeviceLanguage::Unknown, ELang::EN},
      {DeviceLanguage::ChineseTraditional, ELang::ZH}, {DeviceLanguage::ChineseSimplified, ELang::ZH},
      {DeviceLanguage::Hindi, ELang::HI},      {DeviceLanguage::Russian, ELang::RU},
      {DeviceLanguage::Portuguese, ELang::PT}, {DeviceLanguage::Korean, ELang::KO},
  };
  // Tests the mapping alone; no file is needed. Languages the game lacks go to English, and both
  // Chinese scripts share ZH.
  for (const Case& c : cases) EXPECT_EQ(Locale::SystemLanguageToStr(c.device), c.expected) << static_cast<int>(c.device);

  WriteFile("Locale_KO", R"({"langCode":"KO","data":[{"sid":"SID_GO","localeString":"ko"}]})");
  // A different language is stored beforehand, so the check below shows that it really was
  // overwritten. With no English file around, the text "ko" can come only from the Korean one.
  Persistence::SetELang(static_cast<int>(ELang::DE));
  engine::OverrideDeviceLanguage(DeviceLanguage::Korean);
  ASSERT_EQ(InitAndWait(), true);
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::KO);
  EXPECT_EQ(CommittedLanguage(), static_cast<int>(ELang::KO))
      << "initialising with NONE overwrites the stored language with the device's";
  EXPECT_EQ(Locale::GetText("SID_GO"), "ko");
}

TEST_F(LocaleTest, MissingLanguageFallsBackToEnglish) {
  WriteFile("Locale_EN", kEnglish);
  engine::OverrideDeviceLanguage(DeviceLanguage::Russian);
  ASSERT_EQ(InitAndWait(), true);
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::EN);
  EXPECT_EQ(Locale::GetText("SID_GO"), "Go!");
  // The order follows the routine: the failed read first, then the notice of the fallback. The
  // English read adds nothing because it succeeds.
  EXPECT_THAT(m_log.Errors(), ElementsAre("[ERROR] Can't load Language Data with Lang = RU (language file Locale_RU: missing)",
                                          "Can't load locale RU. Try to load English"));
}

TEST_F(LocaleTest, NoFileAtAllLeavesAnInstanceWithoutTable) {
  engine::OverrideDeviceLanguage(DeviceLanguage::Spanish);
  ASSERT_EQ(InitAndWait(), false);
  EXPECT_EQ(Locale::Get(), m_locale) << "the instance exists all the same";
  EXPECT_FALSE(m_locale->HasTable());
  // The language moves to English only once the English file has loaded, so here it stays at the
  // one chosen.
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::ES);
  EXPECT_EQ(Locale::GetText(" SID_GO "), "SID_GO");
  EXPECT_THAT(TimerFormat::TimeIds(), ElementsAre("d", "h", "m", "s")) << "the id alone is one piece: defaults stay";
  EXPECT_THAT(m_log.Errors(), ElementsAre("[ERROR] Can't load Language Data with Lang = ES (language file Locale_ES: missing)",
                                          "Can't load locale ES. Try to load English",
                                          "[ERROR] Can't load Language Data with Lang = EN (language file Locale_EN: missing)"));
}

TEST_F(LocaleTest, TheFileDecidesTheLanguageAndAnEmptyListKeepsTheTable) {
  WriteFile("Locale_EN", kEnglish);
  WriteFile("Locale_FR", R"({"langCode":"DE","data":[{"sid":"SID_GO","localeString":"Los!"}]})");
  WriteFile("Locale_IT", R"({"langCode":"IT","data":[]})");
  // No German file exists, which shows that only the langCode inside the French file leads to DE.
  ASSERT_EQ(InitAndWait(ELang::FR), true);
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::DE) << "the language named inside the file wins";

  // Tables belong to components. The second one starts without any, and the empty list gives it
  // none, although the first still holds its own.
  Locale* second = engine::SceneObject::Create("Second")->AddComponent<Locale>();
  ASSERT_EQ(InitAndWait(ELang::IT, second), true) << "an empty list still counts as loaded";
  EXPECT_EQ(Locale::Get(), second);
  EXPECT_EQ(second->CurrentLanguage(), ELang::IT);
  EXPECT_FALSE(second->HasTable());
  // The request goes to the component that finished last, so the text "Los!" in the first one is
  // not found.
  EXPECT_EQ(Locale::GetText("SID_GO"), "SID_GO");

  engine::Destroy(&second->Owner(), true);
  EXPECT_EQ(Locale::Get(), nullptr) << "a destroyed instance counts as none";
  // The blank survives because no instance is left to trim it; the first component does not step
  // back in.
  EXPECT_EQ(Locale::GetText(" SID_GO"), " SID_GO");
}

TEST_F(LocaleTest, UnreadableFilesAreLoggedAndSkipped) {
  struct Case {
    const char* text;
    const char* error;
  };
  // All cases ask for English, so no fallback follows and each leaves exactly one error. They
  // stand for an empty file, cut-off JSON, a field of the wrong type and a missing langCode.
  const Case cases[] = {
      {"", "[ERROR] Can't load Language Data with Lang = EN (language file Locale_EN: empty)"},
      {"{\"langCode\":\"EN\",", "[ERROR] Can't load Language Data with Lang = EN (language file Locale_EN: "},
      {R"({"langCode":"EN","data":[{"sid":5}]})", "[ERROR] Can't load Language Data with Lang = EN (language file Locale_EN: sid"},
      {R"({"data":[{"sid":"SID_GO","localeString":"Go!"}]})", "names no language"},
  };
  for (const Case& c : cases) {
    m_log.Clear();
    WriteFile("Locale_EN", c.text);
    // A new component for each round, so HasTable speaks only about the file just written.
    Locale* locale = engine::SceneObject::Create("Locale")->AddComponent<Locale>();
    EXPECT_EQ(InitAndWait(ELang::EN, locale), false) << c.text;
    EXPECT_FALSE(locale->HasTable()) << c.text;
    // Matching a part of the message leaves the JSON parser's own wording open.
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr(c.error))) << c.text;
  }
}

TEST_F(LocaleTest, ChangeLanguageSwapsOnlyOnSuccess) {
  WriteFile("Locale_EN", kEnglish);
  WriteFile("Locale_TR", R"({"langCode":"TR","data":[{"sid":"SID_GO","localeString":"Haydi!"}]})");
  ASSERT_EQ(InitAndWait(ELang::EN), true);
  int changes = 0;
  m_locale->e_onLanguageChangedEvent.Add(this, 1, [&changes] { ++changes; });

  // There is no Japanese file, so the routine ends before it changes or raises anything.
  m_locale->ChangeLanguage(ELang::JA);
  Frames(3);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::EN) << "no fallback and no change";
  EXPECT_EQ(Locale::GetText("SID_GO"), "Go!");

  m_locale->ChangeLanguage(ELang::TR);
  // One frame passes before the file is read, so three are enough for the routine to finish.
  Frames(3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::TR);
  // The change must also reach the committed values, where the next run finds it.
  EXPECT_EQ(CommittedLanguage(), static_cast<int>(ELang::TR));
  EXPECT_EQ(Locale::GetText("SID_GO"), "Haydi!");
}

TEST_F(LocaleTest, SetLanguageRefusesNone) {
  WriteFile("Locale_EN", kEnglish);
  ASSERT_EQ(InitAndWait(ELang::EN), true);
  Locale::SetLanguage(ELang::NONE);
  EXPECT_THAT(m_log.Errors(), ElementsAre("Unable to set language: NONE"));
  EXPECT_EQ(CommittedLanguage(), static_cast<int>(ELang::EN));
  // No file is needed for this: only the current language and the stored value change, and no text
  // is loaded.
  Locale::SetLanguage(ELang::JA);
  EXPECT_EQ(m_locale->CurrentLanguage(), ELang::JA);
  EXPECT_EQ(CommittedLanguage(), static_cast<int>(ELang::JA));
}

TEST_F(LocaleTest, InitAnswersEvenWhenItCannotRunOrIsStopped) {
  WriteFile("Locale_EN", kEnglish);
  m_locale->Owner().SetActive(false);
  // The answer comes inside the call to Init, before InitAndWait has run a single frame.
  EXPECT_EQ(InitAndWait(ELang::EN), false) << "an inactive component answers at once";
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("not active")));

  m_log.Clear();
  m_locale->Owner().SetActive(true);
  bool answered = false;
  m_locale->Init([&answered](bool) { answered = true; }, ELang::EN);
  // Destroyed while the routine still waits for its first frame, so the file is never read. The
  // callback is dropped, and the logged error is the only trace.
  engine::Destroy(&m_locale->Owner(), true);
  Frames(3);
  EXPECT_FALSE(answered);
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("stopped before it finished")));
}

TEST(LangTest, NamesAndNumbers) {
  struct Case {
    const char* text;
    std::optional<ELang> lang;
  };
  // Names must match exactly, in case and without blanks, and a number must use up the whole text.
  // A number outside the table, such as 99, is accepted as it is.
  const Case cases[] = {
      {"EN", ELang::EN}, {"KO", ELang::KO}, {"NONE", ELang::NONE}, {"7", ELang::FR},
      {"99", static_cast<ELang>(99)}, {"en", std::nullopt}, {"", std::nullopt}, {"1x", std::nullopt},
      {" EN", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LangFromName(c.text), c.lang) << '"' << c.text << '"';
  EXPECT_EQ(LangName(ELang::ZH), "ZH");
  EXPECT_EQ(LangName(static_cast<ELang>(99)), "99") << "a number without a name names a file that does not exist";
  EXPECT_EQ(LocaleData("KO").GetFileName(true), "Locale_KO.json");
  EXPECT_EQ(LocaleData("KO").GetFileName(false), "Locale_KO.bytes");
}

}  // namespace
}  // namespace Ferrule
