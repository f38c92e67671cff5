#pragma once
// Note names ("C4", "F#3", "Bb5") to frequencies, equal temperament with A4 at 440 Hz.
#include <optional>
#include <string_view>

namespace synth {

std::optional<double> note_frequency(std::string_view name);

}  // namespace synth
