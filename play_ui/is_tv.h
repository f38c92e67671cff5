#pragma once
// Whether the game runs on a television (the device says so; `--tv` on the desktop). On a
// television the profile starts in controller input.
namespace l {
bool isTV();
}
