/*
 * Turns the notification state into JSON text and back. Writing goes straight through the state,
 * while reading checks presence, type and range of each value before taking it. The small readers
 * throw FormError with the place of the fault in words, and ReadNotificationsState turns that into
 * an empty result and a reason. Both directions must agree on keys and texts: the reader requires
 * what the writer puts out, so a newly required key makes files without it unreadable.
 */
#include "platform/services/notifications/notifications_state.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/clock/date_text.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

// Thrown by the readers below with what is wrong; caught at the top.
struct FormError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ReadNotificationsState accepts exactly these three texts, so a change here needs the same change
// there.
const char* PermissionText(const std::optional<bool>& a_permission) {
  if (!a_permission) return "not asked";
  return *a_permission ? "granted" : "denied";
}

Json WriteTimed(const TimedNotification& a_timed) {
  const LocalNotification& n = a_timed.notification;
  Json json = Json::object();
  // An entry needs its id by the time it is written, since Int32 refuses null when reading.
  // Schedule fills it in before storing.
  json["id"] = n.id ? Json(*n.id) : Json(nullptr);
  json["channel"] = n.channelId;
  json["title"] = n.title;
  json["body"] = n.body;
  json["data"] = n.data;
  json["badge"] = n.badgeNumber;
  // The text carries the offset, as in 2024-01-01T23:00:00+02:00, so the moment stays clear if the
  // file is read under another one.
  json["time"] = engine::ToIsoText(a_timed.time, engine::IsoFraction::Trimmed);
  return json;
}

// Gives a reference into a_object, valid while that lives. find is used because operator[] on a
// const object must not be given a missing key.
const Json& Member(const Json& a_object, const char* a_key, const std::string& a_where) {
  const auto found = a_object.find(a_key);
  if (found == a_object.end()) throw FormError(fmt::format("{} has no \"{}\"", a_where, a_key));
  return *found;
}

std::string Text(const Json& a_object, const char* a_key, const std::string& a_where) {
  const Json& value = Member(a_object, a_key, a_where);
  // Checked first because get would throw the library's own exception, which the catch for
  // FormError does not take. An empty text is accepted.
  if (!value.is_string()) throw FormError(fmt::format("\"{}\" of {} is not a text", a_key, a_where));
  return value.get<std::string>();
}

std::int32_t Int32(const Json& a_object, const char* a_key, const std::string& a_where) {
  const Json& value = Member(a_object, a_key, a_where);
  // A number with a fraction part, even 2.0, is refused.
  if (!value.is_number_integer()) throw FormError(fmt::format("\"{}\" of {} is not a whole number", a_key, a_where));
  // The parser keeps non-negative numbers as unsigned and negative ones as signed, so each is
  // compared in its own type. Read as signed, 2^63 would come out negative; 4294967297 fails here
  // instead of being narrowed to 1.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                        : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!fits) throw FormError(fmt::format("\"{}\" of {} is out of range", a_key, a_where));
  const std::int64_t number = value.get<std::int64_t>();
  return static_cast<std::int32_t>(number);
}

const Json& Array(const Json& a_object, const char* a_key) {
  const Json& value = Member(a_object, a_key, "the file");
  if (!value.is_array()) throw FormError(fmt::format("\"{}\" is not a list", a_key));
  return value;
}

TimedNotification ReadTimed(const Json& a_json, const std::string& a_where) {
  if (!a_json.is_object()) throw FormError(a_where + " is not an object");
  TimedNotification timed;
  LocalNotification& n = timed.notification;
  n.id = Int32(a_json, "id", a_where);
  n.channelId = Text(a_json, "channel", a_where);
  n.title = Text(a_json, "title", a_where);
  n.body = Text(a_json, "body", a_where);
  n.data = Text(a_json, "data", a_where);
  n.badgeNumber = Int32(a_json, "badge", a_where);
  const std::string time = Text(a_json, "time", a_where);
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(time);
  if (!parsed) throw FormError(fmt::format("\"time\" of {} is not a date: \"{}\"", a_where, time));
  // The same rule as for times given to Schedule, so that loaded and newly scheduled entries can
  // be compared.
  timed.time = parsed->Kind() == engine::DateKind::Utc ? parsed->ToLocalTime() : parsed->WithKind(engine::DateKind::Local);
  return timed;
}

std::vector<TimedNotification> ReadList(const Json& a_root, const char* a_key) {
  std::vector<TimedNotification> list;
  const Json& array = Array(a_root, a_key);
  // Messages count from 1, so the first entry is "scheduled #1". Entries keep the file's order,
  // which for the scheduled ones is the delivery order Schedule gave them.
  for (std::size_t i = 0; i < array.size(); ++i) list.push_back(ReadTimed(array[i], fmt::format("{} #{}", a_key, i + 1)));
  return list;
}

}  // namespace

// Keys appear in the order they are set here, because ordered_json does not sort them.
std::string WriteNotificationsState(const NotificationsState& a_state) {
  Json root = Json::object();
  root["permission"] = PermissionText(a_state.permission);
  root["badge"] = a_state.badge;
  root["nextId"] = a_state.nextId;
  Json channels = Json::array();
  for (const NotificationChannel& channel : a_state.channels) {
    channels.push_back({{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
  }
  root["channels"] = std::move(channels);
  // The pairs hold pointers, so neither list is copied.
  for (const auto& [key, list] : {std::pair{"scheduled", &a_state.scheduled}, std::pair{"displayed", &a_state.displayed}}) {
    Json array = Json::array();
    for (const TimedNotification& timed : *list) array.push_back(WriteTimed(timed));
    root[key] = std::move(array);
  }
  return root.dump(2) + "\n";
}

// The first fault found ends the reading. The state is built in a local object, so the caller gets
// a whole one or none. o_error may be null and is left alone on success.
std::optional<NotificationsState> ReadNotificationsState(std::string_view a_text, std::string* o_error) {
  // With exceptions switched off, bad JSON comes back as a discarded value, which the check below
  // turns into a FormError like the other faults.
  const Json root = Json::parse(a_text, nullptr, false);
  try {
    if (root.is_discarded()) throw FormError("it is not JSON");
    if (!root.is_object()) throw FormError("it is not a JSON object");
    NotificationsState state;
    const std::string permission = Text(root, "permission", "the file");
    if (permission == "granted") {
      state.permission = true;
    } else if (permission == "denied") {
      state.permission = false;
    } else if (permission != "not asked") {
      // An unknown text fails the whole file; taking it for "not asked" would lose an answer
      // without notice.
      throw FormError(fmt::format("\"permission\" is \"{}\"", permission));
    }
    state.badge = Int32(root, "badge", "the file");
    state.nextId = Int32(root, "nextId", "the file");
    const Json& channels = Array(root, "channels");
    for (std::size_t i = 0; i < channels.size(); ++i) {
      const std::string where = fmt::format("channels #{}", i + 1);
      if (!channels[i].is_object()) throw FormError(where + " is not an object");
      state.channels.push_back(
          {Text(channels[i], "id", where), Text(channels[i], "name", where), Text(channels[i], "description", where)});
    }
    state.scheduled = ReadList(root, "scheduled");
    state.displayed = ReadList(root, "displayed");
    return state;
  } catch (const FormError& error) {
    if (o_error) *o_error = error.what();
    return std::nullopt;
  }
}

}  // namespace services
