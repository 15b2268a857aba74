# The browser build: the same engine, game, content and scene libraries, the browser backend in
# src/backend/web (drawing and mixing with src/backend/shared, as the desktop does; its OpenGL runs
# on WebGL2) and the page.

tandem_module(web DIRS src/backend/web
  DEPS backend_shared engine engine_audio engine_canvas engine_input engine_net engine_platform
       engine_render engine_storage)
target_include_directories(tandem_web BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/src/backend/web/shim)

add_executable(tandem ${CMAKE_SOURCE_DIR}/src/app/web/web_main.cpp)
target_link_libraries(tandem PRIVATE tandem_harness tandem_scenes tandem_progress tandem_web
  tandem_engine)
set_target_properties(tandem PROPERTIES SUFFIX ".js")
# The served site is ${CMAKE_BINARY_DIR}/site: the page, the game, its data and the sounds.
set(web_site ${CMAKE_BINARY_DIR}/site)
# The page's file system holds content/ at /content and the language fonts at the folder the
# languages name, both staged by scripts/web_content.py: pictures recompressed, fonts cut down
# to the letters the texts use, the sounds and the world pictures left to be fetched after the
# first frame (served from content/ in the site; /page lists the pictures).
set(web_fonts)
foreach(font NotoSans-Regular NotoSansArabic-Regular NotoSansHebrew-Regular)
  list(APPEND web_fonts /usr/share/fonts/truetype/noto/${font}.ttf)
endforeach()
set(web_stage ${CMAKE_BINARY_DIR}/web_stage)
file(GLOB_RECURSE web_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
file(GLOB_RECURSE web_code_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.hpp)
add_custom_command(
  OUTPUT ${web_stage}/stamp
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web_content.py ${CMAKE_SOURCE_DIR}/content
          ${CMAKE_SOURCE_DIR}/src ${web_stage} ${web_site} ${web_fonts}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_stage}/stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web_content.py ${web_content_files} ${web_code_files}
  COMMENT "Staging content and fonts for the page")
add_custom_target(tandem_web_content DEPENDS ${web_stage}/stamp)
add_dependencies(tandem tandem_web_content)
set_property(TARGET tandem APPEND PROPERTY LINK_DEPENDS ${web_stage}/stamp)
target_link_options(tandem PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=[FS]
  "SHELL:--preload-file ${web_stage}/content@/content"
  "SHELL:--preload-file ${web_stage}/fonts@/usr/share/fonts/truetype/noto"
  "SHELL:--preload-file ${web_stage}/page@/page")
set_target_properties(tandem PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_site})
# The page, manifest and icons beside the game, and the service worker that lists them all
# under a version made from their contents: looked at on every build (and rewritten when
# anything changed).
file(GLOB web_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/backend/web/page/*)
add_custom_target(tandem_web_page ALL
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web_page.py ${web_site}
          ${CMAKE_SOURCE_DIR}/src/backend/web/page ${CMAKE_SOURCE_DIR}/content
  DEPENDS tandem ${web_page_files} ${CMAKE_SOURCE_DIR}/scripts/web_page.py
  COMMENT "Writing the page and its service worker")
