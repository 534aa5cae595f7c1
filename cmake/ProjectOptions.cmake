# Compiler settings shared by every target of the project, as an interface
# target rather than global flags. Warnings are errors on project code in the
# developer presets and CI; a packager building with another compiler turns
# VEXOR_WARNINGS_AS_ERRORS off (the release preset does) and is never stopped by
# a new compiler's new warning.
add_library(vexor_options INTERFACE)
target_compile_options(vexor_options INTERFACE -Wall -Wextra)
if(VEXOR_WARNINGS_AS_ERRORS)
  target_compile_options(vexor_options INTERFACE -Werror)
endif()
target_include_directories(vexor_options INTERFACE "${PROJECT_SOURCE_DIR}/src")

if(VEXOR_SANITIZE)
  set(VEXOR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vexor_options INTERFACE ${VEXOR_SANITIZER_FLAGS})
  target_link_options(vexor_options INTERFACE ${VEXOR_SANITIZER_FLAGS})
endif()

# The fuzz build instruments every library for libFuzzer's coverage and runs
# it under AddressSanitizer and UndefinedBehaviorSanitizer; the fuzz targets
# add the fuzzer's own main (fuzz/CMakeLists.txt).
if(VEXOR_BUILD_FUZZ)
  set(VEXOR_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vexor_options INTERFACE ${VEXOR_FUZZ_FLAGS})
  target_link_options(vexor_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds a GoogleTest executable linked against the given libraries and
# registers its tests with CTest.
function(vexor_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} vexor_options GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE VEXOR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  if(VEXOR_SANITIZE)
    # Under the sanitizers a process costs a quarter of a second before its
    # first test (instrumented start-up, the reference tables each suite
    # reads): one process per test would spend three times longer starting
    # than testing. Each binary runs all of its tests in one process; a
    # failure or a sanitizer report fails that binary, and its output names
    # the test.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    # NO_PRETTY_VALUES: a row without a name is called by its index, never by
    # a dump of its bytes, so a test keeps its name from one build to the next.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# The release build is hardened as distributions build their packages
# (hardening-check in scripts/package-check): stack protector, fortified libc
# calls, relocations read-only and bound at start, position-independent
# executables, and where the compiler has them for the target, stack clash
# and control flow protection (as dpkg-buildflags' hardening=+all). Only for Release: _FORTIFY_SOURCE needs the optimiser, and the
# sanitizer and fuzz builds bring their own checks. A distribution's own
# flags (dpkg-buildflags) come on top and agree with these.
option(VEXOR_HARDENING "Harden the Release build (stack protector, _FORTIFY_SOURCE, RELRO, BIND_NOW, PIE)" ON)
if(VEXOR_HARDENING AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT VEXOR_SANITIZE AND NOT VEXOR_BUILD_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(vexor_options INTERFACE -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  target_link_options(vexor_options INTERFACE LINKER:-z,relro,-z,now)
  include(CheckCXXCompilerFlag)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "VEXOR_HAS${flag}" known)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      target_compile_options(vexor_options INTERFACE ${flag})
    endif()
  endforeach()
endif()

# GCC 12 at -O3 reports -Wrestrict inside libstdc++ itself (std::string
# assigned from a literal, inlined into our code): a known false positive of
# that compiler series, whose "overlap" needs an object larger than the
# address space. It is silenced for GCC 12 in the Release (-O3) build only;
# other compilers, other GCC releases and the -O2 developer builds keep it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vexor_options INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
