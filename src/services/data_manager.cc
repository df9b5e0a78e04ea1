#include "services/data_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "services/service_settings.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// `link` when it opens, else empty with a log line naming `name`.
std::string Checked(const std::string& link, const char* name) {
  if (link.empty() || DataManager::Opens(link)) return link;
  engine::Log(std::string("service settings: links.") + name +
              " is not an https: or mailto: link and is not opened");
  return {};
}

}  // namespace

bool DataManager::Opens(std::string_view link) {
  const bool printable = std::none_of(link.begin(), link.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
  return printable && (StartsWithNoCase(link, "https://") || StartsWithNoCase(link, "mailto:"));
}

void DataManager::Use(const ServiceSettings& settings) {
  PrivacyPolicy = Checked(settings.privacyPolicy, "privacy_policy");
  rateLinkAndroid = Checked(settings.rateLinkAndroid, "rate_link_android");
  // An address, not a link: the contact link puts it after "mailto:" itself, percent-encoded.
  emailUrl = settings.emailUrl;
}
