# cmake -DROOT=<source tree> -P CheckEngineIncludes.cmake
# Fails, naming each offender, when a header of text-engine/internal/ is included by product code outside
# text-engine/ or by a public engine header. The engine's own sources, its tests and the benchmarks may include
# them: they exercise its parts directly.
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(internal_include "^[ \t]*#[ \t]*include[ \t]*[<\"]text-engine/internal/")
set(offenders "")

function(collect_offenders)
  foreach(source IN LISTS ARGN)
    file(STRINGS ${ROOT}/${source} hits REGEX "${internal_include}")
    foreach(hit IN LISTS hits)
      string(STRIP "${hit}" hit)
      list(APPEND offenders "${source}: ${hit}")
    endforeach()
  endforeach()
  set(offenders "${offenders}" PARENT_SCOPE)
endfunction()

file(GLOB entries RELATIVE ${ROOT} ${ROOT}/*)
foreach(entry IN LISTS entries)
  if(NOT IS_DIRECTORY ${ROOT}/${entry} OR entry MATCHES "^(\\.|build|text-engine$|tests$|bench$)")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${entry}/*.h ${ROOT}/${entry}/*.cpp)
  collect_offenders(${sources})
endforeach()
file(GLOB public_headers RELATIVE ${ROOT} ${ROOT}/text-engine/*.h)
collect_offenders(${public_headers})

if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "Internal engine headers included where only public ones may be:\n  ${listed}")
endif()
