# cmake -DROOT=<source tree> -P CheckLayerIncludes.cmake
# Fails, naming each offender, when a source includes a header of a higher layer, or when a platform-neutral
# folder includes a header of a platform half. Tests, benchmarks, fuzz harnesses and scripts may include anything.
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# Folder, rank (lowest first) and half, longest folders before their parents so that the first match wins.
set(layers
  "Core/Common|0|neutral"
  "Core/Macintosh|3|platform"
  "platform|1|platform"
  "carbon-wrappers|2|platform"
  "text-engine|4|neutral"
  "TxeText/Common|5|neutral"
  "TxeText/Macintosh|6|platform"
  "Common|7|neutral"
  "Macintosh|8|platform"
  "tagging|8|platform"
  "advice|8|platform"
  "ombrel|9|program"
  "quendar|9|program"
  "orvalis|9|program"
  "ombrel-setup|9|program"
  "plugins|9|program")

# Sets <prefix>_rank and <prefix>_half for a path, or leaves them empty outside the layers.
function(layer_of path prefix)
  set(rank "")
  set(half "")
  foreach(layer IN LISTS layers)
    string(REPLACE "|" ";" fields "${layer}")
    list(GET fields 0 folder)
    if(path MATCHES "^${folder}/")
      list(GET fields 1 rank)
      list(GET fields 2 half)
      break()
    endif()
  endforeach()
  set(${prefix}_rank "${rank}" PARENT_SCOPE)
  set(${prefix}_half "${half}" PARENT_SCOPE)
endfunction()

set(offenders "")
set(include_line "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
set(sources "")
foreach(layer IN LISTS layers)
  string(REGEX REPLACE "\\|.*" "" folder "${layer}")
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)
foreach(source IN LISTS sources)
  layer_of("${source}" from)
  if(from_rank STREQUAL "")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} hits REGEX "${include_line}")
  foreach(hit IN LISTS hits)
    string(REGEX REPLACE "${include_line}.*" "\\1" header "${hit}")
    layer_of("${header}" to)
    if(to_rank STREQUAL "")
      continue()
    endif()
    if(to_rank GREATER from_rank)
      list(APPEND offenders "${source}: #include \"${header}\" (a higher layer)")
    elseif(from_half STREQUAL "neutral" AND to_half STREQUAL "platform")
      list(APPEND offenders "${source}: #include \"${header}\" (a platform half)")
    endif()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "Includes that do not go down the layers:\n  ${listed}")
endif()
