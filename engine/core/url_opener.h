#pragma once
// How the game hands a link to the system: the desktop and browser hosts install their opener at
// start-up; without one (the headless host, tests) a link is only logged and never opened.
#include <functional>
#include <string>

namespace engine {

using UrlOpener = std::function<void(const std::string& url)>;

// Replaces the opener; an empty one leaves links logged only.
void set_url_opener(UrlOpener opener);
// Gives `url` to the installed opener, or logs that this host opens no links.
void open_url(const std::string& url);

}  // namespace engine
