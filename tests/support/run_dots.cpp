/*
 * Runs programs for tests through the shell and returns their merged output and exit status,
 * quoting every word so the shell passes it on unchanged.
 */
#include "tests/support/run_dots.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace testing_support {
namespace {
std::string quote(const std::string& s) {
  std::string q(1, '\'');
  for (char c : s) {
    // A single quote cannot stand inside single quotes, so the quoting closes, adds an escaped
    // quote and reopens.
    if (c == '\'') q.append("'\\''");
    else q.push_back(c);
  }
  q.push_back('\'');
  return q;
}
}  // namespace

RunResult run_dots(const std::vector<std::string>& args) {
  return run_program(std::string(DOTS_BIN_DIR) + "/dots", args);
}

RunResult run_program(const std::string& program, const std::vector<std::string>& args) {
  std::string cmd = quote(program);
  for (const auto& a : args) {
    cmd.push_back(' ');
    cmd.append(quote(a));
  }
  cmd.append(" 2>&1");
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.output.append(buf.data(), n);
  const int st = pclose(p);
  // Anything but a normal exit gives -1.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

const Json& dumped_object(const Json& dump, const std::string& path) {
  for (const auto& o : dump["objects"].a)
    if (o["path"].s == path) return o;
  // Static, so the returned reference stays valid after the call.
  static const Json none;
  return none;
}

}  // namespace testing_support
