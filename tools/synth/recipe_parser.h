#pragma once
// Reads the text form of a sound recipe (docs/sound-recipes.md). Every mistake is reported as
// "source:line: what is wrong", and nothing half-read is returned.
#include <functional>
#include <optional>
#include <string>

#include "tools/synth/recipe.h"

namespace synth {

// The text of an included file, by the path written in the recipe; nullopt when it cannot be read.
using IncludeReader = std::function<std::optional<std::string>(const std::string& path)>;

struct ParseResult {
  std::optional<Recipe> recipe;
  std::string error;  // set when recipe is empty
};

// source_name names the text in messages and becomes the recipe's name.
ParseResult parse_recipe(const std::string& text, const std::string& source_name, const IncludeReader& read_include);

// Reads a recipe file, looking up its includes beside it; the recipe is named after the file.
ParseResult load_recipe(const std::string& path);

}  // namespace synth
