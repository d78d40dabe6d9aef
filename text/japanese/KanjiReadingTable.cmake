# KanjiReadingTable (text/japanese/KanjiReadingTable.h) is generated at build
# time by tools/japanese/gen_kanji_readings.py from the kJapaneseOn and
# kJapaneseKun readings of the Unihan database (Debian unicode-data). The
# generator checks the rows the engine relies on and fails the build when one
# does not hold.
file(GLOB QV_UNIHAN_KANJI_FILES /usr/share/unicode/Unihan*)
set(QV_KANJI_READING_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/text/japanese/KanjiReadingTableData.cpp)
add_custom_command(
  OUTPUT ${QV_KANJI_READING_SOURCE}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_kanji_readings.py
          --output ${QV_KANJI_READING_SOURCE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_kanji_readings.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanja_readings.py ${QV_UNIHAN_KANJI_FILES}
  COMMENT "Generating the Kanji reading table"
  VERBATIM)
target_sources(qv_text PRIVATE ${QV_KANJI_READING_SOURCE})
