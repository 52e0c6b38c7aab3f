/*
 * Joins an impression's fields into one labelled line, writing a missing revenue as "none" to keep
 * it apart from 0.
 */
#include "platform/services/ads/ad_mediation_types.h"

#include <fmt/format.h>

namespace services {

std::string ImpressionData::AllData() const {
  return fmt::format("revenue={}, country={}, network={}, adUnitId={}, adUnitName={}, format={}",
                     revenue ? fmt::format("{}", *revenue) : std::string("none"), countryCode, adNetwork, adUnitId,
                     adUnitName, adFormat);
}

}  // namespace services
