#pragma once
// Which links the desktop hands to the browser.
#include <string>

namespace rd {

// True for an absolute http or https URL with a host and no spaces or control characters.
bool IsWebLink(const std::string& url);

}  // namespace rd
