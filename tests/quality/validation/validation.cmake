# The validation quality set (tests/quality/validation/): a runner through
# the C interface over the demonstration database, in both presets. Every
# validation_cases_XXX.tsv of the folder is a country's cases file; a new
# one is found when the build is configured (no line to add here).
file(GLOB QV_VALIDATION_CASE_FILES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/tests/quality/validation/validation_cases_*.tsv)
string(JOIN "|" QV_VALIDATION_CASE_LIST ${QV_VALIDATION_CASE_FILES})
add_executable(test_quality_validation
               ${CMAKE_CURRENT_SOURCE_DIR}/tests/quality/validation/ValidationQualityTest.cpp)
target_include_directories(test_quality_validation PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
target_link_libraries(test_quality_validation PRIVATE Quorvat5 GTest::gtest_main)
target_compile_definitions(
  test_quality_validation PRIVATE
  QV_DEMO_DATABASE_DIR="${CMAKE_CURRENT_BINARY_DIR}/demo"
  QV_JPN_POSTAL_CODES="${CMAKE_CURRENT_SOURCE_DIR}/tools/demo/jpn_postal_codes.tsv"
  QV_VALIDATION_CASE_FILES="${QV_VALIDATION_CASE_LIST}")
add_dependencies(test_quality_validation demo_database)
gtest_discover_tests(test_quality_validation DISCOVERY_TIMEOUT 60)
