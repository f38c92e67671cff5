// The desktop's link opener starts the system's opener found on PATH with the link as its one
// argument and no shell: a fake opener records exactly what it was given, and nothing in the link
// runs as a command.
#include "engine/host/sdl/desktop_url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DesktopUrlOpener, StartsTheOpenerWithTheLinkAsItsOneArgumentAndNoShell) {
  char folder_template[] = "/tmp/dots-opener-XXXXXX";
  const std::string folder = mkdtemp(folder_template);
  const std::string args = folder + "/args", done = folder + "/done", fake = folder + "/xdg-open";
  {
    std::ofstream script(fake);
    script << "#!/bin/sh\n"
           << "printf '%s\\n' \"$#\" > '" << args << "'\n"
           << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" << args << "'; done\n"
           << "touch '" << done << "'\n";
  }
  chmod(fake.c_str(), 0755);
  const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder + ":" + old_path).c_str(), 1);

  const std::string link = "https://dots-game.example/a?b=1&c=$(touch " + folder + "/ran);`touch " + folder + "/ran`";
  engine::sdl::open_url_on_desktop(link);
  for (int i = 0; i < 200 && access(done.c_str(), F_OK) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  setenv("PATH", old_path.c_str(), 1);

  EXPECT_EQ(read_all(args), "1\n[" + link + "]\n");
  EXPECT_NE(access((folder + "/ran").c_str(), F_OK), 0) << "a part of the link ran as a command";
  std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace
