# cmake -DFROM=<native build>/web-assets -DTO=<site>/assets -P copy_bundles.cmake
cmake_minimum_required(VERSION 3.25)
# Copies the bundles beside the page (only those that changed) and removes those the native build
# no longer makes; list_site.cmake lists them.
file(GLOB bundles RELATIVE ${FROM} ${FROM}/*.bndl)
if(NOT bundles)
  message(FATAL_ERROR "no bundles in ${FROM}: build the native build first (make build), "
                      "or point DOTS_NATIVE_BUILD at one; it packs them when DOTS_RAW_WEB_BUNDLES is on")
endif()
file(MAKE_DIRECTORY ${TO})
file(GLOB old_bundles RELATIVE ${TO} ${TO}/*.bndl)
foreach(old IN LISTS old_bundles)
  if(NOT old IN_LIST bundles)
    file(REMOVE ${TO}/${old} ${TO}/${old}.gz)
  endif()
endforeach()
foreach(bundle IN LISTS bundles)
  file(COPY_FILE ${FROM}/${bundle} ${TO}/${bundle} ONLY_IF_DIFFERENT)
endforeach()
