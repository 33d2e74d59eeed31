# Helpers that turn the folder layout into targets, so adding a file never means editing CMake.

# The programs find their content beside them at run time (engine/core/assets_dir.h): a build
# folder links to its checkout's assets, so a build placed anywhere finds them.
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets" "${CMAKE_BINARY_DIR}/assets" SYMBOLIC)

# ragduel_module(NAME DIR DEPS...): a static library of DIR's sources, with the repository root on
# the include path. A module is listed once its folder has code: a name with nothing behind it
# would look like a subsystem to link against and test, so an empty or missing folder is an error.
function(ragduel_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    message(FATAL_ERROR "ragduel_module(${name}): ${dir} holds no .cpp file")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARGN})
  ragduel_fast_build(${name} ragduel_pch)
endfunction()

# tests/unit/<module>/*.cpp becomes test_<module>, linked to the module of the same name
# (engine_core for tests/unit/engine_core, ...), labelled "unit". What the programs share lives in
# tests/support/ as headers (included as "tests/support/..."), so each program compiles only the
# helpers it uses and links nothing its module does not.
function(ragduel_unit_tests)
  file(GLOB dirs LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/tests/unit/*")
  foreach(dir ${dirs})
    if(NOT IS_DIRECTORY "${dir}")
      continue()
    endif()
    get_filename_component(module "${dir}" NAME)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
      continue()
    endif()
    add_executable(test_${module} ${sources})
    target_link_libraries(test_${module} PRIVATE ${module} GTest::gtest_main GTest::gmock)
    target_include_directories(test_${module} PRIVATE "${CMAKE_SOURCE_DIR}")
    ragduel_pass_binary_path(test_${module} ${sources})
    ragduel_fast_build(test_${module} ragduel_test_pch)
    gtest_discover_tests(test_${module} PROPERTIES LABELS unit ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy"
                         DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()

# ragduel_pass_binary_path(TARGET SOURCES...): the test files that mention RAGDUEL_BINARY get the
# program's path in it. Only those: a path of the build folder on the command line would make
# every file compile differently in each checkout and miss the compiler cache. Editing a test file
# re-runs the configure step, so a file that starts to use the path gets it.
function(ragduel_pass_binary_path target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  foreach(src ${ARGN})
    file(STRINGS "${src}" uses REGEX "RAGDUEL_BINARY" LIMIT_COUNT 1)
    if(uses)
      set_source_files_properties("${src}" TARGET_DIRECTORY ${target} PROPERTIES
                                  COMPILE_DEFINITIONS "RAGDUEL_BINARY=\"$<TARGET_FILE:ragduel>\"")
    endif()
  endforeach()
endfunction()

# tests/e2e/*.sh run the real program (under xvfb-run when they open a window); each gets the
# binary, the source root and a scratch folder.
function(ragduel_e2e_tests)
  file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/e2e/*.sh")
  list(FILTER scripts EXCLUDE REGEX "/lib\\.sh$")  # what the scripts share, not a test
  foreach(script ${scripts})
    get_filename_component(name "${script}" NAME_WE)
    add_test(NAME e2e_${name}
             COMMAND bash "${script}" "$<TARGET_FILE:ragduel>" "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/e2e/${name}")
    set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 300 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  endforeach()
endfunction()

# bench/<name>.cpp becomes bench_<name>; benchmarks are built, never run by ctest (and not built at
# all with -DRAGDUEL_BENCHMARKS=OFF, as the sanitizer pass does).
function(ragduel_benchmarks)
  if(NOT RAGDUEL_BENCHMARKS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/bench/*.cpp")
  foreach(src ${sources})
    get_filename_component(name "${src}" NAME_WE)
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE game_all ragduel_server benchmark::benchmark)
    ragduel_fast_build(bench_${name} ragduel_pch)
  endforeach()
endfunction()
