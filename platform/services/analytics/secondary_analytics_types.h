#pragma once
// The records of the second event-analytics stand-in.

#include <cstdint>
#include <string>
#include <variant>

namespace services {

enum class DependencyStatus { Available, Disabled, Invalid, Missing, Other };

enum class ConsentType { AdStorage, AdPersonalization, AdUserData };
enum class ConsentValue { Granted, Denied };

// One named parameter of a logged event.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

const char* ToText(DependencyStatus a_status);

}  // namespace services
