#pragma once
// Bundles that are still on their way to the assets folder. A host that fetches bundles while the
// game runs (the browser's) says which ones have not arrived yet; a load of one of them waits
// until it is there instead of failing. Everywhere else every bundle is there from the start.
#include <functional>
#include <string>

namespace engine {

// Who waits for a bundle: the game behind what it shows (the music), or the player, in front of a
// screen that cannot be shown without it (a page, a menu's pictures): the host then shows that
// something is on its way.
enum class BundleWait { quietly, on_screen };

// `still_coming(name, wait)` is true while the bundle file `name` has not arrived; it also tells
// the host that the game wants it now. Null: nothing is on its way.
void set_bundle_arrival(std::function<bool(const std::string& name, BundleWait wait)> still_coming);
bool bundle_still_coming(const std::string& name, BundleWait wait);

}  // namespace engine
