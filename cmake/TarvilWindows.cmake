# tarvil_add_windows(<area> SOURCES <files…> [LIBS <libraries…>])
# Makes tarvil_<area>_windows: the area's windows over its logic library, src/platform and
# Qt Widgets. The main window links every such library.
function(tarvil_add_windows area)
  cmake_parse_arguments(W "" "" "SOURCES;LIBS" ${ARGN})
  set(target tarvil_${area}_windows)
  add_library(${target} ${W_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC tarvil_${area} ${W_LIBS} tarvil_platform Qt6::Widgets)
  set_property(GLOBAL APPEND PROPERTY TARVIL_WINDOW_LIBRARIES ${target})
endfunction()
