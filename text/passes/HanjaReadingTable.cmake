# HanjaReadingTable (text/passes/HanjaReadingTable.h) is generated at build time by
# tools/gen_hanja_readings.py from the kKorean readings of the Unihan
# database (Debian unicode-data). The generator checks the readings the
# engine relies on and fails the build when one does not hold.
# Rebuilt when the installed Unihan data changes.
file(GLOB QV_UNIHAN_FILES /usr/share/unicode/Unihan*)
set(QV_HANJA_READING_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/text/passes/HanjaReadingTableData.cpp)
add_custom_command(
  OUTPUT ${QV_HANJA_READING_SOURCE}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanja_readings.py
          --output ${QV_HANJA_READING_SOURCE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanja_readings.py ${QV_UNIHAN_FILES}
  COMMENT "Generating the Hanja reading table"
  VERBATIM)
target_sources(qv_text PRIVATE ${QV_HANJA_READING_SOURCE})
