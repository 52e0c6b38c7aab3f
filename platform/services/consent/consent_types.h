#pragma once
// The records of the consent-management stand-in.

#include <string>

namespace services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
// The player's answer in the consent form; None until the form was answered.
enum class ConsentChoice { None, Accepted, Refused };

struct FormError {
  int code = 0;
  std::string message;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

// Where the player is, as far as consent goes.
enum class ConsentRegion { Required, NotRequired, Unknown };

}  // namespace services
