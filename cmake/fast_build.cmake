# Fewer, cheaper translation units: each module compiles as a handful of unity files (its sources
# pasted together in batches) and its heavy third-party headers come precompiled. Neither changes
# what the program does. -DRAGDUEL_UNITY_BUILD=OFF -DRAGDUEL_PRECOMPILED_HEADERS=OFF compiles file
# by file with nothing pasted in front, which is also the way to check that every file includes
# what it uses.
#
# A source that cannot share a unity file (two files of one module define the same file-local
# name, or a file leans on a macro it does not want to leak) is a one-line fix: add its path,
# relative to the repository root, to RAGDUEL_UNITY_SKIP_FILES below; a whole module that cannot
# (engine_core, test_engine_core, ...) goes into RAGDUEL_UNITY_SKIP_MODULES. Which files share a
# unity file shifts as files are added, so to see every clash at once, configure a scratch build
# with -DRAGDUEL_UNITY_BATCH=0 (each module one unity file) and build it with -k.

option(RAGDUEL_UNITY_BUILD "Compile each module as a few unity files" ON)
option(RAGDUEL_PRECOMPILED_HEADERS "Precompile the heavy third-party headers" ON)
set(RAGDUEL_UNITY_BATCH 8 CACHE STRING "Sources pasted into one unity file")

set(RAGDUEL_UNITY_SKIP_FILES
  engine/render/recording_mask.cpp                 # ToByte, also in painter.cpp
  engine/render/sample_sheets.cpp                  # kInk, also in rig_gallery.cpp
  game/ads/analytics_sink.cpp                      # Slot(), also in ad_bridge.cpp
  game/core/manager_round.cpp                      # kGamePlayScene, also in manager.cpp
  game/duel/boundary_zone.cpp                      # kBlueBody, also in collision_weapon.cpp
  game/duel/game_begin.cpp                         # kBlueWeapon, kRedWeapon, also in collision_weapon.cpp
  game/duel/player_direction_abilities.cpp         # SetShown(), also in game_manager.cpp
  game/duel/shield_link.cpp                        # kRedBody, also in collision_weapon.cpp
  game/duel/body_part_reaction.cpp                 # kRedBody, also in boundary_zone.cpp
  game/menus/ui_character_manager_unlock.cpp       # Log(), also in ui_character_manager_panels.cpp
  game/menus/ui_menu_manager_popups.cpp            # SetState(), also in ui_character_manager_panels.cpp
  tests/unit/engine_render/rig_animation_test.cpp  # SampleCase, also in clip_animator_test.cpp
  tests/unit/game_duel/game_begin_test.cpp         # a game::testing namespace hides ::testing
)
set(RAGDUEL_UNITY_SKIP_MODULES
)

# The precompiled headers: what most files of the game pull in and take longest to parse.
# cpp-httplib stays out: it is configured by macros set before it is included (CPPHTTPLIB_*), which
# a header pasted in front of every file would fix in advance.
set(RAGDUEL_PCH_HEADERS <nlohmann/json.hpp> <box2d/box2d.h> <SDL.h>)
set(RAGDUEL_TEST_PCH_HEADERS ${RAGDUEL_PCH_HEADERS} <gtest/gtest.h>)

# Two donor targets compile the headers once each; the libraries borrow the first, the test
# programs the second (which adds googletest). A borrowed header is only used when the borrower
# sees the same macros as the donor did (box2d's B2_SHARED, SDL's _REENTRANT, ...), so both carry
# ragduel_pch_usage: the headers' include paths and definitions, nothing linked.
function(ragduel_pch_donors)
  if(NOT RAGDUEL_PRECOMPILED_HEADERS)
    return()
  endif()
  add_library(ragduel_pch_usage INTERFACE)
  foreach(dep nlohmann_json::nlohmann_json box2d::box2d SDL2::SDL2)
    target_include_directories(ragduel_pch_usage SYSTEM INTERFACE
                               $<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(ragduel_pch_usage INTERFACE
                               $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(ragduel_pch_usage INTERFACE $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
  set(stub "${CMAKE_BINARY_DIR}/pch_donor.cpp")
  file(CONFIGURE OUTPUT "${stub}" CONTENT "// Compiles the shared precompiled headers.\n")
  add_library(ragduel_pch STATIC "${stub}")
  target_link_libraries(ragduel_pch PRIVATE ragduel_pch_usage)
  target_precompile_headers(ragduel_pch PRIVATE ${RAGDUEL_PCH_HEADERS})
  if(RAGDUEL_BUILD_TESTS)
    add_library(ragduel_test_pch STATIC "${stub}")
    target_link_libraries(ragduel_test_pch PRIVATE ragduel_pch_usage GTest::gtest)
    target_precompile_headers(ragduel_test_pch PRIVATE ${RAGDUEL_TEST_PCH_HEADERS})
  endif()
endfunction()

# ragduel_fast_build(TARGET DONOR): unity batches and the donor's precompiled headers for TARGET.
function(ragduel_fast_build target donor)
  if(RAGDUEL_PRECOMPILED_HEADERS)
    target_link_libraries(${target} PRIVATE ragduel_pch_usage)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
  if(NOT RAGDUEL_UNITY_BUILD OR target IN_LIST RAGDUEL_UNITY_SKIP_MODULES)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RAGDUEL_UNITY_BATCH})
  foreach(file ${RAGDUEL_UNITY_SKIP_FILES})
    set_source_files_properties("${CMAKE_SOURCE_DIR}/${file}" TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
