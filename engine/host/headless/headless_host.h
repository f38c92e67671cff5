#pragma once
// The host every test uses: no window, no GL, no sound device, a fixed time step.
#include "engine/host/host.h"

namespace engine {

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(float step) : step_(step) {}
  const char* name() const override { return "headless"; }
  void poll(std::vector<HostEvent>&) override {}
  float next_frame_step() override { return step_; }
  void present(Scene&) override {}

 private:
  float step_;
};

}  // namespace engine
