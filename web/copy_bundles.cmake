# cmake -DFROM=<native build>/assets -DTO=<web build>/assets -P copy_bundles.cmake
cmake_minimum_required(VERSION 3.25)
# Copies the bundles beside the page (only those that changed) and lists them with their sizes in
# bundles.json, from which the page's progress bar knows the whole download.
file(GLOB bundles RELATIVE ${FROM} ${FROM}/*.bndl)
if(NOT bundles)
  message(FATAL_ERROR "no bundles in ${FROM}: build the native build first (make build), "
                      "or point DOTS_NATIVE_BUILD at one")
endif()
# The built-in resources and the application bundle are needed first.
list(REMOVE_ITEM bundles builtin.bndl app.bndl)
list(PREPEND bundles builtin.bndl app.bndl)

file(MAKE_DIRECTORY ${TO})
file(GLOB old_bundles RELATIVE ${TO} ${TO}/*.bndl)
foreach(old IN LISTS old_bundles)
  if(NOT old IN_LIST bundles)
    file(REMOVE ${TO}/${old})
  endif()
endforeach()

set(entries "")
foreach(bundle IN LISTS bundles)
  file(COPY_FILE ${FROM}/${bundle} ${TO}/${bundle} ONLY_IF_DIFFERENT)
  file(SIZE ${FROM}/${bundle} size)
  list(APPEND entries "  {\"name\": \"${bundle}\", \"size\": ${size}}")
endforeach()
list(JOIN entries ",\n" body)
set(listing "[\n${body}\n]\n")
set(listing_file ${TO}/bundles.json)
if(EXISTS ${listing_file})
  file(READ ${listing_file} old_listing)
endif()
if(NOT listing STREQUAL "${old_listing}")
  file(WRITE ${listing_file} "${listing}")
endif()
