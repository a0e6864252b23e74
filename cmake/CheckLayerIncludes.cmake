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
  "platform/pdf|1|platform"
  "platform/speech|1|platform"
  "platform/spelling|1|platform"
  "platform/drawing|2|platform"
  "platform/toolbox|3|platform"
  "platform/framework|3|platform"
  "platform/qt-hosts|3|platform"
  "platform/installer|4|platform"
  "platform|4|platform"
  "carbon-wrappers|5|platform"
  "Core/Macintosh/base|6|platform"
  "Core/Macintosh/graphics|6|platform"
  "Core/Macintosh/text-services|6|platform"
  "Core/Macintosh/printing|7|platform"
  "Core/Macintosh/questions|8|platform"
  "Core/Macintosh/documents|9|platform"
  "Core/Macintosh/controls|9|platform"
  "Core/Macintosh|9|platform"
  "text-engine|10|neutral"
  "TxeText/Common/text|11|neutral"
  "TxeText/Common/paragraphs|11|neutral"
  "TxeText/Common/embedded|11|neutral"
  "TxeText/Common/undo|11|neutral"
  "TxeText/Common/clipboard|11|neutral"
  "TxeText/Common/pages|12|neutral"
  "TxeText/Common/printing|12|neutral"
  "TxeText/Common/ruler|12|neutral"
  "TxeText/Common/commands|12|neutral"
  "TxeText/Common/editing|12|neutral"
  "TxeText/Common/documents|13|neutral"
  "TxeText/Common|13|neutral"
  "TxeText/Macintosh|14|platform"
  "Common|15|neutral"
  "Macintosh|16|platform"
  "tagging|16|platform"
  "advice|16|platform"
  "ombrel|17|program"
  "quendar|17|program"
  "orvalis|17|program"
  "ombrel-setup|17|program"
  "plugins|17|program")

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
