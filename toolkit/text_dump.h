#pragma once
// Texts in the scene dump: every object with a text gets "text": {"value": ..., "color": [r, g, b, a]}.
namespace l {

// Adds the texts' part to the scene dump; calling it again changes nothing.
void dump_texts();

}  // namespace l
