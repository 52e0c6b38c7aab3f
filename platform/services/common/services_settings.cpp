/*
 * Turns a JSON text into service settings laid over a set of defaults. ParseWithBase copies the
 * defaults, parses the text and passes the root through one function per group of sections; these
 * share a Reader, which writes a field only when its value is present and acceptable and otherwise
 * leaves it alone. A wrong value therefore costs just that value and adds a problem text, while a
 * text that is not a JSON object fails as a whole. The two public functions differ in how they
 * report: one hands back the first problem, the other logs them all.
 */
#include "platform/services/common/services_settings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/log/log.h"

namespace services {
namespace {

using Json = nlohmann::json;

// Reads values of one object, keeping the first problem and leaving a field as it was when
// its value is absent or of the wrong kind.
class Reader {
 public:
  // The list is held by reference and must outlive the reader.
  explicit Reader(std::vector<std::string>& o_problems) : m_problems(o_problems) {}

  // Gives null both for an absent section, which is no problem, and for one of the wrong kind,
  // which is. a_key is what is looked up; a_path only names the place in the message. The pointer
  // leads into a_parent and is valid as long as that document is.
  const Json* Object(const Json& a_parent, std::string_view a_key, std::string_view a_path) {
    const Json* value = Find(a_parent, a_key);
    if (!value) return nullptr;
    if (!value->is_object()) {
      Problem(fmt::format("\"{}\" must be an object", a_path));
      return nullptr;
    }
    return value;
  }

  // Whole numbers are accepted too, so 2 and 2.0 give the same value. The range is not checked, so
  // a negative delay passes through.
  void Number(const Json& a_object, std::string_view a_key, double& o_value, std::string_view a_path) {
    const Json* value = Find(a_object, a_key);
    if (!value) return;
    if (!value->is_number()) return Problem(fmt::format("\"{}.{}\" must be a number", a_path, a_key));
    o_value = value->get<double>();
  }

  // A number written with a fraction part is refused even when it is whole, such as 2.0.
  // 3000000000 is refused as well, since it is above the 32-bit limit of 2147483647 and would not
  // survive the conversion to int.
  void Integer(const Json& a_object, std::string_view a_key, int& o_value, std::string_view a_path) {
    const Json* value = Find(a_object, a_key);
    if (!value) return;
    if (!value->is_number_integer() || value->get<std::int64_t>() < INT32_MIN || value->get<std::int64_t>() > INT32_MAX) {
      return Problem(fmt::format("\"{}.{}\" must be a 32-bit integer", a_path, a_key));
    }
    o_value = value->get<int>();
  }

  void Flag(const Json& a_object, std::string_view a_key, bool& o_value, std::string_view a_path) {
    const Json* value = Find(a_object, a_key);
    if (!value) return;
    if (!value->is_boolean()) return Problem(fmt::format("\"{}.{}\" must be true or false", a_path, a_key));
    o_value = value->get<bool>();
  }

  void Text(const Json& a_object, std::string_view a_key, std::string& o_value, std::string_view a_path) {
    const Json* value = Find(a_object, a_key);
    if (!value) return;
    if (!value->is_string()) return Problem(fmt::format("\"{}.{}\" must be a text", a_path, a_key));
    o_value = value->get<std::string>();
  }

  // Absent and null differ here: an absent key keeps the default, while null clears it. This lets
  // a settings text remove a campaign that the defaults set.
  void OptionalText(const Json& a_object, std::string_view a_key, std::optional<std::string>& o_value,
                    std::string_view a_path) {
    const Json* value = Find(a_object, a_key);
    if (!value) return;
    if (value->is_null()) {
      o_value.reset();
      return;
    }
    if (!value->is_string()) return Problem(fmt::format("\"{}.{}\" must be a text or null", a_path, a_key));
    o_value = value->get<std::string>();
  }

  // Maps a word to a value through a_names. The match is exact, so "Watch" does not match "watch".
  // A value that is not a string and a word that is not in the list both end in the same problem,
  // which names the allowed words.
  template <class E>
  void Choice(const Json& a_object, std::string_view a_key, E& o_value, std::string_view a_path,
              const std::vector<std::pair<std::string_view, E>>& a_names) {
    const Json* value = Find(a_object, a_key);
    if (!value) return;
    if (value->is_string()) {
      const std::string text = value->get<std::string>();
      for (const auto& [name, choice] : a_names) {
        if (text == name) {
          o_value = choice;
          return;
        }
      }
    }
    std::string allowed;
    for (const auto& [name, choice] : a_names) allowed += fmt::format("{}\"{}\"", allowed.empty() ? "" : ", ", name);
    Problem(fmt::format("\"{}.{}\" must be one of {}", a_path, a_key, allowed));
  }

  // The problems are kept in the order of reading, which decides the one that
  // ParseServicesSettings reports.
  void Problem(std::string a_text) { m_problems.push_back(std::move(a_text)); }

  // Fills a reply from a nested object with "delay", "never_answers" and "failures". It joins the
  // key to the path itself, so callers pass the path of the section: "ad_mediation" with "load"
  // gives messages such as "ad_mediation.load.delay". Each field is independent, so one bad value
  // does not stop the other two.
  void ReadReply(const Json& a_parent, std::string_view a_key, Reply& o_reply, std::string_view a_path) {
    const std::string path = fmt::format("{}.{}", a_path, a_key);
    const Json* object = Object(a_parent, a_key, path);
    if (!object) return;
    Number(*object, "delay", o_reply.delaySeconds, path);
    // The text states the opposite of the field. The flag starts from the inverted current value,
    // so an absent or wrong "never_answers" turns back into the same setting.
    bool never = !o_reply.answers;
    Flag(*object, "never_answers", never, path);
    o_reply.answers = !never;
    Integer(*object, "failures", o_reply.failures, path);
  }

 private:
  // Gives null for an absent key. A key with the value null is found, and it is up to the caller
  // to accept or refuse it.
  static const Json* Find(const Json& a_object, std::string_view a_key) {
    const auto it = a_object.find(a_key);
    return it == a_object.end() ? nullptr : &*it;
  }
  std::vector<std::string>& m_problems;
};

// An absent section leaves the whole group at its defaults, and so does one that is not an object,
// apart from the problem it adds.
void ReadAdMediation(Reader& a_reader, const Json& a_root, AdMediationSettings& o_settings) {
  const Json* object = a_reader.Object(a_root, "ad_mediation", "ad_mediation");
  if (!object) return;
  a_reader.ReadReply(*object, "init", o_settings.init, "ad_mediation");
  a_reader.ReadReply(*object, "load", o_settings.load, "ad_mediation");
  a_reader.Integer(*object, "load_error_code", o_settings.loadErrorCode, "ad_mediation");
  a_reader.Flag(*object, "display_fails", o_settings.displayFails, "ad_mediation");
  a_reader.Integer(*object, "display_error_code", o_settings.displayErrorCode, "ad_mediation");
  a_reader.Flag(*object, "reward_before_close", o_settings.rewardBeforeClose, "ad_mediation");
  a_reader.Number(*object, "ad_length", o_settings.adLengthSeconds, "ad_mediation");
  a_reader.ReadReply(*object, "banner", o_settings.banner, "ad_mediation");
  a_reader.Number(*object, "impression_revenue", o_settings.impressionRevenue, "ad_mediation");
  a_reader.Text(*object, "impression_country", o_settings.impressionCountry, "ad_mediation");
  a_reader.Text(*object, "impression_network", o_settings.impressionNetwork, "ad_mediation");
}

// The three sections are separate blocks rather than early returns, so that a missing "ad_overlay"
// does not keep "consent_form" and "terms_panel" from being read.
void ReadOverlays(Reader& a_reader, const Json& a_root, ServicesSettings& o_settings) {
  if (const Json* object = a_reader.Object(a_root, "ad_overlay", "ad_overlay")) {
    a_reader.Choice<AdOverlayOutcome>(*object, "answer", o_settings.adOverlay.answer, "ad_overlay",
                                      {{"watch", AdOverlayOutcome::WatchedToEnd}, {"close_early", AdOverlayOutcome::ClosedEarly}});
    a_reader.Number(*object, "close_after", o_settings.adOverlay.closeEarlyAfterSeconds, "ad_overlay");
  }
  if (const Json* object = a_reader.Object(a_root, "consent_form", "consent_form")) {
    a_reader.Choice<ConsentChoice>(*object, "answer", o_settings.consentForm.answer, "consent_form",
                                   {{"accept", ConsentChoice::Accepted}, {"refuse", ConsentChoice::Refused}, {"none", ConsentChoice::None}});
    a_reader.Number(*object, "delay", o_settings.consentForm.answerAfterSeconds, "consent_form");
  }
  if (const Json* object = a_reader.Object(a_root, "terms_panel", "terms_panel")) {
    // The choice here is between two bool values: "accept" gives true and "none" gives false. A
    // JSON true is refused, because only words are matched.
    a_reader.Choice<bool>(*object, "answer", o_settings.termsPanel.accepts, "terms_panel", {{"accept", true}, {"none", false}});
    a_reader.Number(*object, "delay", o_settings.termsPanel.answerAfterSeconds, "terms_panel");
  }
}

void ReadConsent(Reader& a_reader, const Json& a_root, ConsentSettings& o_settings) {
  const Json* object = a_reader.Object(a_root, "consent", "consent");
  if (!object) return;
  a_reader.Choice<ConsentRegion>(*object, "region", o_settings.region, "consent",
                                 {{"required", ConsentRegion::Required},
                                  {"not_required", ConsentRegion::NotRequired},
                                  {"unknown", ConsentRegion::Unknown}});
  a_reader.ReadReply(*object, "info_update", o_settings.infoUpdate, "consent");
  a_reader.ReadReply(*object, "form_load", o_settings.formLoad, "consent");
}

// Besides the root this takes a_base, the folder against which a relative fixture path is
// resolved.
void ReadAttribution(Reader& a_reader, const Json& a_root, const std::filesystem::path& a_base,
                     AttributionSettings& o_settings) {
  const Json* object = a_reader.Object(a_root, "attribution", "attribution");
  if (!object) return;
  a_reader.ReadReply(*object, "conversion", o_settings.conversion, "attribution");
  std::string fixture = o_settings.fixtureFile.string();
  a_reader.Text(*object, "fixture", fixture, "attribution");
  // With the base "conf", "a.json" becomes "conf/a.json", while an absolute path is taken as it
  // is. An empty path has to stay empty: joined to the base it would name the folder and no longer
  // mean that there is no fixture.
  o_settings.fixtureFile = fixture.empty() || std::filesystem::path(fixture).is_absolute() ? std::filesystem::path(fixture)
                                                                                           : a_base / fixture;
  a_reader.OptionalText(*object, "campaign", o_settings.campaign, "attribution");
  a_reader.OptionalText(*object, "media_source", o_settings.mediaSource, "attribution");
  a_reader.OptionalText(*object, "install_time", o_settings.installTime, "attribution");
  a_reader.Flag(*object, "repeat_in_run", o_settings.repeatInRun, "attribution");
}

// Covers two unrelated sections, each in its own block, so either may be absent without affecting
// the other.
void ReadAnalyticsAndNetwork(Reader& a_reader, const Json& a_root, ServicesSettings& o_settings) {
  if (const Json* object = a_reader.Object(a_root, "secondary_analytics", "secondary_analytics")) {
    a_reader.ReadReply(*object, "dependencies", o_settings.secondaryAnalytics.dependencies, "secondary_analytics");
    a_reader.Choice<DependencyStatus>(*object, "status", o_settings.secondaryAnalytics.status, "secondary_analytics",
                                      {{"available", DependencyStatus::Available},
                                       {"disabled", DependencyStatus::Disabled},
                                       {"missing", DependencyStatus::Missing},
                                       {"other", DependencyStatus::Other}});
  }
  if (const Json* object = a_reader.Object(a_root, "network", "network")) {
    a_reader.Choice<NetworkReachability>(*object, "reachability", o_settings.network.reachability, "network",
                                         {{"local_area", NetworkReachability::ReachableViaLocalAreaNetwork},
                                          {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
                                          {"none", NetworkReachability::NotReachable}});
    a_reader.ReadReply(*object, "probe", o_settings.network.probe, "network");
    a_reader.Choice<ProbeResult>(*object, "probe_result", o_settings.network.probeResult, "network",
                                 {{"success", ProbeResult::Success},
                                  {"connection_error", ProbeResult::ConnectionError},
                                  {"protocol_error", ProbeResult::ProtocolError}});
  }
}

// Reads the replies of the online service and its two sources of rivals, a file and a generated
// number. The file path follows the same rule as the attribution fixture.
void ReadOnline(Reader& a_reader, const Json& a_root, const std::filesystem::path& a_base, OnlineSettings& o_settings) {
  const Json* object = a_reader.Object(a_root, "online", "online");
  if (!object) return;
  a_reader.ReadReply(*object, "init", o_settings.init, "online");
  a_reader.ReadReply(*object, "sign_in", o_settings.signIn, "online");
  a_reader.ReadReply(*object, "name_update", o_settings.nameUpdate, "online");
  a_reader.ReadReply(*object, "add_score", o_settings.addScore, "online");
  a_reader.ReadReply(*object, "player_range", o_settings.playerRange, "online");
  a_reader.ReadReply(*object, "scores", o_settings.scores, "online");
  std::string rivals = o_settings.rivalsFile.string();
  a_reader.Text(*object, "rivals", rivals, "online");
  o_settings.rivalsFile = rivals.empty() || std::filesystem::path(rivals).is_absolute() ? std::filesystem::path(rivals)
                                                                                       : a_base / rivals;
  // The number goes through a local variable so that the range can be checked before the setting
  // changes. With -5 the reader accepts the integer, the check below adds a problem and the
  // setting keeps its default.
  int generated = o_settings.generatedRivals;
  a_reader.Integer(*object, "generated_rivals", generated, "online");
  if (generated < 0 || generated > OnlineSettings::kMaxGeneratedRivals) {
    a_reader.Problem(fmt::format("\"online.generated_rivals\" must be from 0 to {}", OnlineSettings::kMaxGeneratedRivals));
  } else {
    o_settings.generatedRivals = generated;
  }
}

// Returns false only when the text as a whole is unusable. Wrong single values still give true, so
// a caller that cares about them has to look at o_problems.
bool ParseWithBase(const std::string& a_text, const std::filesystem::path& a_base, const ServicesSettings& a_defaults,
                   ServicesSettings& o_out, std::vector<std::string>& o_problems) {
  // Copying the defaults first means that o_out is complete even when false is returned, and that
  // the readers only have to write what the text changes.
  o_out = a_defaults;
  // With exceptions turned off, a syntax error gives a discarded value, which the next check
  // catches together with arrays, numbers and other roots that are not objects.
  const Json root = Json::parse(a_text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    o_problems.push_back("the text is not a JSON object");
    return false;
  }
  Reader reader(o_problems);
  std::string folder = o_out.recordFolder.string();
  reader.Text(root, "record_folder", folder, "");
  // The record folder is taken as written; a_base is applied only to the fixture and rivals files.
  o_out.recordFolder = folder;
  ReadAdMediation(reader, root, o_out.adMediation);
  ReadOverlays(reader, root, o_out);
  ReadConsent(reader, root, o_out.consent);
  ReadAttribution(reader, root, a_base, o_out.attribution);
  ReadAnalyticsAndNetwork(reader, root, o_out);
  ReadOnline(reader, root, a_base, o_out.online);
  return true;
}

}  // namespace

// There is no file here, so the base is empty and relative paths stay as they are.
bool ParseServicesSettings(const std::string& a_text, const ServicesSettings& a_defaults, ServicesSettings& o_out,
                           std::string* o_error) {
  std::vector<std::string> problems;
  const bool parsed = ParseWithBase(a_text, {}, a_defaults, o_out, problems);
  // A null o_error means that the caller does not want the text. It can be filled although the
  // result is true, for example when "attribution" is a number: the other sections are applied and
  // this problem is handed back.
  if (o_error) *o_error = problems.empty() ? std::string() : problems.front();
  return parsed;
}

// Gives usable settings in each of its outcomes. A missing file is normal and gives the defaults
// without a log line; a file that cannot be read or is not a JSON object gives them with an error.
ServicesSettings LoadServicesSettings(const std::filesystem::path& a_file, const ServicesSettings& a_defaults) {
  std::error_code error;
  // The overload with an error code does not throw; when the check itself fails it gives false, so
  // that case counts as a missing file.
  if (!std::filesystem::exists(a_file, error)) return a_defaults;
  std::ifstream in(a_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that exists but could not be opened leaves the stream failed and ends here. An empty
  // file passes, and its empty text is then refused by the parser.
  if (!in.good() && !in.eof()) {
    engine::Log::Error(fmt::format("The services settings {} could not be read; the defaults apply.", a_file.string()));
    return a_defaults;
  }
  ServicesSettings settings;
  std::vector<std::string> problems;
  // The file's own folder is the base, so a settings file can be moved together with the fixture
  // and rivals files that it names by relative paths.
  if (!ParseWithBase(text.str(), a_file.parent_path(), a_defaults, settings, problems)) {
    engine::Log::Error(fmt::format("The services settings {} are not a JSON object; the defaults apply.", a_file.string()));
    return a_defaults;
  }
  // The problems do not discard the result: each is logged, and the values that could be read stay
  // in force.
  for (const std::string& problem : problems) {
    engine::Log::Error(fmt::format("The services settings {}: {}; its default stays.", a_file.string(), problem));
  }
  return settings;
}

}  // namespace services
