/*
 * Turns recipe text into a Recipe in two passes. Parser::read goes line by line, calling itself
 * for includes, and sends each line to the section last opened; number keys are looked up in
 * tables that hold their ranges and the function that stores them. Parts collect in drafts, since
 * they may name an instrument defined further down. Parser::finish then makes the checks that need
 * the whole recipe, turns instrument names into indexes and hands the recipe over. The first
 * failure stops the parse and leaves its message in error_.
 */
#include "tools/synth/recipe_parser.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "tools/synth/pitch.h"

namespace synth {
namespace {

constexpr int max_include_depth = 8;
constexpr double max_beats = 100000.0;
constexpr double max_sound_seconds = 600.0;  // longer is surely a slip of the pen, and would not fit in memory

// The words of one line with its origin. Drafts and instrument_lines_ keep copies, so finish can
// still point at a header long after the text was read.
struct Line {
  std::string source;
  int number = 0;
  std::vector<std::string> words;
};

// One numeric argument of a key and the values it accepts.
struct Arg {
  const char* what;
  double min;
  double max;
  bool integer = false;
};

// One row of a key table. read_number_key checks the count and ranges before it calls apply, so
// apply may index the required values unchecked but must fetch later ones through optional_arg.
template <class Target>
struct NumberKey {
  const char* name;
  std::vector<Arg> args;
  std::size_t required;  // the arguments after these are optional
  void (*apply)(Target&, const std::vector<double>&);
};

// A part while its notes are being written.
struct PartDraft {
  Part part;
  std::string instrument;
  Line header;
  double cursor = 0.0;       // beat where the next note goes
  double block_start = 0.0;  // beat where the notes that "repeat" copies begin
  std::size_t block_first = 0;
};

double optional_arg(const std::vector<double>& values, std::size_t index) {
  return index < values.size() ? values[index] : 0.0;
}

const std::vector<NumberKey<Recipe>>& sound_keys() {
  static const std::vector<NumberKey<Recipe>> keys = {
      {"tempo", {{"beats a minute", 1, 1000}}, 1, [](Recipe& r, const std::vector<double>& v) { r.tempo = v[0]; }},
      {"loop", {{"beats", 1, max_beats}}, 1, [](Recipe& r, const std::vector<double>& v) { r.loop_beats = v[0]; }},
      {"seed", {{"seed", 0, 4294967295.0, true}}, 1,
       [](Recipe& r, const std::vector<double>& v) { r.seed = static_cast<std::uint64_t>(v[0]); }},
      {"lowpass", {{"Hz", 20, 20000}}, 1, [](Recipe& r, const std::vector<double>& v) { r.lowpass_hz = v[0]; }},
      {"reverb", {{"mix", 0, 1}, {"seconds", 0.05, 20}}, 2,
       [](Recipe& r, const std::vector<double>& v) {
         r.reverb_mix = v[0];
         r.reverb_time = v[1];
       }},
  };
  return keys;
}

// partial and harmonics add to the list each time they appear; the other keys overwrite, so their
// last line wins.
const std::vector<NumberKey<Instrument>>& instrument_keys() {
  static const std::vector<NumberKey<Instrument>> keys = {
      {"partial", {{"ratio", 0.01, 64}, {"amplitude", 0, 10}, {"decay seconds", 0, 60}}, 2,
       [](Instrument& i, const std::vector<double>& v) { i.partials.push_back({v[0], v[1], optional_arg(v, 2)}); }},
      {"harmonics", {{"count", 1, 64, true}, {"rolloff", 0, 8}, {"decay seconds", 0, 60}}, 2,
       [](Instrument& i, const std::vector<double>& v) {
         // "harmonics 3 1" adds ratios 1, 2 and 3 with amplitudes 1, 1/2 and 1/3; a rolloff of 0
         // gives them equal amplitudes.
         for (int n = 1; n <= int(v[0]); ++n) i.partials.push_back({double(n), std::pow(n, -v[1]), optional_arg(v, 2)});
       }},
      {"noise", {{"amplitude", 0, 10}, {"decay seconds", 0.001, 60}}, 2,
       [](Instrument& i, const std::vector<double>& v) {
         i.noise_amplitude = v[0];
         i.noise_decay = v[1];
       }},
      {"unison", {{"cents", 0, 100}}, 1, [](Instrument& i, const std::vector<double>& v) { i.unison_cents = v[0]; }},
      {"attack", {{"seconds", 0, 10}}, 1, [](Instrument& i, const std::vector<double>& v) { i.attack = v[0]; }},
      {"release", {{"seconds", 0, 10}}, 1, [](Instrument& i, const std::vector<double>& v) { i.release = v[0]; }},
      {"glide", {{"cents", -4800, 4800}, {"seconds", 0.001, 10}}, 2,
       [](Instrument& i, const std::vector<double>& v) {
         i.glide_cents = v[0];
         i.glide_time = v[1];
       }},
      {"vibrato", {{"Hz", 0, 20}, {"cents", 0, 200}}, 2,
       [](Instrument& i, const std::vector<double>& v) {
         i.vibrato_hz = v[0];
         i.vibrato_cents = v[1];
       }},
      {"lowpass", {{"Hz", 20, 20000}}, 1, [](Instrument& i, const std::vector<double>& v) { i.lowpass_hz = v[0]; }},
      {"highpass", {{"Hz", 20, 20000}}, 1, [](Instrument& i, const std::vector<double>& v) { i.highpass_hz = v[0]; }},
  };
  return keys;
}

const std::vector<NumberKey<PartDraft>>& part_keys() {
  static const std::vector<NumberKey<PartDraft>> keys = {
      {"volume", {{"volume", 0, 10}}, 1, [](PartDraft& d, const std::vector<double>& v) { d.part.volume = v[0]; }},
      {"at", {{"beat", 0, max_beats}}, 1,
       [](PartDraft& d, const std::vector<double>& v) {
         d.cursor = v[0];
         d.block_start = v[0];
         d.block_first = d.part.notes.size();
       }},
      {"repeat", {{"times", 1, 1000, true}}, 1,
       [](PartDraft& d, const std::vector<double>& v) {
         // The count includes the notes already written. After "at 4" and two one-beat notes,
         // "repeat 3" has span 2, adds copies at beats 6, 7, 8 and 9 and leaves the cursor at 10.
         // Rests count towards the span.
         const double span = d.cursor - d.block_start;
         const std::size_t first = d.block_first;
         // Fixed before the loop, because push_back makes the list longer while it is being copied
         // from.
         const std::size_t last = d.part.notes.size();
         for (int time = 1; time < int(v[0]); ++time) {
           for (std::size_t n = first; n < last; ++n) {
             Note copy = d.part.notes[n];
             copy.start += span * time;
             d.part.notes.push_back(copy);
           }
         }
         d.cursor = d.block_start + span * v[0];
         // The next block starts after the copies, so a second repeat straight away has no notes
         // and no span to copy.
         d.block_start = d.cursor;
         d.block_first = d.part.notes.size();
       }},
  };
  return keys;
}

std::optional<double> parse_number(const std::string& word) {
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // strtod stops at the first character it can't use, so the end test refuses "2x"; an empty word
  // passes that test and needs its own. isfinite refuses "inf", "nan" and values that overflow,
  // such as 1e999.
  if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  std::istringstream in(text);
  while (std::getline(in, piece, separator)) pieces.push_back(piece);
  // getline reports no empty piece after a final separator. Adding it makes "C4:1:" three fields,
  // the last one empty, so read_note refuses it instead of overlooking the colon.
  if (!text.empty() && text.back() == separator) pieces.emplace_back();
  return pieces;
}

// Holds one recipe while it is read. Call set_name, then read, then finish, once each, since
// finish moves the contents out.
class Parser {
 public:
  explicit Parser(const IncludeReader& read_include) : read_include_(read_include) {}

  // Included text goes through here as well, into the same members, so its instruments and parts
  // join the recipe that includes it. depth is 0 for the outermost text.
  bool read(const std::string& text, const std::string& source, int depth) {
    std::istringstream in(text);
    std::string raw;
    Line line{source, 0, {}};
    while (std::getline(in, raw)) {
      ++line.number;
      raw = raw.substr(0, raw.find('#'));
      std::istringstream words(raw);
      line.words.assign(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
      if (!line.words.empty() && !read_line(line, depth)) return false;
    }
    return true;
  }

  // Runs after all text is read, because tempo, loop and instruments may come after the parts they
  // affect. recipe is written only when every check has passed.
  bool finish(Recipe& recipe) {
    for (const auto& instrument : recipe_.instruments) {
      if (instrument.partials.empty() && instrument.noise_amplitude == 0.0)
        return fail(instrument_lines_.at(instrument.name),
                    "instrument '" + instrument.name + "' makes no sound: give it a partial, harmonics or noise");
    }
    if (recipe_.loop_beats * recipe_.seconds_per_beat() > max_sound_seconds) {
      error_ = recipe_.name + ": the loop is longer than " + std::to_string(int(max_sound_seconds)) + " s";
      return false;
    }
    bool any_note = false;
    for (auto& draft : drafts_) {
      if (draft.instrument.empty()) return fail(draft.header, "part '" + draft.part.name + "' has no instrument");
      const auto found = find_instrument(draft.instrument);
      if (!found) return fail(draft.header, "part '" + draft.part.name + "' plays unknown instrument '" + draft.instrument + "'");
      draft.part.instrument = *found;
      for (const auto& note : draft.part.notes) {
        std::ostringstream message;
        // A start exactly on the loop's end is refused too: in a loop of 8 beats, 7.5 passes and 8
        // fails. Only the start counts, as render wraps what sounds past the end.
        if (recipe_.loop_beats > 0.0 && note.start >= recipe_.loop_beats) {
          message << "part '" << draft.part.name << "' has a note at beat " << note.start << ", after the loop ends";
          return fail(draft.header, message.str());
        }
        // At tempo 120 a beat lasts 0.5 s, so a note may end at beat 1200 but no later.
        if ((note.start + note.length) * recipe_.seconds_per_beat() > max_sound_seconds) {
          message << "part '" << draft.part.name << "' plays past " << max_sound_seconds << " s, the longest a sound may be";
          return fail(draft.header, message.str());
        }
      }
      // Must come before the move on the next line, which takes the notes away. A part without
      // notes is allowed as long as another has some.
      any_note = any_note || !draft.part.notes.empty();
      recipe_.parts.push_back(std::move(draft.part));
    }
    if (!any_note) {
      error_ = recipe_.name + ": no notes to play";
      return false;
    }
    recipe = std::move(recipe_);
    return true;
  }

  void set_name(const std::string& name) { recipe_.name = name; }
  const std::string& error() const { return error_; }

 private:
  enum class Section { none, sound, instrument, part };

  bool fail(const Line& line, const std::string& message) {
    error_ = line.source + ":" + std::to_string(line.number) + ": " + message;
    return false;
  }

  std::optional<std::size_t> find_instrument(const std::string& name) const {
    for (std::size_t i = 0; i < recipe_.instruments.size(); ++i) {
      if (recipe_.instruments[i].name == name) return i;
    }
    return std::nullopt;
  }

  // Headers and includes are tested before the section, so they work anywhere. The instrument and
  // part sections are entered only after a push_back, which is why back() has an element to
  // return.
  bool read_line(const Line& line, int depth) {
    const std::string& key = line.words[0];
    if (key.front() == '[') return read_header(line);
    if (key == "include") return read_include(line, depth);
    switch (section_) {
      case Section::sound: return read_sound_key(line);
      case Section::instrument: return read_number_key(line, instrument_keys(), recipe_.instruments.back());
      case Section::part: return read_part_key(line);
      case Section::none: break;
    }
    return fail(line, "'" + key + "' is outside a section: start one with [sound], [instrument NAME] or [part NAME]");
  }

  bool read_header(const Line& line) {
    std::string header;
    for (const auto& word : line.words) header += (header.empty() ? "" : " ") + word;
    if (header.back() != ']') return fail(line, "a section header ends with ']'");
    // The header starts with '[' and ends with ']', so it has at least two characters and the
    // subtraction can't wrap round; "[]" gives no words.
    const std::vector<std::string> words = split(header.substr(1, header.size() - 2), ' ');
    const std::string kind = words.empty() ? "" : words[0];
    if (kind == "sound" && words.size() == 1) {
      section_ = Section::sound;
      return true;
    }
    if ((kind == "instrument" || kind == "part") && words.size() == 2 && !words[1].empty()) {
      const std::string& name = words[1];
      if (kind == "instrument") {
        if (find_instrument(name)) return fail(line, "instrument '" + name + "' is defined twice");
        recipe_.instruments.push_back(Instrument{name, {}});
        instrument_lines_[name] = line;
        section_ = Section::instrument;
        return true;
      }
      for (const auto& draft : drafts_) {
        if (draft.part.name == name) return fail(line, "part '" + name + "' is defined twice");
      }
      PartDraft draft;
      draft.part.name = name;
      draft.header = line;
      drafts_.push_back(std::move(draft));
      section_ = Section::part;
      return true;
    }
    return fail(line, "unknown section " + header + ": expected [sound], [instrument NAME] or [part NAME]");
  }

  bool read_include(const Line& line, int depth) {
    if (line.words.size() != 2) return fail(line, "include takes one file name");
    // The outermost text has depth 0, so files may nest eight deep below it; a file that includes
    // itself stops here.
    if (depth >= max_include_depth) return fail(line, "includes nest too deep (an include that includes itself?)");
    const auto text = read_include_(line.words[1]);
    if (!text) return fail(line, "cannot read included file '" + line.words[1] + "'");
    if (!read(*text, line.words[1], depth + 1)) return false;
    section_ = Section::none;  // the including file names its next section itself
    return true;
  }

  bool read_sound_key(const Line& line) {
    if (line.words[0] != "level") return read_number_key(line, sound_keys(), recipe_);
    if (line.words.size() == 2 && line.words[1] == "effect") {
      recipe_.level = Level::effect;
    } else if (line.words.size() == 2 && line.words[1] == "music") {
      recipe_.level = Level::music;
    } else {
      return fail(line, "level is 'effect' or 'music'");
    }
    return true;
  }

  bool read_part_key(const Line& line) {
    PartDraft& draft = drafts_.back();
    if (line.words[0] == "instrument") {
      if (line.words.size() != 2) return fail(line, "instrument takes one name");
      draft.instrument = line.words[1];
      return true;
    }
    if (line.words[0] == "notes") {
      for (std::size_t w = 1; w < line.words.size(); ++w) {
        if (!read_note(line, line.words[w], draft)) return false;
      }
      return true;
    }
    return read_number_key(line, part_keys(), draft);
  }

  // PITCH:BEATS[:VELOCITY], PITCH being a note, notes joined by '+' (a chord) or '-' (a rest).
  bool read_note(const Line& line, const std::string& token, PartDraft& draft) {
    const std::vector<std::string> fields = split(token, ':');
    const auto beats = fields.size() >= 2 ? parse_number(fields[1]) : std::nullopt;
    // Velocity is 1 when left out. A wrong number of fields gets that value too and is caught by
    // the count test below.
    const auto velocity = fields.size() == 3 ? parse_number(fields[2]) : std::optional<double>(1.0);
    if (fields.size() < 2 || fields.size() > 3 || !beats || !velocity)
      return fail(line, "note '" + token + "' is not PITCH:BEATS or PITCH:BEATS:VELOCITY");
    if (*beats <= 0.0 || *beats > max_beats) return fail(line, "note '" + token + "' needs a length above 0 beats");
    if (*velocity < 0.0 || *velocity > 1.0) return fail(line, "note '" + token + "' needs a velocity from 0 to 1");
    if (fields[0] != "-") {
      // Chord notes all start at the cursor, which moves once, after the loop: "C4+E4:2" at beat 4
      // adds two notes at 4 and leaves the cursor at 6.
      for (const auto& name : split(fields[0], '+')) {
        const auto frequency = note_frequency(name);
        if (!frequency) return fail(line, "unknown pitch '" + name + "' (write C4, F#3, Bb5, or - for a rest)");
        draft.part.notes.push_back(Note{draft.cursor, *beats, *frequency, *velocity});
      }
    }
    draft.cursor += *beats;
    return true;
  }

  // Shared by the sound, instrument and part tables. The arguments are all checked before apply
  // runs, so a refused line changes nothing in target.
  template <class Target>
  bool read_number_key(const Line& line, const std::vector<NumberKey<Target>>& keys, Target& target) {
    for (const auto& key : keys) {
      if (line.words[0] != key.name) continue;
      const std::size_t given = line.words.size() - 1;
      if (given < key.required || given > key.args.size())
        return fail(line, std::string(key.name) + " takes " + std::to_string(key.required) +
                              (key.required == key.args.size() ? "" : " to " + std::to_string(key.args.size())) +
                              " numbers");
      std::vector<double> values;
      for (std::size_t a = 0; a < given; ++a) {
        const Arg& arg = key.args[a];
        const auto value = parse_number(line.words[a + 1]);
        // Both ends of the range are allowed. A whole number may be written "4.0", and the floor
        // test makes the later casts to integers exact.
        if (!value || *value < arg.min || *value > arg.max || (arg.integer && std::floor(*value) != *value)) {
          std::ostringstream message;
          message << key.name << ": " << arg.what << " '" << line.words[a + 1] << "' is not "
                  << (arg.integer ? "a whole number" : "a number") << " from " << arg.min << " to " << arg.max;
          return fail(line, message.str());
        }
        values.push_back(*value);
      }
      key.apply(target, values);
      return true;
    }
    return fail(line, "unknown key '" + line.words[0] + "'");
  }

  // Not owned: the caller's function must outlive the parser.
  const IncludeReader& read_include_;
  Recipe recipe_;
  std::vector<PartDraft> drafts_;
  std::map<std::string, Line> instrument_lines_;
  Section section_ = Section::none;
  std::string error_;
};

// nullopt means the file did not open; an empty file gives empty text instead.
std::optional<std::string> read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ParseResult parse_recipe(const std::string& text, const std::string& source_name, const IncludeReader& read_include) {
  Parser parser(read_include);
  parser.set_name(source_name);
  Recipe recipe;
  if (!parser.read(text, source_name, 0) || !parser.finish(recipe)) return {std::nullopt, parser.error()};
  return {std::move(recipe), {}};
}

ParseResult load_recipe(const std::string& path) {
  const std::filesystem::path file(path);
  const auto text = read_text_file(file);
  if (!text) return {std::nullopt, path + ": cannot read the recipe"};
  const auto folder = file.parent_path();
  // Includes, nested ones too, are looked up from the top recipe's folder. Capturing folder by
  // reference works because beside is used only during the call below.
  const IncludeReader beside = [&folder](const std::string& name) { return read_text_file(folder / name); };
  ParseResult result = parse_recipe(*text, path, beside);
  // Renamed only after parsing, so messages carry the full path while the recipe from
  // "sfx/click.txt" is called "click".
  if (result.recipe) result.recipe->name = file.stem().string();
  return result;
}

}  // namespace synth
