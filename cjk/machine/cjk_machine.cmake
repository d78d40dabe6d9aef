# The check handlers (cjk/checks/), their evaluation rule tables
# (cjk/evaluation/) and the parse strategies (cjk/strategies/) are reached
# only through the CJK machine; they compile into its library.
file(GLOB_RECURSE qv_cjk_machine_parts CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/cjk/checks/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/cjk/evaluation/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/cjk/strategies/*.cpp)
target_sources(qv_cjk_machine PRIVATE ${qv_cjk_machine_parts})

# Tests of the parse strategies and the check handlers, one binary beside the
# machine's.
if(QV_BUILD_TESTS)
  file(GLOB_RECURSE qv_cjk_strategies_tests CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/cjk/strategies/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/cjk/checks/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/cjk/evaluation/*.cpp)
  if(qv_cjk_strategies_tests)
    add_executable(test_cjk_strategies ${qv_cjk_strategies_tests} ${QV_TEST_ENVIRONMENT})
    target_link_libraries(test_cjk_strategies PRIVATE qv_cjk_machine qv_testsupport qv_api
                                                      GTest::gtest_main)
    gtest_discover_tests(test_cjk_strategies DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
endif()

# The reference readers of the check handlers normalise with the word
# services, read the reference file's id sets and lookup texts, and split
# variant lists with the processors' key builder.
target_link_libraries(qv_cjk_machine PUBLIC qv_words qv_refdata qv_processors)
