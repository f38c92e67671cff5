// cairo is loaded when pages are first printed: found, every function is there; missing, printing
// says which library it lacks instead of the program failing to start.
#include <gtest/gtest.h>

#include <string>

#include "printing/cairo_library.h"

namespace {
using namespace printing;

TEST(CairoLibrary, IsLoadedOnceWithEveryFunction) {
  std::string error;
  const Cairo* cairo = load_cairo(error);
  ASSERT_TRUE(cairo) << error;
#define DOTS_EXPECT_LOADED(name) EXPECT_NE(cairo->name, nullptr) << #name;
  DOTS_CAIRO_FUNCTIONS(DOTS_EXPECT_LOADED)
#undef DOTS_EXPECT_LOADED
  EXPECT_NE(cairo->FcFini, nullptr);
  EXPECT_EQ(load_cairo(error), cairo);
}

TEST(CairoLibrary, AMissingLibraryIsNamedInTheError) {
  struct Case {
    const char* cairo;
    const char* fontconfig;
    const char* named;
  } cases[] = {{"libdots-no-such-cairo.so.2", fontconfig_library, "cannot load libdots-no-such-cairo.so.2"},
               {cairo_library, "libdots-no-such-fontconfig.so.1", "cannot load libdots-no-such-fontconfig.so.1"},
               // A library without cairo's functions.
               {"libz.so.1", fontconfig_library, "libz.so.1 has no cairo_arc"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(load_cairo(error, c.cairo, c.fontconfig), nullptr) << c.named;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    std::string again;
    EXPECT_EQ(load_cairo(again, c.cairo, c.fontconfig), nullptr);
    EXPECT_EQ(again, error) << "the failure is kept, not tried again";
  }
}

}  // namespace
