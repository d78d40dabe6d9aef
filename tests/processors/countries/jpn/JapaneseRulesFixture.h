// The surroundings of the Japanese rule, filter and match tests: a
// processor that opens the lists and states the rules work on, one whose
// rules record the order in which the dispatcher offers them, a small
// Japanese reference file written through the processor's own key forms,
// and candidates built entry by entry.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_JPN_JAPANESERULESFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRIES_JPN_JAPANESERULESFIXTURE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "tests/support/refdb/JapaneseReferenceWriter.h"
#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"
#include "words/ElementNormalizer.h"

namespace QV::ProcessorTesting {

class RulesProbeJPN : public CountryProcessorJPN {
 public:
  using CountryProcessorJPN::CountryProcessorJPN;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_bCandidatesFiltered;
  using CountryProcessor::m_bSkipResultMerging;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_perfectPostalCodeMatch;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;

  // A run candidate.
  CandidateRecord& AddRunCandidate() { return m_candidates.AppendNew(); }
  // A rule candidate with its own history (fills the lists up).
  CandidateRecord& AddRuleCandidate(std::uint64_t history) {
    CandidateRecord& c = m_addedCandidates.AppendNew();
    c.m_aui64RuleSets[2] = history;
    return c;
  }
  std::uint64_t CopyCount() const { return m_addedCandidates.Count(); }
  CandidateRecord& Copy(std::uint64_t i) { return m_addedCandidates[i]; }
  void UseVariantKeys(bool on) { m_candidateSets.m_bVariantKeys = on ? 1 : 0; }
};

// Every rule answers as told (false unless set), records its name and
// makes no copy; with `passThrough` it runs the real rule instead.
class SpyProcessorJPN : public RulesProbeJPN {
 public:
  using RulesProbeJPN::RulesProbeJPN;
  std::vector<std::string> calls;
  std::map<std::string, bool> answers;
  std::map<std::string, bool> closes;

#define QV_SPY(Name, ...)                                                        \
  bool Name(CandidateRecord& c, __VA_ARGS__) override { return Record(#Name, c); }
  QV_SPY(RuleBlockNumeralsToDigits, std::uint64_t)
  QV_SPY(RuleSwapSmallKe, std::uint64_t)
  QV_SPY(RuleLocalityTailToNumber, std::uint64_t)
  QV_SPY(RuleLocalityToStreet, std::uint64_t)
  QV_SPY(RuleStripAreaPrefix, std::uint64_t)
  QV_SPY(RuleSplitStreetParts, std::uint64_t)
  QV_SPY(RuleNumberStreetAndBlock, std::uint64_t, std::uint64_t, std::uint64_t)
  QV_SPY(RuleJoinNumberLevels, std::uint64_t, std::uint64_t)
  QV_SPY(RuleNumberStreetToPart, std::uint64_t, std::uint64_t)
  QV_SPY(RuleResplitLocalities, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t)
  QV_SPY(RuleSwapCityLevels, std::uint64_t, std::uint64_t)
  QV_SPY(RuleDropMachiSuffix, std::uint64_t)
  QV_SPY(RuleSplitFourCharDistrict, std::uint64_t)
  QV_SPY(RuleKyotoChome, std::uint64_t, std::uint64_t, std::uint64_t)
  QV_SPY(RuleStreetToLocality, std::uint64_t, std::uint64_t, std::uint64_t)
  QV_SPY(RuleMergeStreetIntoBlock, std::uint64_t, std::uint64_t)
#undef QV_SPY

 private:
  bool Record(const char* name, CandidateRecord& c) {
    calls.emplace_back(name);
    if (closes[name]) c.m_bActive = 0;
    return answers[name];
  }
};

class JapaneseRulesFixture : public JapaneseProcessorFixture {
 protected:
  // The key forms the rules look names up in: NormalizeForLookup, and the
  // element form of type 16 (trimmed) for the keys without a prefix.
  UniString LookupForm(const char* text) {
    OpenProcessorJPN bare(Arguments(Country::kJPN, kProcessBatch));
    return bare.NormalizeForLookup(U8(text));
  }
  UniString ElementForm(const char* text) {
    ElementNormalizer normalizer(&allocator, Country::kJPN);
    UniString value = U8(text);
    UniString out(&allocator);
    normalizer.Normalize(out, value, 16);
    out.TrimSimple();
    return out;
  }
  // Names of kind k (1-3) with their ids: prefixed ("k_" + lookup form)
  // and plain (element form).
  void Name(int kind, const char* text, std::vector<std::uint32_t> ids) {
    names.AddName(kind, LookupForm(text), ids);
    names.AddKey(ElementForm(text), ids);
  }
  void VariantName(int kind, const char* text, std::vector<std::uint32_t> ids) {
    names.AddVariantName(kind, LookupForm(text), ids);
  }
  // A processor over the names given before the first call (none: no
  // reference file); the file is written once.
  template <typename P = RulesProbeJPN>
  std::unique_ptr<P> MakeWith() {
    if (!names.Empty() && database == nullptr) {
      Testing::ReferenceDataWriter writer = names.Layout();
      UseDatabase(writer, "JPN5BI.MD");
    }
    return std::make_unique<P>(Arguments(Country::kJPN, kProcessBatch));
  }

  // A locality of level k (1-3) with its value.
  static std::uint64_t AddLocality(CandidateRecord& c, int level, const char* text) {
    const std::uint64_t l = c.AddLocalityEntry(1u << (level - 1));
    c.SetLocalityElementListText(l, 1, U8(text));
    return l;
  }
  static std::string LocalityAt(const CandidateRecord& c, int level) {
    const std::uint64_t l = c.FindLocalityEntryByLevel(1u << (level - 1), false);
    return l == AddressRecord::kNotFound ? "<none>" : LocalityList(c, l);
  }
  static std::uint64_t Set2(const CandidateRecord& c) { return c.m_aui64RuleSets[2]; }
  static std::uint64_t RuleValue(JapaneseRules::Id id) { return JapaneseRules::Value(id); }

  Testing::JapaneseReferenceWriter names;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_JPN_JAPANESERULESFIXTURE_H
