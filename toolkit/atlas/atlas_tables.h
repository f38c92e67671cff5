#pragma once
// Every atlas class of the game, by name, for the asset pipeline, the contact sheet and the tests.
#include "toolkit/atlas/atlas_rect.h"

std::span<const AtlasTable> all_atlas_tables();
// The table of the class `name` ("a_menu"), or null.
const AtlasTable* find_atlas_table(const char* name);
