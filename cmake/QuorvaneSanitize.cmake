# The sanitizer build (QUORVANE_SANITIZE=ON, made by `./dev test --sanitize`): the engine and
# the game, with their test programs, under AddressSanitizer and UndefinedBehaviorSanitizer.
# Included after the build tools and the assets, which stay as they are. Test discovery is left
# to CTest's run, so that it happens with the sanitizers' options and leak suppressions set.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The test programs it runs: the engine's (engine, platform), the core's, the shell's, the
# online services', the play screen's views and the app's screens, those of them that exist.
# `sanitized_tests` builds them.
function(quorvane_sanitized_tests_target)
  add_custom_target(sanitized_tests)
  foreach(program engine_tests platform_tests core_tests shell_tests online_tests play_tests app_tests)
    if(TARGET ${program})
      add_dependencies(sanitized_tests ${program})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quorvane_sanitized_tests_target)
