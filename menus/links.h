#pragma once
// Every outside link goes through here. A protected link waits behind the parental gate (when the
// build has one); a raw link is opened at once, but only a web page (https) or a store page: it is
// logged first ("Open Url: " and the link), and anything else is refused with a log line. Opening
// is the host's: the desktop starts the system's opener, the browser a new tab, the headless run
// only logs.
#include <string>
#include <string_view>

namespace l {

// The store page prefixes by store, and the maker's privacy page.
inline constexpr std::string_view amazon_store_prefix = "https://www.amazon.com/gp/mas/dl/android?p=";
inline constexpr std::string_view samsung_store_prefix = "https://galaxystore.samsung.com/detail/";
inline constexpr std::string_view play_store_prefix = "https://play.google.com/store/apps/details?id=";
inline constexpr std::string_view maker_site = "https://dots-game.example";
inline constexpr std::string_view privacy_path = "/privacy-apps";

// The gate first (glg::url and glg::url_rate hold the link), or at once without a gate.
void url_protected_open(const std::string& url, bool rate);
// Opens `url` now; `rate` records that this version was rated (the rating link only).
void url_raw_open(const std::string& url, bool rate);
// Whether url_raw_open hands `url` to the host: an https link, or one of the store prefixes,
// with no spaces or control characters.
bool url_may_open(std::string_view url);

// The store page prefix of the store named `store`.
std::string_view store_prefix(std::string_view store);
// This edition's package identifier in `store`.
std::string url_get_id(std::string_view store);
// The store page of this edition, and of another edition's package `id`, in this build's store.
std::string url_rate();
std::string url_ad_store(const std::string& id);
std::string url_privacy();

}  // namespace l
