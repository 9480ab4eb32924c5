# Small helpers so that every layer declares its library and its tests the same way.
# Sources are globbed per folder: adding a file to a module needs no edit here.

set(QUORVANE_WARNINGS -Wall -Wextra)

# quorvane_library(<name> <folder> [DEPS <targets...>])
function(quorvane_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${QUORVANE_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A layer with no sources yet still exists, so that others can link to it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quorvane_tests(<name> <folder> [TIMEOUT <seconds>] [LOCK <resource>] [PROCESSORS <n>] [DEPS <targets...>])
# One GoogleTest program per folder; every test is registered with CTest. Tests find the
# built resources through QUORVANE_RESOURCE_DIR, their fixtures through QUORVANE_FIXTURE_DIR,
# and write the pictures a person looks at into QUORVANE_SCREENSHOT_DIR. Tests of one LOCK run
# one at a time; a test of n PROCESSORS counts as n of ctest's -j slots.
function(quorvane_tests name folder)
  cmake_parse_arguments(ARG "" "TIMEOUT;LOCK;PROCESSORS" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${QUORVANE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QUORVANE_RESOURCE_DIR="${QUORVANE_RESOURCE_DIR}"
    QUORVANE_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    QUORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUORVANE_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
  add_dependencies(${name} quorvane_assets)
  set(properties TIMEOUT ${ARG_TIMEOUT} LABELS ${name})
  if(ARG_LOCK)
    list(APPEND properties RESOURCE_LOCK ${ARG_LOCK})
  endif()
  if(ARG_PROCESSORS)
    list(APPEND properties PROCESSORS ${ARG_PROCESSORS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
