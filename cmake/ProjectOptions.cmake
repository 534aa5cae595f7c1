# Compiler settings shared by every target of the project, as an interface
# target rather than global flags: warnings are errors on project code only.
add_library(vexor_options INTERFACE)
target_compile_options(vexor_options INTERFACE -Wall -Wextra -Werror)
target_include_directories(vexor_options INTERFACE "${PROJECT_SOURCE_DIR}/src")

if(VEXOR_SANITIZE)
  set(VEXOR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vexor_options INTERFACE ${VEXOR_SANITIZER_FLAGS})
  target_link_options(vexor_options INTERFACE ${VEXOR_SANITIZER_FLAGS})
endif()

# Adds a GoogleTest executable linked against the given libraries and
# registers its tests with CTest.
function(vexor_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} vexor_options GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE VEXOR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
