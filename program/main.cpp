// `dots`: reads the command line, chooses a host, runs the game, writes the dumps.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/audio/audio_output.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/background.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/headless/headless_host.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_dump.h"
#include "program/asset_dir.h"
#include "program/help_text.h"
#include "program/options.h"
#include "program/pictures_folder.h"
#include "program/print_command.h"
#include "program/demo_player.h"
#include "program/probe_scene.h"
#include "program/process_memory.h"
#include "program/render_scene.h"
#include "program/widgets_scene.h"
#include "program/run_loop.h"
#include "program/script.h"
#include "program/window_host.h"
#include "lifecycle/boot.h"
#include "menus/menu_openers.h"
#include "promo/promo_install.h"

namespace {

// Returns the exit status as well as printing, so main can leave with `return fail(...)`. Status 2
// means the run never began; status 1 is for output that could not be written.
int fail(const std::string& message) {
  std::cerr << "dots: " << message << "\n";
  return 2;
}

// The flush comes before the test because the stream buffers: a full disk may show only when the
// bytes go out. A file that did not open also gives false, since the stream stays in its failed
// state.
bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return bool(out.flush());
}

std::string default_assets_dir(const char* argv0) { return program::find_assets_dir(program::program_dir(argv0)); }

// The pages to print instead of a game: exit status 0 when written, 1 when they could not be,
// 2 for a command line that does not say what to print.
int print_pages(const std::vector<std::string>& args, const char* argv0) {
  std::string error;
  const auto job = program::parse_print_command(args, default_assets_dir(argv0), error);
  if (!job) {
    std::cerr << "dots: " << error << "\n" << program::print_usage();
    return 2;
  }
  if (!printing::write_pdf_pages(*job, error)) {
    std::cerr << "dots: " << error << "\n";
    return 1;
  }
  std::cout << "dots: " << job->pages.size() << " pages written to " << job->pdf_path << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  program::return_big_buffers_when_freed();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Asked before parse_options, which does not know --print-pages and would refuse it as an
  // unknown option.
  if (program::asks_to_print(args)) return print_pages(args, argc > 0 ? argv[0] : nullptr);
  program::ParseResult parsed = program::parse_options(args);
  if (!parsed.error.empty()) {
    std::cerr << "dots: " << parsed.error << "\n" << program::usage();
    return 2;
  }
  const program::Options& opt = parsed.options;
  // The error test comes first, so a faulty command line is reported even when it also holds
  // --help.
  if (opt.help) {
    std::cout << program::help_text(program::print_usage());
    return 0;
  }
  if (opt.version) {
    std::cout << program::version_text();
    return 0;
  }

  program::LoopLimits limits;
  limits.frames = opt.frames;
  // A script wins over --demo when both are given. The last case is a headless run without
  // --frames, which has neither a frame limit nor a window to close, so it gets an empty script as
  // its driver.
  if (!opt.script.empty()) {
    program::Script script = program::load_script(opt.script);
    if (!script.error.empty()) return fail(script.error);
    limits.driver = std::make_unique<program::ScriptRunner>(std::move(script));
  } else if (opt.demo) {
    limits.driver = std::make_unique<program::DemoPlayer>(opt.demo_pages);
  } else if (opt.frames < 0 && opt.headless) {
    limits.driver = std::make_unique<program::ScriptRunner>(program::Script{});  // nothing to play: quit
  }

  // The device, the random seed and the background mode are set before the host opens and the
  // scene is built, so code that runs during those steps already finds the final values.
  engine::Device& dev = engine::device();
  dev.width = opt.width;
  dev.height = opt.height;
  dev.dpi = opt.dpi;
  dev.language = opt.lang.empty() ? program::environment_language() : opt.lang;
  dev.tv = opt.tv;
  dev.data_dir = opt.data_dir.empty() ? program::default_data_dir() : opt.data_dir;
  dev.assets_dir = opt.assets_dir.empty() ? default_assets_dir(argc > 0 ? argv[0] : nullptr) : opt.assets_dir;
  dev.pictures_dir = program::kept_pictures_folder();
  engine::random().seed(opt.seed);
  // A stepped run repeats exactly: long decodes run in their frame instead of beside the frames.
  engine::set_background_inline(opt.stepped());

  std::unique_ptr<engine::Host> host;
  if (opt.headless) {
    host = std::make_unique<engine::HeadlessHost>(opt.dt);
    // No sound device: a silent output that notes every sound in the log, for scenario tests.
    engine::set_audio_output(std::make_unique<engine::NullAudioBackend>(engine::NullAudioBackend::Log::each_sound));
  } else {
    std::string why;
    host = program::open_window_host(opt, why);
    if (!host) return fail(why);
  }

  // Declared after the host, so it is destroyed before the host when main returns.
  engine::Scene scene;
  engine::Input& input = engine::input();
  // The probe and render scenes skip the boot, so --pref values are not applied to them. The
  // widgets scene is the booted game with a panel added.
  if (opt.scene == "probe") {
    program::build_probe_scene(scene);
  } else if (opt.scene == "render") {
    program::build_render_scene(scene);
  } else {
    lifecycle::BootOptions boot;
    boot.prefs = opt.prefs;
    menus::install();
    ads::install();
    lifecycle::boot(scene, boot);
    if (opt.scene == "widgets") program::add_widgets_panel(scene);
  }

  const long frames = program::run_loop(*host, scene, input, limits);
  int status = 0;
  // Taken before the quit handlers run, so the picture shows the last frame and not what they
  // change. A failed file sets status 1, but the remaining steps still run.
  if (!opt.screenshot.empty() && !host->screenshot(opt.screenshot)) {
    engine::log_line("cannot write the screenshot to " + opt.screenshot);
    status = 1;
  }
  // Comes before both dumps, so what the quit handlers change is in the files. The objects are
  // destroyed only afterwards, because the scene dump reads them.
  scene.notify_quit();

  if (!opt.dump_scene.empty() && !write_file(opt.dump_scene, engine::dump_scene_json(scene, frames))) {
    engine::log_line("cannot write the scene dump to " + opt.dump_scene);
    status = 1;
  }
  if (!opt.dump_prefs.empty() && !write_file(opt.dump_prefs, lifecycle::dump_prefs_json())) {
    engine::log_line("cannot write the preferences dump to " + opt.dump_prefs);
    status = 1;
  }
  scene.destroy_all();
  // The audio output is held outside main, so it is released by hand, after the objects are gone
  // and while the host still exists.
  engine::set_audio_output(nullptr);
  return status;
}
