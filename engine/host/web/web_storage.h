#pragma once
// The game's data folder kept in the browser's IndexedDB, so that a reload, a closed tab or a crash
// keeps the last good save.
//
// The folder lives in memory while the game runs. At start-up its files are read back from the
// database, and the game may start only once that is done. Afterwards, every time a save flushes
// the folder to the disk (the atomic write of engine/files does that after renaming its temporary
// file over the old one), the folder is written back to the database in one transaction: the
// database holds either the previous save or the new one.
#include <functional>
#include <string>

namespace engine::web {

// Mounts the folder at `path` and reads it back. `ready` is called once, when the files are there,
// or when the browser has no database to offer (private windows of some browsers, pages opened from
// a file): that is logged, and the folder then lasts only as long as the page, with no write-backs.
// A browser that refuses at once makes the call before open_browser_storage returns.
void open_browser_storage(const std::string& path, std::function<void(bool persistent)> ready);

}  // namespace engine::web
