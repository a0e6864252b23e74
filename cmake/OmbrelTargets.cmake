# A cold build (CI builds a clean clone, maybe on two cores and without a compile cache) spends most of its time
# compiling, in every source again, the inline code of the headers it includes. A unity build compiles a target's
# sources a batch at a time as one source, which does that once a batch: about a third of the time. In a batch an
# anonymous namespace spans all its sources, so a file-local name must be unique within its library or test program.
option(OMBREL_UNITY "Compile each library and test program in batches of sources" ON)
set(OMBREL_UNITY_BATCH 8 CACHE STRING "Sources in one batch of a unity build")
function(ombrel_unity name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${OMBREL_UNITY} UNITY_BUILD_BATCH_SIZE ${OMBREL_UNITY_BATCH})
  # A batch includes its sources as headers, and GCC then warns of every test whose fixture is file-local.
  if(OMBREL_UNITY)
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# $<LINK_LIBRARY:LOADED_ANYWAY,lib>: a shared library that a program loads although none of its own code calls it.
set(CMAKE_LINK_LIBRARY_USING_LOADED_ANYWAY "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_LOADED_ANYWAY_SUPPORTED TRUE)

# ombrel_library(NAME [DEPENDS libs...])
# One static library made of every source below the calling folder (but those of a nested library); a folder
# without sources yet becomes an interface library so that its dependants link.
function(ombrel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with a CMakeLists.txt of its own is a library of its own.
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS nested)
    get_filename_component(folder ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    ombrel_unity(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# ombrel_gtest_shards(PROGRAM SHARDS)
# The program's cases run as SHARDS ctest tests, each a gtest shard in one process. A process a case
# cost more than the cases themselves (starting a sanitized program, and its leak check at exit); a
# few shards a program keep the parallel run balanced. One case: bin/PROGRAM --gtest_filter=Suite.Case
function(ombrel_gtest_shards program shards)
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(test ${program}.shard${index})
    add_test(NAME ${test} COMMAND ${program} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${test} PROPERTIES TIMEOUT 900 ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_BRIEF=1;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# ombrel_tests(NAME FOLDER [QT] [SHARDS n] DEPENDS libs...)
# One test program made of every test source below tests/FOLDER. QT tests run
# with a QApplication on the offscreen platform.
function(ombrel_tests name folder)
  cmake_parse_arguments(ARG "QT" "SHARDS" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  ombrel_unity(${name})
  # Every batch of a test program parses the test framework's headers, and Qt's in the programs that show
  # windows, again; parsed once a program, they cost a batch half its compile time less.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <algorithm> <filesystem> <functional>
                            <map> <memory> <optional> <string> <vector>)
  if(ARG_QT)
    target_precompile_headers(${name} PRIVATE <QApplication> <QImage> <QKeyEvent> <QMouseEvent> <QWidget> <QWindow>)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} test_support_qt)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} test_support)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 2)
  endif()
  ombrel_gtest_shards(${name} ${ARG_SHARDS})
endfunction()

# ombrel_fuzzer(NAME SOURCE DEPENDS libs...)
# A reader harness (defining OmbrelFuzzRead) becomes a libFuzzer program when fuzzing is on, and
# in test builds a test that replays the kept inputs: those under tests/data/fuzz/NAME/pass must
# be accepted, those under …/fail refused, and none may trip a sanitizer.
function(ombrel_fuzzer name source)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  if(OMBREL_FUZZ)
    add_executable(fuzz_${name} ${source} FuzzMain.cpp)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPENDS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endif()
  if(OMBREL_TESTS)
    add_executable(replay_${name} ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/FuzzReplayTest.cpp)
    target_link_libraries(replay_${name} PRIVATE ${ARG_DEPENDS} test_support)
    # As test code: the harness's reader is in the libraries, which keep their optimisation.
    target_compile_options(replay_${name} PRIVATE -O0)
    target_compile_definitions(replay_${name} PRIVATE OMBREL_FUZZ_NAME="${name}")
    ombrel_gtest_shards(replay_${name} 1)
  endif()
endfunction()
