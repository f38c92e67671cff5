#include "tests/scenario/gate_scenario.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

namespace gate_scenario {

using namespace menus_scenario;

// The number words 1..9 in en, de, es, ru, fr, as the game must name them.
const std::map<std::string, std::array<const char*, 9>>& number_words() {
  static const std::map<std::string, std::array<const char*, 9>> words = {
    {"en", {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}},
    {"de", {"ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
    {"es", {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
    {"ru", {"один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"}},
    {"fr", {"une", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
};
  return words;
}

// The texts directly on an object of the dump (the text objects under `path`).
std::vector<std::string> texts_under(const Json& scene, const std::string& path) {
  std::vector<std::string> out;
  for (const auto& o : scene["objects"].a) {
    const std::string& p = o["path"].s;
    if (p.size() > path.size() + 1 && p.compare(0, path.size() + 1, path + "/") == 0 &&
        p.find('/', path.size() + 1) == std::string::npos && o["text"].type == Json::Type::object)
      out.push_back(o["text"]["value"].s);
  }
  return out;
}

// The gate's three digits, read from its line of number words in `lang`; empty when none shows.
std::vector<int> named_digits(const Json& scene, const std::string& lang) {
  for (const std::string& text : texts_under(scene, gate)) {
    std::vector<int> digits;
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');) {
      const auto& table = number_words().at(lang);
      for (int d = 1; d <= 9; ++d)
        if (word == table[std::size_t(d - 1)]) digits.push_back(d);
    }
    if (digits.size() == 3) return digits;
  }
  return {};
}

std::string key(int digit) { return press("mnum" + std::to_string(digit)); }


int wrong_for(const std::vector<int>& digits) { return digits.at(0) == 1 ? 2 : 1; }

// The script that passes the gate (reading its digits from a first run), settings open.
std::string through_gate(const std::vector<std::string>& prefs, const std::vector<std::string>& options,
                         const std::string& before) {
  TempFolder probe;
  const auto shown = run(probe, before + open_gate, prefs, options);
  // The digits are named in the language the options choose.
  const auto lang = std::find(options.begin(), options.end(), "--lang");
  const bool chosen = lang != options.end() && lang + 1 != options.end();
  const auto digits = named_digits(shown.scene, chosen ? *(lang + 1) : "en");
  EXPECT_EQ(digits.size(), 3u) << shown.result.output;
  std::string script = before + open_gate;
  for (int d : digits) script += key(d);
  return script + past_animation + past_animation;
}

}  // namespace gate_scenario
