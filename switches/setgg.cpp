#include "switches/setgg.h"

#include <cctype>

namespace edition {
namespace {

struct Edition {
  std::string_view family, theme;
  int number;
};

// Editions by family. The colour-by-number family numbers its own ten themes 0 to 9; that catalogue
// is not part of this build, so every theme of that family is an unknown edition here.
constexpr Edition kEditions[] = {
    {kDotsFamily, "brelle", 10},  {kDotsFamily, "quorin", 11},  {kDotsFamily, "saffel", 12},
    {kDotsFamily, "drumik", 13},  {kPairsFamily, "brelle", 20}, {kPairsFamily, "quorin", 21},
    {kPairsFamily, "saffel", 22}, {kPairsFamily, "drumik", 23},
};

struct ProductPrefix {
  std::string_view family, prefix;
};

constexpr ProductPrefix kProductPrefixes[] = {
    {kDotsFamily, "DOTS_"}, {kPaintFamily, "PAINT_"}, {kPairsFamily, "PAIRS_"}};

const Edition* find_edition(std::string_view family, std::string_view theme) {
  for (const Edition& e : kEditions)
    if (e.family == family && e.theme == theme) return &e;
  return nullptr;
}

std::string_view product_prefix(std::string_view family) {
  for (const ProductPrefix& p : kProductPrefixes)
    if (p.family == family) return p.prefix;
  return "";
}

}  // namespace

int edition_number(std::string_view prod, std::string_view theme) {
  const Edition* e = find_edition(prod, theme);
  return e ? e->number : kUnknownEdition;
}

std::string product_code(std::string_view prod, std::string_view theme) {
  if (!find_edition(prod, theme)) return "NONE";
  std::string code(product_prefix(prod));
  for (char c : theme) code += char(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

Switches decide(const BuildSettings& s) {
  Switches w;
  w.product = product_code(s.prod, s.prj);
  w.ad_count = (s.platform == kAndroidPlatform && s.store == kGoogleStore) ? 1 : 2;
  w.debug = s.debug == "d";
  w.dots = s.prod == kDotsFamily;
  w.paint = s.prod == kPaintFamily;
  w.pairs = s.prod == kPairsFamily;
  const bool web = s.platform == kWebPlatform;
  // The parental gate stands on every host, the browser included: a child reaches no settings and
  // no outside link without it.
  w.kids_protect = true;
  w.rate = s.store != kGoogleStore && !web;
  w.ad = s.store != kGoogleStore && s.store != kPartnerStore && !w.pairs && !web;
  return w;
}

}  // namespace edition

namespace {
const edition::Switches& this_build() {
  static const edition::Switches switches =
      edition::decide({opt::prod, opt::platform, opt::store, opt::prj, opt::debug});
  return switches;
}
}  // namespace

const std::string& setgg::PRODUCT() { return this_build().product; }
int setgg::PRODUCT_ID(std::string_view name) { return edition::edition_number(prod, name == "none" ? prj : name); }
int setgg::AD_COUNT() { return this_build().ad_count; }
bool setgg::DEBUG() { return this_build().debug; }
bool setgg::DOTS() { return this_build().dots; }
bool setgg::PAINT() { return this_build().paint; }
bool setgg::PAIRS() { return this_build().pairs; }
bool setgg::KIDS_PROTECT() { return this_build().kids_protect; }
bool setgg::RATE() { return this_build().rate; }
bool setgg::AD() { return this_build().ad; }
