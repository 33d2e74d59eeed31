# Compiler cache: when ccache is installed (scripts/setup installs it), every compile goes through
# it, so a second build on the same machine, even of a fresh clone in another folder, recompiles
# only what changed. The cache lives where ccache keeps it by default, the user's cache folder
# ($XDG_CACHE_HOME/ccache, else ~/.cache/ccache) unless CCACHE_DIR says otherwise.
#
# Paths inside the checkout are hashed relative to it (base_dir = the source root) and the build
# folder itself is left out of the hash (nohashdir), so two clones share their entries. The
# precompiled headers need ccache's pch sloppiness, else every file that uses one misses.
# -DRAGDUEL_CCACHE=OFF builds without it; another launcher (not ccache) set by the caller is kept.

option(RAGDUEL_CCACHE "Compile through ccache when it is installed" ON)

function(ragduel_use_ccache)
  if(NOT RAGDUEL_CCACHE)
    return()
  endif()
  foreach(lang C CXX)
    set(launcher "${CMAKE_${lang}_COMPILER_LAUNCHER}")
    if(launcher AND NOT launcher MATCHES "(^|/)ccache$")
      message(STATUS "Compiler launcher ${launcher} kept; ccache not added")
      return()
    endif()
  endforeach()
  find_program(RAGDUEL_CCACHE_PROGRAM ccache)
  if(NOT RAGDUEL_CCACHE_PROGRAM)
    message(STATUS "ccache not found: building without a compiler cache")
    return()
  endif()
  set(launch "${CMAKE_COMMAND}" -E env
      "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
      "CCACHE_NOHASHDIR=true"
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "${RAGDUEL_CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER "${launch}" PARENT_SCOPE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${launch}" PARENT_SCOPE)
endfunction()
