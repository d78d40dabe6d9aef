# The built-in data of the US word tables, generated at build time from the
# authored lists of tools/usa/authored/: the perfect-hash key sets
# (UsKeywordDictionaryData.cpp) and the ten compressed built-in tables
# (UsEmbeddedTableData.cpp), packed by a host tool on the base library.
set(QV_US_GEN ${CMAKE_CURRENT_BINARY_DIR}/generated/usa)
set(QV_US_GENERATOR ${CMAKE_CURRENT_SOURCE_DIR}/tools/usa/gen_us_tables.py)
file(GLOB QV_US_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/usa/authored/*
     ${CMAKE_CURRENT_SOURCE_DIR}/tools/usa/*.tsv)
set(QV_US_DEPENDS ${QV_US_GENERATOR} ${QV_US_SOURCES}
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_word_tables.py
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_latin_base_letters.py
    ${CMAKE_CURRENT_SOURCE_DIR}/base/HashPearsonTables.h)

add_custom_command(
  OUTPUT ${QV_US_GEN}/UsKeywordDictionaryData.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_US_GEN}
  COMMAND ${Python3_EXECUTABLE} ${QV_US_GENERATOR} --root ${CMAKE_CURRENT_SOURCE_DIR}
          --dictionaries ${QV_US_GEN}/UsKeywordDictionaryData.cpp
  DEPENDS ${QV_US_DEPENDS}
  COMMENT "Generating UsKeywordDictionaryData.cpp"
  VERBATIM)

set(QV_US_TABLE_FILES "")
foreach(i RANGE 9)
  list(APPEND QV_US_TABLE_FILES ${QV_US_GEN}/tables/table${i}.bin)
endforeach()
add_custom_command(
  OUTPUT ${QV_US_TABLE_FILES}
  COMMAND ${Python3_EXECUTABLE} ${QV_US_GENERATOR} --root ${CMAKE_CURRENT_SOURCE_DIR}
          --tables ${QV_US_GEN}/tables
  COMMAND ${CMAKE_COMMAND} -E touch ${QV_US_TABLE_FILES}
  DEPENDS ${QV_US_DEPENDS}
  COMMENT "Generating the built-in US tables"
  VERBATIM)

add_executable(qv_pack_us_tables ${CMAKE_CURRENT_SOURCE_DIR}/tools/usa/PackUsTables.cpp)
target_link_libraries(qv_pack_us_tables PRIVATE qv_base)
target_compile_definitions(qv_pack_us_tables PRIVATE QV_EMBEDDED_TABLE_COUNT=10)
add_custom_command(
  OUTPUT ${QV_US_GEN}/UsEmbeddedTableData.cpp
  COMMAND qv_pack_us_tables ${QV_US_GEN}/tables ${QV_US_GEN}/UsEmbeddedTableData.cpp
  DEPENDS qv_pack_us_tables ${QV_US_TABLE_FILES}
  COMMENT "Packing the built-in US tables"
  VERBATIM)

target_sources(qv_${name} PRIVATE ${QV_US_GEN}/UsKeywordDictionaryData.cpp
                                  ${QV_US_GEN}/UsEmbeddedTableData.cpp)
