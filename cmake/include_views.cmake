# Each library of the game sees only the folders it may use: its own folder, given here, and those of
# the libraries it links, which come with them. A target's folders are links in a folder of its own
# under <build>/include-views/, and that folder is its include path; so an include of a folder the
# target does not link fails to compile. (The layering test checks the include lines themselves
# against the table of allowed edges, tests/layering/layers.txt.)
#
#   dots_include_folders(TARGET FOLDER...)
#
# FOLDER is a path below the source root. "engine" is the runtime without its hosts: the hosts'
# folder engine/host is given on its own to the code that may see it.
set(DOTS_INCLUDE_VIEWS ${CMAKE_BINARY_DIR}/include-views)

function(dots_include_folders target)
  set(view ${DOTS_INCLUDE_VIEWS}/${target})
  foreach(folder IN LISTS ARGN)
    set(parts ${folder})
    if(folder STREQUAL "engine")
      file(GLOB parts LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/engine/*)
      list(FILTER parts EXCLUDE REGEX "^engine/(host|CMakeLists\\.txt)$")
    endif()
    foreach(part IN LISTS parts)
      get_filename_component(parent ${view}/${part} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${part} ${view}/${part} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()
