// OpenAL is loaded when the sound device is opened: found, every function is there; missing, the
// reason names the library, and the game plays silently instead of failing to start.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/openal/al_library.h"

namespace {
using namespace engine;

TEST(AlLibrary, IsLoadedOnceWithEveryFunction) {
  std::string error;
  const AlLibrary* library = load_al(error);
  ASSERT_TRUE(library) << error;
#define DOTS_EXPECT_LOADED(name) EXPECT_NE(library->name, nullptr) << #name;
  DOTS_AL_FUNCTIONS(DOTS_EXPECT_LOADED)
#undef DOTS_EXPECT_LOADED
  EXPECT_EQ(load_al(error), library);
  EXPECT_EQ(&al(), library);
}

TEST(AlLibrary, AMissingLibraryOrFunctionIsNamedInTheError) {
  struct Case {
    const char* library;
    const char* named;
  } cases[] = {{"libdots-no-such-openal.so.1", "cannot load libdots-no-such-openal.so.1"},
               {"libz.so.1", "libz.so.1 has no alBufferData"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(load_al(error, c.library), nullptr) << c.named;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

}  // namespace
