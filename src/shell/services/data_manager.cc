/*
 * Copies the privacy policy, rating and email addresses from the settings into static strings.
 */
#include "shell/services/data_manager.h"

#include "shell/services/service_settings.h"

void DataManager::Use(const ServiceSettings& settings) {
  PrivacyPolicy = settings.privacyPolicy;
  rateLinkAndroid = settings.rateLinkAndroid;
  emailUrl = settings.emailUrl;
}
