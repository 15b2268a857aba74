# The browser build: the same engine, game, content and scene libraries, the browser backend in
# src/backend/web (with the desktop renderer's OpenGL code, which runs on WebGL2) and the page.

file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/backend/web/*.cpp)
foreach(shared gl_renderer gl_program gl_texture_cache gl_multisample_target mixer)
  list(APPEND web_sources ${CMAKE_SOURCE_DIR}/src/backend/sdl/${shared}.cpp)
endforeach()
add_library(tandem_web STATIC ${web_sources})
target_include_directories(tandem_web PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(tandem_web BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/src/backend/web/shim)
target_link_libraries(tandem_web PUBLIC tandem_engine_all)

add_executable(tandem ${CMAKE_SOURCE_DIR}/src/app/web/web_main.cpp)
target_link_libraries(tandem PRIVATE tandem_scenes tandem_tools tandem_web)
set_target_properties(tandem PROPERTIES SUFFIX ".js")
# content/ goes into the page's file system at /content, and the language fonts at the paths
# the languages name.
set(web_preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content")
foreach(font NotoSans-Regular NotoSansArabic-Regular NotoSansHebrew-Regular)
  set(path /usr/share/fonts/truetype/noto/${font}.ttf)
  if(EXISTS ${path})
    list(APPEND web_preload "SHELL:--preload-file ${path}@${path}")
  endif()
endforeach()
target_link_options(tandem PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=[FS]
  ${web_preload})
foreach(page index.html manifest.webmanifest)
  configure_file(${CMAKE_SOURCE_DIR}/src/backend/web/page/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
foreach(icon icon.png icon-512.png)
  configure_file(${CMAKE_SOURCE_DIR}/content/images/${icon} ${CMAKE_BINARY_DIR}/${icon} COPYONLY)
endforeach()
set_target_properties(tandem PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
