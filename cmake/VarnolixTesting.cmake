# Environment of every test: headless Qt, the source tree for the committed pictures, and
# LeakSanitizer told which system libraries keep memory until exit (sanitizer builds). Built for
# Windows, the tests run under Wine, each in a copy of one Wine prefix made for the build and an X
# display of its own, on Qt's Windows platform with Windows' fonts (the offscreen one there knows
# no system font), and carry the label windows.
set(VARNOLIX_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=$<IF:$<PLATFORM_ID:Windows>,windows:fontengine=freetype,offscreen>"
  "VARNOLIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
set(VARNOLIX_TEST_LABELS)
if(WIN32)
  # Where Windows finds the DLLs and Qt's plugins: Qt's and the MinGW runtime's folders, on Wine's
  # drive Z:.
  set(wine_path "Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_folder ${dll_path} DIRECTORY)
    string(APPEND wine_path "\\;Z:${dll_folder}")
  endforeach()
  list(APPEND VARNOLIX_TEST_ENVIRONMENT
    "VARNOLIX_WINE_TEMPLATE=${PROJECT_BINARY_DIR}/wine-prefix"
    "WINEPATH=${wine_path}"
    "QT_PLUGIN_PATH=Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
  set(VARNOLIX_TEST_LABELS windows)
endif()

# varnolix_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# Builds a QtTest executable and registers it with CTest, headless.
function(varnolix_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${VARNOLIX_TEST_ENVIRONMENT}"
    LABELS "${ARG_LABELS};${VARNOLIX_TEST_LABELS}")
endfunction()
