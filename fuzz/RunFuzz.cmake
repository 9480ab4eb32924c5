# Builds the fuzz targets with clang and runs each for a fixed time on its seed corpus.
# Called by CTest:  cmake -DSOURCE_DIR=<fuzz folder> -DBUILD_DIR=<dir> -DSECONDS=<n> -P RunFuzz.cmake
# New inputs that libFuzzer finds go to the build folder, never into the source tree; a crash
# leaves its input under <BUILD_DIR>/artifacts and fails the test.
find_program(CLANGXX NAMES clang++ clang++-14)
if(NOT CLANGXX)
  message(FATAL_ERROR "clang++ is needed for the fuzz targets (Debian: clang libclang-rt-14-dev)")
endif()
if(NOT EXISTS ${BUILD_DIR}/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}
                          -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                  RESULT_VARIABLE configured OUTPUT_QUIET)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring the fuzz targets failed")
  endif()
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} -j ${cores} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()

file(MAKE_DIRECTORY ${BUILD_DIR}/artifacts)
foreach(target record_decoders_fuzz version_check_fuzz play_moves_fuzz)
  set(found ${BUILD_DIR}/corpus/${target})
  file(MAKE_DIRECTORY ${found})
  execute_process(COMMAND ${BUILD_DIR}/${target} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
                          -max_len=4096 -print_final_stats=1 -artifact_prefix=${BUILD_DIR}/artifacts/
                          ${found} ${SOURCE_DIR}/corpus/${target}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${target} found a failure; its input is in ${BUILD_DIR}/artifacts")
  endif()
endforeach()
