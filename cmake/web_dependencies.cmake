# Dependencies of the browser build (emcmake). The header-only libraries come from the system's
# include folder through a folder of links, so nothing else of /usr/include is seen; SQLite and
# libcurl are not linked: the store and the HTTP client have browser implementations.
set(TANDEM_DESKTOP OFF)
set(TANDEM_TESTS OFF)
set(TANDEM_BENCH OFF)
set(web_include ${CMAKE_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${web_include})
foreach(lib nlohmann stb)
  if(NOT EXISTS ${web_include}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${web_include}/${lib} SYMBOLIC)
  endif()
endforeach()
# On the search path of every file, as /usr/include is on the desktop's: a header of ours that
# includes nlohmann's (content/, core/) compiles wherever it is included.
include_directories(SYSTEM ${web_include})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${web_include} ${web_include}/stb)
# The GLES 3 header stands in for libepoxy's (src/backend/web/shim/epoxy/gl.h).
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
add_library(CURL::libcurl INTERFACE IMPORTED)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/backend/web/shim)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# JavaScript inside EM_ASM and EM_JS names its arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
add_compile_options(-Wno-unknown-warning-option)
