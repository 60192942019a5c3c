# mirel_glob(VAR DIR): every .cpp under DIR, re-globbed when files are added.
function(mirel_glob var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# mirel_test(NAME DIR LIBS...): one GoogleTest program for the tests under DIR.
function(mirel_test name dir)
  mirel_glob(sources ${dir})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE MIREL_ASSET_DIR="${MIREL_ASSET_DIR}"
                                             MIREL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# mirel_include_root(TARGET DIR): TARGET's headers are included as "DIR/..." (DIR relative to the
# source root), through a folder in the build tree that holds DIR alone. A library whose include
# path reaches only itself and what it links cannot include a header of a layer above it.
function(mirel_include_root target dir)
  string(REPLACE "/" "_" key ${dir})
  set(root ${CMAKE_BINARY_DIR}/include/${key})
  get_filename_component(parent ${root}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
