/*
 * Turns the command line into an Options value or an error message, and works out the defaults
 * that come from the environment. parse_options builds two tables over one result: options with a
 * value map to a handler that checks and stores it, flags map to the bool they set. It walks the
 * arguments once, stops at the first mistake, and checks the one forbidden pair at the end. main
 * uses the environment functions only when the matching option was not given.
 */
#include "program/options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "program/input_limits.h"
#include "program/quoted_text.h"

namespace program {
namespace {

// strtol would skip leading blanks and take a plus sign, so the first character is tested by hand:
// " 5" and "+5" are refused, "-5" passes. A number too large for long sets errno, and leftover
// text as in "12x" leaves *end non-zero. `out` is untouched on failure.
bool parse_long(const std::string& s, long& out) {
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-')) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (errno || *end) return false;
  out = v;
  return true;
}

// strtof reads "inf" and "nan" as numbers, hence the isfinite test.
bool parse_float(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float v = std::strtof(s.c_str(), &end);
  if (errno || *end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Integer when the whole text parses as a 32-bit integer, else a string.
std::variant<int, std::string> pref_value(const std::string& s) {
  long v = 0;
  // "007" becomes the integer 7 and loses its zeros; "3000000000" is out of range and stays a
  // string, as do "1.5" and an empty value.
  if (parse_long(s, v) && v >= -2147483648L && v <= 2147483647L) return int(v);
  return s;
}

using Handler = std::function<std::string(const std::string&)>;  // returns an error or ""

// A file or folder option: an empty path is a mistake, never "use the default".
Handler path_into(std::string& field, const std::string& option) {
  // The option name is copied because the parameter may be gone when the handler runs. The field
  // is held by reference, so the handler must not outlive the Options it writes to.
  return [&field, option](const std::string& v) {
    if (v.empty()) return option + " wants a path, got an empty one";
    field = v;
    return std::string();
  };
}

}  // namespace

std::string usage() {
  return "usage: dots [--headless] [--data-dir DIR] [--assets DIR] [--size WxH] [--dpi N] [--lang CODE] [--tv]\n"
         "            [--seed N] [--dt S] [--frames N] [--pref KEY=VALUE]... [--script FILE]\n"
         "            [--dump-scene FILE] [--dump-prefs FILE] [--screenshot FILE] [--demo] [--full-redraw]\n"
         "            [--demo-pages N] [--scene game|probe|render|widgets] [--help] [--version]\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
  ParseResult r;
  // Handlers and flags write straight into the result through this reference. A repeated option
  // overwrites the earlier value, except --pref, which adds to the list. After an error the
  // options read so far stay set, so test `error` first.
  Options& o = r.options;
  const std::map<std::string, Handler> with_value = {
      {"--data-dir", path_into(o.data_dir, "--data-dir")},
      {"--assets", path_into(o.assets_dir, "--assets")},
      {"--size", [&](const std::string& v) {
         // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
         // "600x2" is not a number. The limits are checked before the casts to int.
         const auto x = v.find('x');
         long w = 0, h = 0;
         if (x == std::string::npos || !parse_long(v.substr(0, x), w) || !parse_long(v.substr(x + 1), h) ||
             w < 1 || h < 1 || w > largest_window_side || h > largest_window_side)
           return "--size wants WxH with sides 1.." + std::to_string(largest_window_side) + ", got " + quoted(v);
         o.width = int(w);
         o.height = int(h);
         return std::string();
       }},
      {"--dpi", [&](const std::string& v) {
         if (!parse_float(v, o.dpi) || o.dpi <= 0) return "--dpi wants a positive number, got " + quoted(v);
         return std::string();
       }},
      {"--lang", [&](const std::string& v) {
         if (v.empty()) return std::string("--lang wants a language code");
         o.lang = v;
         return std::string();
       }},
      {"--seed", [&](const std::string& v) {
         long s = 0;
         if (!parse_long(v, s) || s < 0 || static_cast<long long>(s) > 4294967295LL) return "--seed wants a number 0..4294967295, got " + quoted(v);
         o.seed = unsigned(s);
         o.seed_given = true;
         return std::string();
       }},
      {"--dt", [&](const std::string& v) {
         if (!parse_float(v, o.dt) || o.dt <= 0 || o.dt > 1) return "--dt wants seconds in (0, 1], got " + quoted(v);
         // Noted apart from the value, because giving --dt makes a run stepped even when the step
         // equals the default.
         o.dt_given = true;
         return std::string();
       }},
      {"--frames", [&](const std::string& v) {
         if (!parse_long(v, o.frames) || o.frames < 0 || o.frames > most_frames)
           return "--frames wants a count 0.." + std::to_string(most_frames) + ", got " + quoted(v);
         return std::string();
       }},
      {"--pref", [&](const std::string& v) {
         // Only the first '=' splits, so "a=b=c" is key "a" with value "b=c". "a=" stores an empty
         // string; "=b" has no key and is refused.
         const auto eq = v.find('=');
         if (eq == std::string::npos || eq == 0) return "--pref wants KEY=VALUE, got " + quoted(v);
         o.prefs.emplace_back(v.substr(0, eq), pref_value(v.substr(eq + 1)));
         return std::string();
       }},
      {"--scene", [&](const std::string& v) {
         if (v != "game" && v != "probe" && v != "render" && v != "widgets")
           return "--scene wants game, probe, render or widgets, got " + quoted(v);
         o.scene = v;
         return std::string();
       }},
      {"--demo-pages", [&](const std::string& v) {
         long n = 0;
         if (!parse_long(v, n) || n < 1 || n > max_demo_pages)
           return "--demo-pages wants a count 1.." + std::to_string(max_demo_pages) + ", got " + quoted(v);
         // A page count also turns the demo on, so --demo need not be given with it.
         o.demo = true;
         o.demo_pages = int(n);
         return std::string();
       }},
      {"--script", path_into(o.script, "--script")},
      {"--dump-scene", path_into(o.dump_scene, "--dump-scene")},
      {"--dump-prefs", path_into(o.dump_prefs, "--dump-prefs")},
      {"--screenshot", path_into(o.screenshot, "--screenshot")},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--tv", &o.tv}, {"--demo", &o.demo}, {"--full-redraw", &o.full_redraw},
      {"--help", &o.help}, {"-h", &o.help},
      {"--version", &o.version}};

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto h = with_value.find(a);
    if (h == with_value.end()) {
      r.error = "unknown option " + quoted(a);
      return r;
    }
    if (i + 1 >= args.size()) {
      r.error = "option " + quoted(a) + " needs a value";
      return r;
    }
    // The next argument is the value whatever it looks like, so "--lang --tv" sets the language to
    // "--tv". The step of i keeps it from being read again as an option.
    if (std::string err = h->second(args[++i]); !err.empty()) {
      r.error = err;
      return r;
    }
  }
  // Checked after the loop, so the order of the two options does not matter.
  if (o.headless && !o.screenshot.empty())
    r.error = "--screenshot needs the renderer and cannot be used with --headless";
  return r;
}

std::string default_data_dir() {
  // A variable that is set but empty counts as unset. With neither variable the result is a
  // relative path, which depends on the folder the program was started in.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/dots";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/dots";
  return ".dots-data";
}

std::string environment_language() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // "C" and "POSIX" name no language, so the next variable is asked: LC_ALL=C with
    // LANG=pt_BR.UTF-8 gives "pt".
    if (!v || !*v || std::string(v) == "C" || std::string(v) == "POSIX") continue;
    std::string code;
    for (const char* p = v; *p && *p != '_' && *p != '.' && *p != '@' && *p != '-'; ++p)
      code += char(std::tolower(static_cast<unsigned char>(*p)));
    if (!code.empty()) return code;
  }
  return "en";
}

}  // namespace program
