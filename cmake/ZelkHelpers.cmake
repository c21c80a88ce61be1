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
