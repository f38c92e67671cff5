#pragma once
// Loads the application bundle "app.bndl" and makes the materials of its pictures and of the page
// thumbnails (built-in pictures).
#include "engine/render/material.h"
#include "shared_state/bundle_loader.h"

class AssetsLoader : public BundleLoader {
 public:
  engine::MaterialPtr mat_pages;   // page thumbnails, coloured
  engine::MaterialPtr mat_pagesw;  // page thumbnails, white
  engine::MaterialPtr mat_fon;     // the screen background
  engine::MaterialPtr mat_rate;    // the rating picture

  std::string name() override { return "app.bndl"; }
  // The play screen waits for this bundle: it is asked for as soon as the loader exists, so the
  // screen can be built in the same frame.
  void awake() override { load_bundle(); }
  void start() override {}
  void post_load() override;
  const char* type_name() const override { return "AssetsLoader"; }
};
