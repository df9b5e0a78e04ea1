// The links a settings file gives: only web pages over https and mail links open; any other
// scheme is dropped when the settings are read, logged by name without its value.
#include "services/data_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/headless_host.h"
#include "services/service_settings.h"

namespace {

TEST(DataManager, OnlyHttpsAndMailtoLinksAreKept) {
  struct Case {
    std::string link;
    bool kept;
  };
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"HTTPS://example.com/privacy", true},
      {"mailto:help@example.com", true},
      {"javascript:alert(document.cookie)", false},
      {"JavaScript:alert(1)", false},
      {" javascript:alert(1)", false},
      {"http://example.com/privacy", false},
      {"file:///etc/passwd", false},
      {"market://details?id=com.example.gin", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"https://example.com/\nX-Header: 1", false},
      {"https://", false},
      {"example.com/privacy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    engine::HeadlessHost host;  // the log goes to it
    ServiceSettings settings;
    settings.privacyPolicy = c.link;
    settings.rateLinkAndroid = c.link;
    DataManager links;
    links.Use(settings);
    EXPECT_EQ(links.PrivacyPolicy, c.kept ? c.link : "");
    EXPECT_EQ(links.rateLinkAndroid, c.kept ? c.link : "");
    EXPECT_EQ(host.Logged("links.privacy_policy is not an https: or mailto: link"), !c.kept);
    for (const std::string& line : host.LogLines()) EXPECT_EQ(line.find(c.link), std::string::npos);
  }
}

}  // namespace
