/*
 * Turns an ad kind into upper-case text; a value outside the enum gives "UNKNOWN".
 */
#include "publisher/ads/ad_info.h"

namespace publisher {

const char* ToText(EAdType a_type) {
  switch (a_type) {
    case EAdType::REWARDED:
      return "REWARDED";
    case EAdType::INTER:
      return "INTER";
    case EAdType::BANNER:
      return "BANNER";
  }
  return "UNKNOWN";
}

}  // namespace publisher
