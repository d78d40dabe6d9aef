# The validation quality set (tests/quality/validation/): a runner through
# the C interface over the demonstration database, in both presets.
add_executable(test_quality_validation
               ${CMAKE_CURRENT_SOURCE_DIR}/tests/quality/validation/ValidationQualityTest.cpp)
target_include_directories(test_quality_validation PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
target_link_libraries(test_quality_validation PRIVATE Quorvat5 GTest::gtest_main)
target_compile_definitions(
  test_quality_validation PRIVATE
  QV_DEMO_DATABASE_DIR="${CMAKE_CURRENT_BINARY_DIR}/demo"
  QV_VALIDATION_CASES="${CMAKE_CURRENT_SOURCE_DIR}/tests/quality/validation/validation_cases.tsv")
add_dependencies(test_quality_validation demo_database)
gtest_discover_tests(test_quality_validation DISCOVERY_TIMEOUT 60)
