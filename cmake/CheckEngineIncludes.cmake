# cmake -DROOT=<source tree> -P CheckEngineIncludes.cmake
# Fails, naming each offender, when product code outside text-engine/ includes a header of text-engine/internal/.
# The engine itself, its tests and the benchmarks may: they exercise its parts directly.
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

file(GLOB entries RELATIVE ${ROOT} ${ROOT}/*)
set(offenders "")
foreach(entry IN LISTS entries)
  if(NOT IS_DIRECTORY ${ROOT}/${entry} OR entry MATCHES "^(\\.|build|text-engine$|tests$|bench$)")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${entry}/*.h ${ROOT}/${entry}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]text-engine/internal/")
    foreach(hit IN LISTS hits)
      string(STRIP "${hit}" hit)
      list(APPEND offenders "${source}: ${hit}")
    endforeach()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "Internal engine headers included outside the engine (include a public header instead):\n  ${listed}")
endif()
