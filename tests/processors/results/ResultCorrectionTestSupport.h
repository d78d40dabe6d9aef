// A processor, a result record and a match state for the tests of the
// result element correction steps.

#ifndef QV_TESTS_PROCESSORS_RESULTCORRECTIONTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_RESULTCORRECTIONTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/terms/InputTerm.h"
#include "processors/countries/gbr/CountryProcessorGBR.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

// The using-declarations make the inherited constructors and m_bSingleLineInput public, so a test
// can build a processor directly and set that flag on it before running a step.
class CorrectionProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_bSingleLineInput;
};

// Joins the list's elements into one text and narrows it, so that expectations can be written as
// plain string literals.
inline std::string ListOf(const ElementItemList& list) { return Narrow(list.JoinText()); }

class ResultCorrectionTest : public CountryProcessorFixture {
 protected:
  // The caller owns the processor. The arguments are gathered after the candidate check, so the
  // processor is built when at least one parse candidate exists, and a second call in the same
  // test adds no further one.
  std::unique_ptr<CorrectionProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    return std::make_unique<CorrectionProbe>(Arguments(country, mode));
  }
  // The country's own processor class (Great Britain's derived one), for
  // the steps that reach a country's hooks.
  std::unique_ptr<CountryProcessor> MakeCountry(std::int32_t country) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    // Both branches return the base type, so a test reaches the derived class only through virtual
    // calls, and m_bSingleLineInput needs a processor from Make instead.
    if (country == Country::kGBR) {
      return std::make_unique<CountryProcessorGBR>(Arguments(country, kProcessBatch));
    }
    return std::make_unique<CorrectionProbe>(Arguments(country, kProcessBatch));
  }
  // The match of `kind` at `level`, the state given rows up to that level.
  ElementMatch& Match(int level, int kind) {
    while (state.m_rows.Count() < static_cast<std::uint64_t>(level)) state.m_rows.AppendNew();
    // Levels count from 1 and rows from 0: Match(2, kind) on a state with one row appends one and
    // returns the match in m_rows[1]. The level must be at least 1, as 0 would index row -1.
    return state.m_rows[level - 1].m_aMatches[kind];
  }
  void SetMatch(int level, int kind, std::int32_t k, std::int32_t q) {
    Match(level, kind).m_i32Kind = k;
    Match(level, kind).m_i32Quality = q;
  }
  // An input term owned by the test, linked to a match.
  InputTerm& LinkTerm(ElementMatch& m, const char* working, const char* entry = "") {
    // The vector holds pointers, so when it grows the terms themselves stay where they are, and
    // the raw pointer stored in the match and the returned reference remain valid.
    terms.push_back(std::make_unique<InputTerm>(&allocator));
    InputTerm& t = *terms.back();
    t.m_usWorkingText = Text(working);
    t.m_usEntryText = Text(entry);
    m.m_pInputTerm = &t;
    return t;
  }
  // Returns the index of the new entry, not its level. The name goes into element list 2 and the
  // number into list 0 of a new part. Without a number the entry gets no part, which StreetNumber
  // reports as "-".
  std::uint64_t AddStreet(std::uint32_t level, const char* name, const char* number = nullptr) {
    const std::uint64_t i = result.AddStreetEntry(level, 0, 0);
    result.SetStreetElementListText(i, 2, Text(name));
    if (number != nullptr) {
      const std::uint64_t p = result.AddStreetPart(i, 0, 0);
      result.SetStreetPartElementListText(i, p, 0, Text(number));
    }
    return i;
  }
  // The caller picks the element list for the text, since tests may need the unit's wording in
  // different lists. A null text or number leaves that piece unset.
  std::uint64_t AddUnit(std::uint32_t level, int list, const char* text, const char* number) {
    const std::uint64_t i = result.AddSubBuildingEntry(level, 0, 0);
    if (text != nullptr) result.SetSubBuildingElementListText(i, list, Text(text));
    if (number != nullptr) {
      result.SetSubBuildingPartElementListText(i, result.AddSubBuildingPart(i), 0, Text(number));
    }
    return i;
  }
  // Works like AddStreet, except that the name goes into list 1 and may be null, which gives a
  // building with a number alone.
  std::uint64_t AddBuilding(std::uint32_t level, const char* name, const char* number = nullptr) {
    const std::uint64_t i = result.AddBuildingEntry(level, 0, 0);
    if (name != nullptr) result.SetBuildingElementListText(i, 1, Text(name));
    if (number != nullptr) {
      result.SetBuildingPartElementListText(i, result.AddBuildingPart(i), 0, Text(number));
    }
    return i;
  }
  // The "-" tells an entry without a part from one whose part holds an empty text. Just the first
  // part is read.
  std::string StreetNumber(std::uint64_t i) {
    return result.GetStreetPartCount(i) == 0 ? "-" : ListOf(result.GetStreetPartElementList(i, 0, 0));
  }
  std::string UnitNumber(std::uint64_t i) {
    return result.GetSubBuildingPartCount(i) == 0 ? "-"
                                                  : ListOf(result.GetSubBuildingPartElementList(i, 0, 0));
  }

  CandidateRecord result{&allocator};
  MatchState state{&allocator};
  std::vector<std::unique_ptr<InputTerm>> terms;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_RESULTCORRECTIONTESTSUPPORT_H
