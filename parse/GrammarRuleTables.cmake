# The sub-grammar rule tables, generated at build time by
# tools/gen_rule_tables.py from the rule files present under
# parse/grammars/<grammar>/ (none at all is fine). The rule files themselves
# are compiled with the rest of the folder.
set(QV_RULE_TABLE_GENERATOR ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_rule_tables.py)
file(GLOB QV_RULE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/parse/grammars/*/*.cpp)
# The list of rule files, rewritten only when it changes, so that removing
# a rule file also regenerates the tables.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/parse/GrammarRuleFiles.txt
     CONTENT "${QV_RULE_FILES}\n")
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/parse/GrammarRuleTables.cpp
  COMMAND ${Python3_EXECUTABLE} ${QV_RULE_TABLE_GENERATOR}
          --rules ${CMAKE_CURRENT_SOURCE_DIR}/parse/grammars
          --output ${CMAKE_CURRENT_BINARY_DIR}/generated/parse/GrammarRuleTables.cpp
  DEPENDS ${QV_RULE_TABLE_GENERATOR} ${QV_RULE_FILES}
          ${CMAKE_CURRENT_BINARY_DIR}/generated/parse/GrammarRuleFiles.txt
  COMMENT "Generating the sub-grammar rule tables"
  VERBATIM)
target_sources(qv_${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated/parse/GrammarRuleTables.cpp)

if(QV_BUILD_TESTS)
  add_test(NAME GrammarRuleTables.GeneratorChecks
           COMMAND ${Python3_EXECUTABLE}
                   ${CMAKE_CURRENT_SOURCE_DIR}/tests/parse/check_rule_table_generator.py
                   ${QV_RULE_TABLE_GENERATOR})
endif()
