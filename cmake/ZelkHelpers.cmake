# zelk_library(NAME DIR [EXCLUDE regex] [LINK libs...])
# A static library of every .cpp in DIR (optionally leaving out names that
# match EXCLUDE), with src/ on the include path.
function(zelk_library name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE;INCLUDE" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(ARG_INCLUDE)
    list(FILTER sources INCLUDE REGEX "${ARG_INCLUDE}")
  endif()
  # A folder without sources yet still gives a target to link against.
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  if(ARG_LINK)
    target_link_libraries(${name} ${scope} ${ARG_LINK})
  endif()
endfunction()

# zelk_test(NAME DIR [GUI] [LINK libs...])
# One test executable of every .cpp in DIR, registered with CTest.
function(zelk_test name dir)
  cmake_parse_arguments(ARG "GUI" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    ZELK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    ZELK_CLI_PATH="$<TARGET_FILE:zelk-cli>"
    ZELK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE zelk_test_support_gui GTest::gtest ${ARG_LINK})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE zelk_test_support GTest::gtest GTest::gtest_main ${ARG_LINK})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
