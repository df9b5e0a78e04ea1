// Intent: build the contact e-mail link so that whatever the address and the subject hold, the
// link stays one address with one subject and opens as a valid address.
//
// Rules kept:
// - The link is "mailto:{0}?subject={1}". Each part is percent-encoded on its own before it is
//   put in: every byte but letters, digits and "-._~" becomes %XX (upper-case hex), the address
//   keeping its "@" too. So a space becomes %20, and a "?", "&" or "#" in either part cannot add
//   a header, a body or a fragment to the mail.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// Percent-encodes every byte of `text` but the unreserved ones and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

std::string ContactLink(std::string_view address, std::string_view subject);

}  // namespace shell
