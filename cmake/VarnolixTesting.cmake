# Environment of every test: headless Qt, the source tree for the committed pictures, and
# LeakSanitizer told which system libraries keep memory until exit (sanitizer builds).
set(VARNOLIX_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "VARNOLIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# varnolix_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# Builds a QtTest executable and registers it with CTest, headless.
function(varnolix_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${VARNOLIX_TEST_ENVIRONMENT}"
    LABELS "${ARG_LABELS}")
endfunction()
