# The firm-word table and the firm stop-word set of the firm-name
# comparison, generated at build time from the authored lists of
# tools/usa/firm_words/ by tools/usa/gen_firm_words.py.
set(QV_FIRM_WORDS_GEN ${CMAKE_CURRENT_BINARY_DIR}/generated/usa/checks)
file(GLOB QV_FIRM_WORDS_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/tools/usa/firm_words/*)
add_custom_command(
  OUTPUT ${QV_FIRM_WORDS_GEN}/FirmWordTablesData.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_FIRM_WORDS_GEN}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/usa/gen_firm_words.py
          --root ${CMAKE_CURRENT_SOURCE_DIR}
          --output ${QV_FIRM_WORDS_GEN}/FirmWordTablesData.cpp
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/usa/gen_firm_words.py ${QV_FIRM_WORDS_SOURCES}
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_match_tables.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_word_tables.py
          ${CMAKE_CURRENT_SOURCE_DIR}/base/HashPearsonTables.h
  COMMENT "Generating the firm-word tables"
  VERBATIM)
target_sources(qv_${name} PRIVATE ${QV_FIRM_WORDS_GEN}/FirmWordTablesData.cpp)
