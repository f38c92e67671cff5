/*
 * Keeps one replaceable link handler and passes each link to it, or to the log while the handler
 * is empty.
 */
#include "engine/core/url_opener.h"

#include "engine/core/log.h"

namespace engine {
namespace {

UrlOpener& opener() {
  static UrlOpener installed;
  return installed;
}

}  // namespace

void set_url_opener(UrlOpener o) { opener() = std::move(o); }

void open_url(const std::string& url) {
  if (opener()) opener()(url);
  else log_line("this host opens no links: " + url + " was only logged");
}

}  // namespace engine
