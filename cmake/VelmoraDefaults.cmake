# Target defaults shared by every library, program and test of the project.

function(velmora_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wsuggest-override)
  if(VELMORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
endfunction()

if(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Two precompiled headers shared by all targets: one for Qt Core only (db, platform, tools)
# and one for Qt Widgets. Building them once keeps builds on two cores short.
# Their source is a file of the tree: one written by every configure was newer than its object
# each time, so every start recompiled it and ran AutoGen over an empty file. (AutoGen stays on:
# turning it off changes the headers' compile line, and every object of every build folder with it.)
function(velmora_make_pch_targets)
  foreach(kind core widgets)
    add_library(velmora_pch_${kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
    velmora_target_defaults(velmora_pch_${kind})
    target_precompile_headers(velmora_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_${kind}.h)
  endforeach()
  target_link_libraries(velmora_pch_core PRIVATE Qt6::Core)
  target_link_libraries(velmora_pch_widgets PRIVATE Qt6::Widgets)
endfunction()

# velmora_library(name KIND core|widgets [DIRS . sub ...] [SOURCES ...] PUBLIC_LINKS ... PRIVATE_LINKS ...)
# One static library per folder. Its sources are the .cpp, .h, .ui and .qrc files of the folder
# (and of the sub-folders named in DIRS). The repository root is the include root, so code
# includes "db/connection.h", "app/core/settings.h" and so on.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "KIND" "DIRS;SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(sources ${ARG_SOURCES})
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  velmora_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  if(ARG_KIND STREQUAL "widgets")
    target_precompile_headers(${name} REUSE_FROM velmora_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM velmora_pch_core)
  endif()
  # What the layering check reads: the library's folders and the libraries it links.
  set(folders)
  foreach(dir ${ARG_DIRS})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    list(APPEND folders ${rel})
  endforeach()
  string(REPLACE ";" "," folders "${folders}")
  set(links ${ARG_PUBLIC_LINKS} ${ARG_PRIVATE_LINKS})
  string(REPLACE ";" "," links "${links}")
  set_property(GLOBAL APPEND PROPERTY VELMORA_KATMANLAR "${name}|${folders}|${links}")
endfunction()

# Writes build/katmanlar.txt: one line per library "name|folders|linked libraries", which the
# layering check (scripts/katman-denetimi) reads. Called once, after every library is defined.
function(velmora_write_layers)
  get_property(lines GLOBAL PROPERTY VELMORA_KATMANLAR)
  string(REPLACE ";" "\n" text "${lines}")
  # Written only when it changes, like every file a configure makes.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/katmanlar.txt CONTENT "${text}\n" @ONLY)
endfunction()

# velmora_tests(KIND core|widgets LINKS ... [SUPPORT file ...] [TIMEOUT s])
# One Qt Test executable per tst_*.cpp file of the current folder, each with the given links and
# the support files of the folder.
function(velmora_tests)
  cmake_parse_arguments(ARG "" "KIND;TIMEOUT" "LINKS;SUPPORT;LABELS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(file ${tests})
    get_filename_component(name ${file} NAME_WE)
    velmora_test(${name} KIND ${ARG_KIND} SOURCES ${file} ${ARG_SUPPORT} LINKS ${ARG_LINKS}
      LABELS ${ARG_LABELS} TIMEOUT ${ARG_TIMEOUT})
  endforeach()
endfunction()

# velmora_test(name KIND core|widgets SOURCES ... LINKS ... [LABELS ...] [TIMEOUT s])
# A Qt Test executable registered with CTest; widget tests run on the offscreen platform.
function(velmora_test name)
  cmake_parse_arguments(ARG "" "KIND;TIMEOUT" "SOURCES;LINKS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  velmora_target_defaults(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINKS})
  if(ARG_KIND STREQUAL "widgets")
    target_precompile_headers(${name} REUSE_FROM velmora_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM velmora_pch_core)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_KIND};${ARG_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;LANG=C.UTF-8;LC_ALL=C.UTF-8")
endfunction()
