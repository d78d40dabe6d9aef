# The line-layout tables are committed as tools/gen_line_layouts.py writes
# them; a test checks that they still match what it would write.
if(QV_BUILD_TESTS)
  add_test(NAME LineLayoutTables.MatchTheirGenerator
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_line_layouts.py
                   --root ${CMAKE_CURRENT_SOURCE_DIR} --check)
endif()
