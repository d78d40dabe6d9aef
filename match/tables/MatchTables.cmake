# The perfect-hash dictionaries of the matching library, generated at build
# time by tools/gen_match_tables.py from the key rules it holds: the ten
# number-form dictionaries (with every key and its record for the tests) and
# the Canadian street-word table with its hash.
set(QV_MATCH_TABLE_GENERATOR ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_match_tables.py)
set(QV_MATCH_TABLE_DEPENDS ${QV_MATCH_TABLE_GENERATOR}
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_word_tables.py
    ${CMAKE_CURRENT_SOURCE_DIR}/base/HashPearsonTables.h)
set(QV_MATCH_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated/match/tables)
add_custom_command(
  OUTPUT ${QV_MATCH_GENERATED}/NumberFormTablesData.cpp ${QV_MATCH_GENERATED}/NumberFormKeys.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_MATCH_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${QV_MATCH_TABLE_GENERATOR} numberforms
          --root ${CMAKE_CURRENT_SOURCE_DIR}
          --output ${QV_MATCH_GENERATED}/NumberFormTablesData.cpp
          --keys ${QV_MATCH_GENERATED}/NumberFormKeys.inc
  DEPENDS ${QV_MATCH_TABLE_DEPENDS}
  COMMENT "Generating the number-form dictionaries"
  VERBATIM)
add_custom_command(
  OUTPUT ${QV_MATCH_GENERATED}/StreetWordTableData.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_MATCH_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${QV_MATCH_TABLE_GENERATOR} streetwords
          --root ${CMAKE_CURRENT_SOURCE_DIR}
          --output ${QV_MATCH_GENERATED}/StreetWordTableData.cpp
  DEPENDS ${QV_MATCH_TABLE_DEPENDS}
  COMMENT "Generating the street-word table"
  VERBATIM)
target_sources(qv_${name} PRIVATE ${QV_MATCH_GENERATED}/NumberFormTablesData.cpp
                                  ${QV_MATCH_GENERATED}/NumberFormKeys.inc
                                  ${QV_MATCH_GENERATED}/StreetWordTableData.cpp)
