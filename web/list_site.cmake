# cmake -DSITE=<site folder> -DWORKER=<service_worker.js> -DPRECOMPRESS=<precompress.js> -P list_site.cmake
cmake_minimum_required(VERSION 3.25)
# Lists the program and the bundles with their sizes and SHA-256 digests in assets/bundles.json,
# from which the loader checks every file it fetches and its progress bar knows the whole
# download. The build's version is a digest over every file of the site, so that the offline
# worker (sw.js, made here) keeps each build in a cache of its own. Last, every file that travels
# gets its compressed copies beside it (name.br, name.gz), made again only when the file is newer.
set(page_files index.html loader.js favicon.svg manifest.webmanifest icons/icon-192.png icons/icon-512.png)
set(program_files dots.js dots.wasm)
file(GLOB bundles RELATIVE ${SITE}/assets ${SITE}/assets/*.bndl)
# The built-in resources and the application bundle are needed before the first frame (the page
# shown comes with them); the listing says so. After it, the pictures of the menus, then the
# music, then the pages; the loader fetches the pages nearest the one shown first.
set(first_bundles builtin.bndl app.bndl)
set(soon_bundles builtin_later.bndl music.bndl)
list(REMOVE_ITEM bundles ${first_bundles} ${soon_bundles})
list(PREPEND bundles ${first_bundles} ${soon_bundles})

function(entry_of file name out)
  file(SIZE ${file} size)
  file(SHA256 ${file} digest)
  set(first "")
  if(name IN_LIST first_bundles)
    set(first ", \"first\": true")
  endif()
  set(${out} "    {\"name\": \"${name}\", \"size\": ${size}, \"sha256\": \"${digest}\"${first}}" PARENT_SCOPE)
endfunction()

set(program_entries "")
foreach(name IN LISTS program_files)
  entry_of(${SITE}/${name} ${name} entry)
  list(APPEND program_entries "${entry}")
endforeach()
set(bundle_entries "")
foreach(name IN LISTS bundles)
  entry_of(${SITE}/assets/${name} ${name} entry)
  list(APPEND bundle_entries "${entry}")
endforeach()
set(page_digests "")
foreach(name IN LISTS page_files)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND page_digests "${digest}")
endforeach()
list(JOIN program_entries ",\n" program_body)
list(JOIN bundle_entries ",\n" bundle_body)
string(SHA256 version "${page_digests}${program_body}${bundle_body}")
string(SUBSTRING ${version} 0 16 version)

set(listing "{\n  \"version\": \"${version}\",\n  \"program\": [\n${program_body}\n  ],\n  \"bundles\": [\n${bundle_body}\n  ]\n}\n")
set(listing_file ${SITE}/assets/bundles.json)
if(EXISTS ${listing_file})
  file(READ ${listing_file} old_listing)
endif()
if(NOT listing STREQUAL "${old_listing}")
  file(WRITE ${listing_file} "${listing}")
endif()

# What the offline worker keeps: the page under both its names, and every listed file.
set(cached "\"./\"")
foreach(name IN LISTS page_files program_files)
  string(APPEND cached ", \"${name}\"")
endforeach()
string(APPEND cached ", \"assets/bundles.json\"")
foreach(name IN LISTS bundles)
  string(APPEND cached ", \"assets/${name}\"")
endforeach()
set(DOTS_SITE_VERSION ${version})
set(DOTS_SITE_FILES "[${cached}]")
configure_file(${WORKER} ${SITE}/sw.js @ONLY)

find_program(node node REQUIRED)
set(travelling ${page_files} ${program_files} sw.js assets/bundles.json)
foreach(name IN LISTS bundles)
  list(APPEND travelling assets/${name})
endforeach()
# Pictures are compressed already.
list(FILTER travelling EXCLUDE REGEX "\\.png$")
list(TRANSFORM travelling PREPEND ${SITE}/)
execute_process(COMMAND ${node} ${PRECOMPRESS} ${travelling} COMMAND_ERROR_IS_FATAL ANY)
