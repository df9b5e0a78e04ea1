/*
 * Builds a `ServiceSettings` by starting from the defaults, overwriting the fields the JSON file
 * supplies, and then checking the result. The identifier checks, the clamping and the path
 * resolution come after the reading and run even when the file was unusable, so a caller gets the
 * same guarantees either way. Problems are logged and never stop the load.
 */
#include "services/service_settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace {

using nlohmann::json;

// `section.key` into `out` when present and of the kind of `out`; a wrong kind is logged by
// name only, since the value may be an identifier.
template <class T>
void Take(const json& root, const char* section, const char* key, T& out) {
  auto s = root.find(section);
  if (s == root.end() || !s->is_object()) return;
  auto v = s->find(key);
  if (v == s->end()) return;
  // The target's type picks the test: a double takes any number, so a fill of 1 fits, but an int
  // takes only whole-number literals, so failed_loads of 2.0 is refused. Testing first matters
  // because `get` throws on a mismatched kind.
  const bool fits = std::is_same_v<T, std::string> ? v->is_string()
                    : std::is_floating_point_v<T>  ? v->is_number()
                                                   : v->is_number_integer();
  if (!fits) {
    engine::Log(std::string("service settings: ") + section + "." + key +
                " has the wrong type; the default is kept");
    return;
  }
  out = v->get<T>();
}

// Passing each char as unsigned char matters: the `<cctype>` tests are undefined for negative
// values, which bytes above 127 can be. Empty text passes here, so the callers compare the length
// first.
bool AllOf(const std::string& text, bool (*ok)(unsigned char)) {
  return std::all_of(text.begin(), text.end(), [ok](char c) { return ok(c); });
}

}  // namespace

bool ServiceSettings::IsSdkKey(const std::string& text) {
  return text.size() == 86 &&
         AllOf(text, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
}

bool ServiceSettings::IsAdUnitId(const std::string& text) {
  return text.size() == 16 && AllOf(text, [](unsigned char c) {
           return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f');
         });
}

// An absolute `name` replaces the folder when joined, so it comes back unchanged from either
// branch. The resource path is returned without a check that the file exists.
std::filesystem::path ServiceSettings::Resolve(const std::filesystem::path& name,
                                              const ServiceFolders& folders) {
  // The error code overload makes a failed lookup count as no such file instead of throwing.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(folders.data / name, ignored)) return folders.data / name;
  return folders.resources / name;
}

ServiceSettings ServiceSettings::Load(const ServiceFolders& folders) {
  ServiceSettings s;
  std::ifstream in(Resolve(kFileName, folders));
  json root = in ? json::parse(in, nullptr, /*allow_exceptions=*/false) : json();
  if (!in) {
    engine::Log("service settings: the settings file cannot be read; defaults used");
  } else if (!root.is_object()) {
    engine::Log("service settings: the settings file is not a JSON object; defaults used");
  } else {
    // `Take` handles strings and numbers, not paths, so the two file names pass through strings.
    // They start from the defaults, so an absent key writes the same name back.
    std::string remoteFile = s.remoteSettingsFile.string();
    std::string analyticsFile = s.analyticsFile.string();
    Take(root, "ads", "sdk_key", s.sdkKey);
    Take(root, "ads", "interstitial_ad_unit_id", s.interstitialAdUnitId);
    Take(root, "links", "privacy_policy", s.privacyPolicy);
    Take(root, "links", "rate_link_android", s.rateLinkAndroid);
    Take(root, "links", "email_url", s.emailUrl);
    Take(root, "files", "remote_settings", remoteFile);
    Take(root, "files", "analytics", analyticsFile);
    Take(root, "local_interstitial", "fill", s.interstitial.fill);
    Take(root, "local_interstitial", "failed_loads", s.interstitial.failedLoads);
    Take(root, "local_interstitial", "failed_shows", s.interstitial.failedShows);
    Take(root, "local_interstitial", "load_seconds", s.interstitial.loadSeconds);
    s.remoteSettingsFile = remoteFile;
    s.analyticsFile = analyticsFile;
  }
  // An empty key means none was set and is passed over silently; only a non-empty malformed one is
  // logged and dropped.
  if (!s.sdkKey.empty() && !IsSdkKey(s.sdkKey)) {
    engine::Log("service settings: the advert SDK key is malformed and is not used");
    s.sdkKey.clear();
  }
  if (!s.interstitialAdUnitId.empty() && !IsAdUnitId(s.interstitialAdUnitId)) {
    engine::Log("service settings: the advert unit identifier is malformed and is not used");
    s.interstitialAdUnitId.clear();
  }
  // Out-of-range numbers are pulled in without a log line: a fill of 1.7 becomes 1, and a load
  // time of -3 becomes 0.
  s.interstitial.fill = std::clamp(s.interstitial.fill, 0.0, 1.0);
  s.interstitial.loadSeconds = std::max(0.0, s.interstitial.loadSeconds);
  if (s.remoteSettingsFile.is_relative()) {
    s.remoteSettingsFile = Resolve(s.remoteSettingsFile, folders);
  }
  // Unlike the remote settings, this is joined to the data folder whether or not the file exists
  // there yet.
  if (s.analyticsFile.is_relative()) s.analyticsFile = folders.data / s.analyticsFile;
  return s;
}
