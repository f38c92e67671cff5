#pragma once
// The format version stored beside the game's keys decides whether they can be read. A store of
// the older format (no version, or 1) is emptied at load, as the game always did; one whose version
// is not a number, or a newer build's, is given up as well (other versions are read, with a log line). Every store given up is first
// kept as a copy beside the live one ("<store>.old-<n>", ".damaged-<n>", ".newer-<n>"), never
// rewritten, and logged.
namespace stored {

void give_up_unreadable_versions();

}  // namespace stored
