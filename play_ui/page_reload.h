#pragma once
// The page loader lives beside this folder, not below it: the play screen's assembly fills this in
// so the corner buttons can ask for the current page again. Unset, a request is only logged.
#include <functional>

namespace play_ui {

std::function<void()>& page_reload();
// Asks for the current page again (PageLoader::load(-1)).
void reload_page();

}  // namespace play_ui
