# The allocation-failure test (tests/allocation/): its own binary, because
# it replaces the global operator new and wraps the C allocation calls of
# everything it links (tests/support/FailingAllocator.h). Sanitize preset
# only, where the sanitizer checks what the failures leave behind.
if(QV_SANITIZE AND QV_BUILD_TESTS)
  add_executable(test_allocation_failure
                 ${CMAKE_CURRENT_SOURCE_DIR}/tests/allocation/AllocationFailureTest.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/FailingAllocator.cpp
                 ${QV_TEST_ENVIRONMENT})
  target_include_directories(test_allocation_failure PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  # The folders' static libraries rather than the shared library, so that
  # the wrapping reaches the engine's own malloc calls.
  target_link_libraries(test_allocation_failure PRIVATE ${QV_AREAS} qv_testsupport
                                                        GTest::gtest_main)
  target_link_options(test_allocation_failure PRIVATE
                      -Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc)
  target_compile_definitions(test_allocation_failure PRIVATE
                             QV_DEMO_DATABASE_DIR="${CMAKE_CURRENT_BINARY_DIR}/demo")
  add_dependencies(test_allocation_failure demo_database)
  gtest_discover_tests(test_allocation_failure DISCOVERY_TIMEOUT 60)
endif()
