#pragma once
// One edition tile: a card with the edition's title and its pictures taking turns. In the settings'
// block a tile opens the cross-promotion menu of the edition's family; in that menu it is a link to
// the edition's store page.
#include <string>

#include "engine/scene/object.h"

namespace ads {

// How a tile shows its edition: one picture pair, or twice as wide with the two pictures side by
// side, each taking turns with the other.
enum class TileStyle { single = 1, wide = 2 };

// The tile `name` for edition `id` under `parent`, at (x, y) at size factor `s`; `admenu` makes it
// open the cross-promotion menu, otherwise it links to the store page; `forceprotect` when the
// menu it stands in is behind the parental gate. Returns the button.
engine::Object& make_ad(engine::Object& parent, int id, float x, float y, float s, bool admenu, TileStyle style,
                        const std::string& name, bool forceprotect);

}  // namespace ads
