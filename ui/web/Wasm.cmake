# The browser edition, built from the same sources with Debian's emscripten,
# in two folders of its own: in wasm/ the model, the screens, their unit tests
# and the explorer as WebAssembly run under node, with exceptions (the
# driver throws); in wasm-page/ the page build/web/aritmetica.html, without
# them. Its tests join this build's, so one ctest runs both; node runs the
# explorer about ten times slower, so it explores 300 sessions there.
find_program(EMCMAKE emcmake)
find_program(WASM_NODE NAMES node nodejs)
if(NOT EMCMAKE OR NOT WASM_NODE)
  message(WARNING "emscripten or node is missing (tools/setup.sh installs them): no browser edition")
  return()
endif()

include(ExternalProject)
set(WASM_DIR ${CMAKE_BINARY_DIR}/wasm)
# emscripten's link step runs its JavaScript tools with node, which finds
# their modules (acorn) in Debian's folder only when told.
set(WASM_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(WASM_OPTIONS -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel)
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND WASM_OPTIONS -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
ExternalProject_Add(wasm_page
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/wasm-page
  CONFIGURE_COMMAND ${WASM_ENV} ${EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> ${WASM_OPTIONS}
                    -DARITMETICA_WEB_PAGE=ON -DWEB_PAGE_DIR=${CMAKE_BINARY_DIR}/web
  BUILD_COMMAND ${WASM_ENV} ${CMAKE_COMMAND} --build <BINARY_DIR>
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_CONFIGURE ON
  USES_TERMINAL_BUILD ON)
ExternalProject_Add(wasm
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${WASM_DIR}
  CONFIGURE_COMMAND ${WASM_ENV} ${EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> ${WASM_OPTIONS}
                    -DEXPLORER_SESSIONS=300 -DEXPLORER_SEED=${EXPLORER_SEED}
  BUILD_COMMAND ${WASM_ENV} ${CMAKE_COMMAND} --build <BINARY_DIR>
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  DEPENDS wasm_page
  USES_TERMINAL_CONFIGURE ON
  USES_TERMINAL_BUILD ON)

file(WRITE ${CMAKE_BINARY_DIR}/wasm_tests.cmake "subdirs(\"${WASM_DIR}\")\n")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/wasm_tests.cmake)

# The page in Debian's chromium, driven by playwright-core from the npm
# packages tests/web/package-lock.json pins (tools/setup.sh installs them).
file(GLOB WEB_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/*.test.mjs)
foreach(test IN LISTS WEB_TESTS)
  get_filename_component(name ${test} NAME_WE)
  add_test(NAME web_${name} COMMAND ${WASM_NODE} ${test})
  set_tests_properties(web_${name} PROPERTIES LABELS web TIMEOUT 300
                       ENVIRONMENT "ARITMETICA_PAGE=${CMAKE_BINARY_DIR}/web/aritmetica.html")
endforeach()

# The child's tour (tests/tour/tour.json) in each engine from Debian's
# packages: chromium, Firefox ESR over WebDriver BiDi, WebKitGTK's MiniBrowser
# through its WebDriver on an X server of its own.
foreach(engine chromium firefox webkit)
  add_test(NAME web_tour_${engine} COMMAND ${WASM_NODE} ${CMAKE_SOURCE_DIR}/tests/web/tour.mjs ${engine})
  set_tests_properties(web_tour_${engine} PROPERTIES LABELS web TIMEOUT 180
                       ENVIRONMENT "ARITMETICA_PAGE=${CMAKE_BINARY_DIR}/web/aritmetica.html")
endforeach()
