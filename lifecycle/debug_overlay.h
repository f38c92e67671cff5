#pragma once
// The debug log overlay: the game's log lines, newest first, in grey over everything at the top
// left of the screen. Only builds made with the debug switch have it; it shows the start-up's
// lines and everything logged after, and goes for good with the first rebuild of the play screen.
#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "lifecycle/debug_log.h"

class KDebug : public engine::Behaviour {
 public:
  static constexpr const char* object_name = "debug";

  void start() override;
  void update() override;
  const char* type_name() const override { return "KDebug"; }

 private:
  void place();

  DebugLog log_;
  std::uint64_t seen_ = 0;
  engine::Handle<engine::Object> text_;
};
