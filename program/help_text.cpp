/*
 * Builds the texts printed for --help and --version, the first from a fixed table of options and
 * meanings. The help text starts with the parser's usage line and the caller's extra usage lines,
 * then walks the table once and pads each option to a shared column. The table is separate from
 * the parser, so a new option appears here only when a row is added by hand.
 */
#include "program/help_text.h"

#include "program/options.h"

namespace program {
namespace {

// The option list of --help, in the order of the usage line.
struct OptionHelp {
  const char* option;
  const char* meaning;
};
constexpr OptionHelp option_help[] = {
    {"--headless", "no window, no GL, no audio device; fixed time step"},
    {"--data-dir DIR", "where progress and settings are kept (default $XDG_DATA_HOME/dots)"},
    {"--assets DIR", "where the bundles are read from (default: found from the program's folder)"},
    {"--size WxH", "screen size in pixels (default 1280x720)"},
    {"--dpi N", "reported screen density"},
    {"--lang CODE", "language (en, de, es, ru, fr) instead of the environment's"},
    {"--tv", "report the device as a television"},
    {"--seed N", "seed of every random choice"},
    {"--dt S", "fixed frame time in seconds (default 1/60 when headless)"},
    {"--frames N", "quit after N frames, the way the game quits"},
    {"--pref KEY=VALUE", "set a stored value before the configuration loads (repeatable)"},
    {"--script FILE", "input events, one command a line"},
    {"--dump-scene FILE", "JSON of the scene at exit"},
    {"--dump-prefs FILE", "JSON of the preferences store at exit"},
    {"--screenshot FILE", "PNG of the last frame (not with --headless)"},
    {"--demo", "the self-playing demo"},
    {"--full-redraw", "draw every frame whole, not only what changed"},
    {"--demo-pages N", "the demo plays N pages in turn, each chosen in the pages menu"},
    {"--scene NAME", "game (default), or the developer scenes probe, render, widgets"},
    {"--print-pages FILE.pdf", "instead of playing, write the pages' outlines to an A4 PDF"},
    {"--with-dots", "with --print-pages: the dots and their numbers too"},
    {"--pages LIST", "with --print-pages: only these pages, as in 1,5-7"},
    {"-h, --help", "show this help and exit"},
    {"--version", "show the version and exit"},
};
// Where the meanings start, so they stand in one column.
constexpr std::size_t help_column = 22;

}  // namespace

// usage() ends its own line and other_usage is expected to do the same, so the line break that
// follows them makes the blank line before the sentence on the game.
std::string help_text(const std::string& other_usage) {
  std::string text = usage() + other_usage + "\nJoin the dots in order, then colour the picture.\n\noptions:\n";
  for (const OptionHelp& h : option_help) {
    std::string line = std::string("  ") + h.option;
    // The indent counts: "  --tv" is 6 characters and gets 16 spaces to reach column 22. "
    // --print-pages FILE.pdf" is already 24 and gets one space; without the size test the unsigned
    // subtraction would wrap to a huge count.
    line.append(line.size() < help_column ? help_column - line.size() : 1, ' ');
    text += line + h.meaning + "\n";
  }
  return text;
}

std::string version_text() { return std::string("dots ") + DOTS_VERSION + "\n"; }

}  // namespace program
