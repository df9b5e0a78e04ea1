// Intent: the outside addresses the game opens, in one place, filled from the service settings
// at start-up so that no address is written in code.
//
// Rules kept: empty until `Use` is called; a screen that finds an address empty opens nothing.
// Main thread only.
#pragma once

#include <string>

struct ServiceSettings;

class DataManager {
 public:
  static inline std::string PrivacyPolicy;
  static inline std::string rateLinkAndroid;
  static inline std::string emailUrl;

  static void Use(const ServiceSettings& settings);
};
