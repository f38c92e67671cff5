/*
 * Decides whether a link opens now, waits for the gate or is refused, and composes the store links
 * from the edition's settings. A protected link is parked in glg while a KidsProtect menu asks for
 * its digits; passing it calls url_raw_open with the parked values, so both routes go through the
 * same address check.
 */
#include "menus/links.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/url_opener.h"
#include "menus/kids_protect.h"
#include "shared_state/appg_state.h"
#include "shared_state/glg.h"
#include "switches/setgg.h"
#include "toolkit/widgets/menu_builders.h"

namespace l {
namespace {

// Our own package names: the family, then the edition's theme; the third store has its own list.
constexpr std::string_view package_family = "example.dotsgame.";
constexpr std::string_view partner_suffix = ".partner";
constexpr std::string_view https = "https://";

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

bool url_may_open(std::string_view url) {
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and count
  // as below the space.
  const bool unsafe_byte = std::any_of(url.begin(), url.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b <= ' ' || b == 0x7f;
  });
  if (unsafe_byte) return false;
  for (std::string_view prefix : {https, amazon_store_prefix, samsung_store_prefix, play_store_prefix})
    if (starts_with(url, prefix) && url.size() > prefix.size()) return true;
  return false;
}

void url_raw_open(const std::string& url, bool rate) {
  if (rate) {
    if (Config* cfg = appg_state::cfg.get()) {
      cfg->app_version_rated = setgg::VERSION_APP();
      cfg->mark_dirty();
    }
  }
  engine::log_line("Open Url: " + url);
  if (!url_may_open(url)) {
    engine::log_line("links: refused to open a link that is neither an https page nor a store page");
    return;
  }
  engine::open_url(url);
}

void url_protected_open(const std::string& url, bool rate) {
  if (!setgg::KIDS_PROTECT()) {
    url_raw_open(url, rate);
    return;
  }
  // Stored before the gate is created, because the gate reads both when its last digit is right.
  glg::url = url;
  glg::url_rate = rate;
  create_menu<KidsProtect>();
}

std::string_view store_prefix(std::string_view store) {
  if (store == edition::kAmazonStore) return amazon_store_prefix;
  if (store == "samsung") return samsung_store_prefix;
  // Any other store name, an unknown one included, falls back to this prefix.
  return play_store_prefix;
}

// A theme "math" gives "example.dotsgame.math", and "example.dotsgame.math.partner" for the
// partner store.
std::string url_get_id(std::string_view store) {
  std::string id = std::string(package_family) + std::string(opt::prj);
  if (store == edition::kPartnerStore) id += partner_suffix;
  return id;
}

std::string url_rate() { return std::string(store_prefix(opt::store)) + url_get_id(opt::store); }

std::string url_ad_store(const std::string& id) { return std::string(store_prefix(opt::store)) + id; }

std::string url_privacy() { return std::string(maker_site) + std::string(privacy_path); }

}  // namespace l
