#pragma once
// The rule every bundle entry name follows, checked by the packer before writing and by the reader
// before trusting a bundle: 1 to bundle_format::max_name_size bytes of valid UTF-8 (shortest form,
// no surrogates, nothing above U+10FFFF) without control characters (U+0000-U+001F, U+007F), so a
// name can always be printed in a log line as it is.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why `name` is not a valid entry name, or nothing when it is.
std::optional<std::string> entry_name_problem(std::string_view name);

}  // namespace engine
