// The Japanese processor: construction, its word tables and the slot
// overrides that run the Japanese bodies from the base's call sites.

#include "processors/countries/jpn/CountryProcessorJPN.h"

namespace QV {
namespace {

UniString FromUtf8(const char* text) { return UniString::ConstructFromText(text, 4); }

}  // namespace

// Built on the default allocator on first use, and in any case while the
// library loads (below); destroyed at exit, the end marker first.
const std::array<UniString, kChomeSuffixFormCount>& ChomeSuffixForms() {
  static const std::array<UniString, kChomeSuffixFormCount> table = {
      FromUtf8(" CHOUMEI"),      FromUtf8("-CHOUMEI"),      FromUtf8(" CHOMEI"),
      FromUtf8(" CHOUME"),       FromUtf8(" CHROME"),       FromUtf8("-CHOMEI"),
      FromUtf8("-CHOUME"),       FromUtf8(" CHOME"),        FromUtf8(" CHONG"),
      FromUtf8(" ちょうめい"),   FromUtf8(" チョウメイ"),   FromUtf8("-CHOME"),
      FromUtf8("-ちょうめい"),   FromUtf8("-チョウメイ"),   FromUtf8(" ちょうめ"),
      FromUtf8(" チョウメ"),     FromUtf8(" ﾁｮｳﾒ"),         FromUtf8("-ちょうめ"),
      FromUtf8("-チョウメ"),     FromUtf8("-ﾁｮｳﾒ"),         FromUtf8("CHOME"),
      FromUtf8("ちょうめい"),    FromUtf8("チョウメイ"),    FromUtf8("ちょうめ"),
      FromUtf8("チョウメ"),      FromUtf8("ﾁｮｳﾒ"),          FromUtf8(" 丁目"),
      FromUtf8(" 町名"),         FromUtf8("-丁目"),         FromUtf8("-町名"),
      FromUtf8("丁目"),          FromUtf8("町名"),          FromUtf8("丁"),
      UniString()};
  return table;
}

const UniString& ChomeWord() {
  static const UniString word = FromUtf8("CHOME");
  return word;
}
const UniString& CyoumeWord() {
  static const UniString word = FromUtf8("CYOUME");
  return word;
}
const UniString& TyoumeWord() {
  static const UniString word = FromUtf8("TYOUME");
  return word;
}

[[maybe_unused]] static const bool s_japaneseWordsBuilt =
    (ChomeSuffixForms(), ChomeWord(), CyoumeWord(), TyoumeWord(), true);

CountryProcessorJPN::CountryProcessorJPN(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {}

// ---- Slot overrides ----------------------------------------------------------

void CountryProcessorJPN::CompleteCandidateStreets(CandidateRecord& candidate) {
  SplitBareStreets(candidate);
}

void CountryProcessorJPN::AdjustSummaryFlags(std::uint32_t& flags, MatchState& state) {
  AdjustAddressTypeFlags(state, flags);
}

// Flag 0 is the result record's call, once per record; the chosen
// candidate's call (flag 1) keeps the base's finishing.
void CountryProcessorJPN::ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                                                 std::int32_t flag) {
  if (flag == 0) {
    WriteStreetResult(result, state, 0);
  } else {
    CountryProcessor::ApplyLaneAndAlleyWords(result, state, flag);
  }
}

bool CountryProcessorJPN::ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) {
  BuildProvinceTermPatterns(term, shortForm, pad);
  return false;
}

// The name-pattern slot's outputs by position: the key list, an output left
// alone, the variant list and the key copy; the level comes as the seventh
// argument and the search-term flag as the eighth.
void CountryProcessorJPN::BuildNamePatterns(UniString& pattern, UniString& altKey, UniString& key,
                                            UniString& variantPattern, const UniString& text,
                                            std::int64_t kind, std::int64_t reservedFlag,
                                            bool referenceText) {
  SplitStreetNameAndType(pattern, altKey, key, variantPattern, text, kind, reservedFlag,
                         referenceText);
}

void CountryProcessorJPN::ComposeCountryKeys() { TokenizeSearchTerms(); }

void CountryProcessorJPN::AdjustTermKeys(const InputTerm& term) { AddStreetTermTokens(term); }

void CountryProcessorJPN::RewriteCandidate(CandidateRecord& candidate) {
  PrepareCandidateForRules(candidate);
}

void CountryProcessorJPN::AdjustResultUnit(CandidateRecord& result, MatchState& state) {
  PrepareResultRecord(result, state);
}

bool CountryProcessorJPN::KeepsLocalityWord(MatchState& state, const UniString& primaryValue,
                                            const std::vector<UniString>& values,
                                            const std::vector<UniString>& codes, std::size_t at,
                                            std::int32_t kind, std::uint64_t result) {
  return AssignAliasReferenceText(state, primaryValue, values, codes, at, kind, result);
}

void CountryProcessorJPN::WriteResultOrganization(CandidateRecord& result, MatchState& state) {
  WriteResultElement(result, state);
}

void CountryProcessorJPN::WriteResultElements(CandidateRecord& result, MatchState& state) {
  if (m_bAdjustResultCandidates != 0) {
    AdjustResultCandidate(result, state);
  } else {
    CountryProcessor::WriteResultElements(result, state);
  }
}

}  // namespace QV
