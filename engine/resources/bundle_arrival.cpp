/*
 * Keeps one callback for the whole program; set_bundle_arrival() replaces it, and while it is
 * empty bundle_still_coming() answers false without calling anything.
 */
#include "engine/resources/bundle_arrival.h"

namespace engine {
namespace {
std::function<bool(const std::string&, BundleWait)>& arrival() {
  static std::function<bool(const std::string&, BundleWait)> still_coming;
  return still_coming;
}
}  // namespace

void set_bundle_arrival(std::function<bool(const std::string& name, BundleWait wait)> still_coming) {
  arrival() = std::move(still_coming);
}

bool bundle_still_coming(const std::string& name, BundleWait wait) { return arrival() && arrival()(name, wait); }

}  // namespace engine
