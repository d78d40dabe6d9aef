// The Japanese processor's surroundings for the tests: the base fixture, a
// processor that opens its lists, UTF-8 texts both ways, and candidates and
// match states built element by element.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_JPN_JAPANESEPROCESSORFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRIES_JPN_JAPANESEPROCESSORFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

class OpenProcessorJPN : public CountryProcessorJPN {
 public:
  using CountryProcessorJPN::CountryProcessorJPN;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_results;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tokenRows;
  using CountryProcessor::m_tokenizer;
  using CountryProcessor::m_ui16SearchKinds;
};

// A string from a UTF-8 literal.
inline UniString U8(const char* text) { return UniString::ConstructFromText(text, 4); }

// The UTF-8 form of a string.
inline std::string Utf8(const UniString& s) {
  std::string out;
  const char16_t* u = s.GetUnits();
  const std::uint32_t n = s.GetUnitLength();
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t c = u[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n) c = 0x10000 + ((c - 0xD800) << 10) + (u[++i] - 0xDC00);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

class JapaneseProcessorFixture : public CountryProcessorFixture {
 protected:
  std::unique_ptr<OpenProcessorJPN> Make(std::int32_t mode = kProcessBatch) {
    return std::make_unique<OpenProcessorJPN>(Arguments(Country::kJPN, mode));
  }
  std::unique_ptr<CandidateRecord> Candidate() {
    return std::make_unique<CandidateRecord>(&allocator);
  }
  // A street of the given level flags with its name (list 2), whole text
  // (list 0) and number part, each when given.
  static std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t flags, const char* name,
                                 const char* part = nullptr, const char* whole = nullptr) {
    const std::uint64_t s = c.AddStreetEntry(flags, 0, 0);
    if (name != nullptr) c.SetStreetElementListText(s, 2, U8(name));
    if (whole != nullptr) c.SetStreetElementListText(s, 0, U8(whole));
    if (part != nullptr) c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, U8(part));
    return s;
  }
  static std::string StreetList(const CandidateRecord& c, std::uint64_t i, int list) {
    return Utf8(c.GetStreetElementList(i, list).JoinText());
  }
  static std::string StreetPart(const CandidateRecord& c, std::uint64_t i, std::uint64_t j = 0) {
    if (c.GetStreetPartCount(i) <= j) return "<none>";
    return Utf8(c.GetStreetPartElementList(i, j, 0).JoinText());
  }
  static std::string LocalityList(const CandidateRecord& c, std::uint64_t i) {
    return Utf8(c.GetLocalityElementList(i, 1).JoinText());
  }
  // Rows 0 to n - 1 of a match state.
  static void EnsureRows(MatchState& state, std::uint64_t n) {
    while (state.m_rows.Count() < n) state.m_rows.AppendNew();
  }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_JPN_JAPANESEPROCESSORFIXTURE_H
