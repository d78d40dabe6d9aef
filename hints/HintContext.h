// HintContext: what every part of one free-form hint-parser run reads: the
// request's allocator, the country's reference data, the general parser,
// the country, the request's settings, the word checker with its reference
// word lookup (the "KeyMatcher" region) and the sub-grammar tester.
//
//     HintContext context(allocator, &file, cache, &parser, Country::kDEU, &parameters);
//     HintParser hp;
//     hp.Construct(allocator, parser, context, Country::kDEU, input);
//
// Built by the caller of the hint parser for one request and destroyed
// after it; the members are built in field order and torn down in reverse.
// Construction throws OutOfMemoryException when the region's buffer cannot
// be had; nothing is left behind.
//
// Thread-safety: one request on one thread.
#ifndef QV_HINTS_HINTCONTEXT_H
#define QV_HINTS_HINTCONTEXT_H

#include <cstdint>

#include "hints/HintWordChecker.h"
#include "hints/SubGrammarTester.h"
#include "hints/patterns/HintPatternTables.h"

namespace QV {

class AddressDatabaseFile;
class ContextCache;
class GeneralParser;
struct Parameters;

class HintContext {
 public:
  // `database` may be null (no word is then known); `parser` and
  // `parameters` outlive the context.
  HintContext(ZBRL::Allocator* allocator, const AddressDatabaseFile* database,
              ContextCache* cache, GeneralParser* parser, std::int32_t country,
              const Parameters* parameters)
      : m_allocator(allocator),
        m_database(database),
        m_parser(parser),
        m_country(country),
        m_parameters(parameters),
        m_lookup(allocator, database, cache, country),
        m_wordChecker(database, cache, allocator, country, &m_lookup),
        m_tester(allocator, parser, &m_country) {}
  HintContext(const HintContext&) = delete;
  HintContext& operator=(const HintContext&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const AddressDatabaseFile* GetDatabase() const { return m_database; }
  GeneralParser* GetParser() const { return m_parser; }
  std::int32_t GetCountry() const { return m_country; }
  const std::int32_t* GetCountryPointer() const { return &m_country; }
  const Parameters* GetParameters() const { return m_parameters; }
  const HintWordChecker& GetWordChecker() const { return m_wordChecker; }
  ReferenceWordLookup& GetLookup() { return m_lookup; }
  SubGrammarTester& GetTester() { return m_tester; }

 private:
  ZBRL::Allocator* m_allocator;
  const AddressDatabaseFile* m_database;
  GeneralParser* m_parser;
  std::int32_t m_country;
  const Parameters* m_parameters;
  ReferenceWordLookup m_lookup;
  HintWordChecker m_wordChecker;
  SubGrammarTester m_tester;
};

// The hint-pattern block of a request of `country`: the country's own
// block, or the generic block that the house-number order and the street
// format of the context's reference data choose (the empty block without
// reference data).
const HintPatternBlock& SelectHintPatternBlock(std::int32_t country, const HintContext& context);

// The line delimiter text of the request's input delimiter setting (0 ","
// 1 LF, 2 CR, 3 "|", 4 TAB, 5 ";", 6 " ", otherwise CR LF).
UniString SelectDelimiterText(std::int32_t code);

}  // namespace QV

#endif  // QV_HINTS_HINTCONTEXT_H
