#pragma once
// Where the desktop game keeps finished pictures: "Dots" in the user's pictures folder.
#include <string>

namespace program {

// $XDG_PICTURES_DIR, else what `xdg-user-dir PICTURES` names (when it names more than the home
// folder, which is its answer when no pictures folder is set up), else ~/Pictures; with "/Dots".
// Empty when there is no home folder either.
std::string kept_pictures_folder();

}  // namespace program
