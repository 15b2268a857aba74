# tandem_module(NAME DIRS dir... [DEPS module...] [USES lib...] [EXPOSES lib...]
#               [TESTS_USE module...])
# Builds the .cpp files directly inside each of DIRS into the static library tandem_NAME.
# A folder names exactly what its files include, and privately: DEPS the modules (tandem_DEP),
# USES the outside libraries. A module's link to another never carries a third one along, so a
# folder that includes the engine's canvas names engine_canvas itself. EXPOSES is for the outside
# libraries that the folder's own headers include: those who include the headers get them too.
# Its tests are the .cpp files of the same folders under tests/ (src/X -> tests/X), built into
# test_NAME, which sees what the module sees and the modules of TESTS_USE.
# scripts/check_module_links.py (a test) checks the lists against the includes and the layers.
function(tandem_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;USES;EXPOSES;TESTS_USE" ${ARGN})
  set(sources "")
  foreach(dir ${M_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "tandem_module(${name}): no .cpp file in ${M_DIRS}")
  endif()
  set(target tandem_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(deps "")
  foreach(dep ${M_DEPS})
    list(APPEND deps tandem_${dep})
  endforeach()
  target_link_libraries(${target} PRIVATE ${deps} ${M_USES} PUBLIC ${M_EXPOSES})
  set_property(GLOBAL APPEND PROPERTY TANDEM_MODULES ${name})
  set_property(GLOBAL PROPERTY TANDEM_MODULE_DIRS_${name} ${M_DIRS})
  set(test_links ${deps} ${M_USES})
  foreach(dep ${M_TESTS_USE})
    list(APPEND test_links tandem_${dep})
  endforeach()
  set_property(GLOBAL PROPERTY TANDEM_MODULE_TEST_LINKS_${name} ${test_links})
endfunction()
