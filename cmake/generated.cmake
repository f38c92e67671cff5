# Pipeline outputs are registered per bundle; assets/CMakeLists.txt packs each bundle from them.
#   dots_generated(BUNDLE FILES...)  files lie under ${DOTS_GEN_DIR}/<bundle>/ and are named by their
#   path below it, minus the extension ("menu.pak/menub.tex" is the entry "menu.pak/menub").
set(DOTS_GEN_DIR ${CMAKE_BINARY_DIR}/gen)
function(dots_generated bundle)
  set_property(GLOBAL APPEND PROPERTY DOTS_GEN_${bundle} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY DOTS_GEN_BUNDLES ${bundle})
endfunction()
