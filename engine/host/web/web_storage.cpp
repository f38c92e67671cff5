#include "engine/host/web/web_storage.h"

#include <emscripten.h>

#include "engine/core/log.h"
#include "engine/host/web/page_export.h"

namespace engine::web {
namespace {

std::function<void(bool)>& pending_ready() {
  static std::function<void(bool)> ready;
  return ready;
}

// Module.dotsStorage counts the write-backs (tests wait for one before reloading the page).
// Write-backs never overlap: a save during one is written by the next, right after it.
EM_JS(void, open_browser_storage_js, (const char* path_text), {
  var path = UTF8ToString(path_text);
  var storage = { persistent: false, writing: false, again: false, written: 0, failed: 0 };
  Module["dotsStorage"] = storage;
  var loaded = function(error) {
    if (error) err("web: the data folder is kept for this visit only: " + error);
    storage.persistent = !error;
    _dots_web_storage_loaded(error ? 0 : 1);
  };
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    loaded(e && e.message ? e.message : String(e));
    return;
  }
  var folder = FS.lookupPath(path).node;
  var writeBack = function() {
    if (!storage.persistent) return;  // no database to write to (or not read back yet)
    if (storage.writing) { storage.again = true; return; }
    storage.writing = true;
    FS.syncfs(false, function(error) {
      storage.writing = false;
      if (error) { storage.failed++; err("web: the save did not reach the browser storage: " + error); }
      else storage.written++;
      if (storage.again) { storage.again = false; writeBack(); }
    });
  };
  // The database copies only the files whose time differs from its own copy's, to the
  // millisecond, so two saves within one millisecond would look alike and the second would never
  // arrive: every file written since the last flush gets a time of its own.
  var lastFlush = 0;
  var lastStamp = 0;
  var stampSaved = function(flushedFolder) {
    var now = Date.now();
    var stamp = Math.max(now, lastStamp + 1);
    var dir = FS.getPath(flushedFolder);
    FS.readdir(dir).forEach(function(name) {
      var file = dir + "/" + name;
      var stat = FS.stat(file);
      if (FS.isFile(stat.mode) && stat.mtime.getTime() >= lastFlush) FS.utime(file, stamp, stamp);
    });
    lastStamp = stamp;
    lastFlush = now;
  };
  // A flush of any folder of this mount is the moment a save is complete. Folders of the
  // in-memory file system share one table of stream operations, hence the check of the mount.
  var folderStream = folder.stream_ops;
  var flushBefore = folderStream.fsync;
  folderStream.fsync = function(stream) {
    if (stream.node.mount === folder.mount) {
      stampSaved(stream.node);
      writeBack();
    }
    return flushBefore ? flushBefore(stream) : 0;
  };
  FS.syncfs(true, function(error) { loaded(error ? String(error) : ""); });
});

}  // namespace

void open_browser_storage(const std::string& path, std::function<void(bool persistent)> ready) {
  pending_ready() = std::move(ready);
  open_browser_storage_js(path.c_str());
}

}  // namespace engine::web

DOTS_PAGE_EXPORT void dots_web_storage_loaded(int persistent) {
  auto ready = std::move(engine::web::pending_ready());
  engine::web::pending_ready() = nullptr;
  if (persistent) engine::log_line("web: data folder read back from the browser storage");
  if (ready) ready(persistent != 0);
}
