// MatchingLibProcessor: construction of the processor's base part.

#include "processors/base/MatchingLibProcessor.h"

#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Sets up the state that a processor's match steps work on and puts its per-run part back to start
// values. The constructor ties in the caller's records and settings, copies the parse candidates
// into a list of its own, takes the score limits from the strictness value and decides whether the
// input counts as a single line. The processor's own part of the reset is separate, so
// construction can join it to the workspace's lighter new-run reset, while ResetRunState joins it
// to the full one.
constexpr std::int32_t kStrictnessNarrow =
    ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));
// Both codes are looked up by name at compile time. The one above has to be a constant, because it
// is a case label in the strictness switch.
constexpr std::int32_t kSingleLineFormat =
    ValueCode(NameValue(kFormatAddressCompleteNamesList, "SINGLE_LINE"));

// The texts of every list of a line entry, joined by blanks.
template <typename Getter>
UniString JoinLists(Getter list, int lists) {
  UniString joined;
  for (int e = 0; e < lists; ++e) {
    const UniString text = list(e).JoinText();
    joined.AppendWithSeparator(text, u' ');
  }
  return joined;
}

}  // namespace

std::int32_t StrictnessOf(const ProcessSettings* process) {
  return process != nullptr ? process->OptimizationLevel : 0;
}

// Bit b sits in word b / 32 at position b % 32, so bit 70 is position 6 of word 2. The word count
// is tested before the word is read.
bool TestBit(const ZBRL::BitSet& set, std::uint64_t bit) {
  return bit / 32 < set.WordCount() && (set.Words()[bit / 32] >> (bit % 32) & 1u) != 0;
}

void SetBit(ZBRL::BitSet& set, std::uint64_t bit) {
  if (bit / 32 < set.WordCount()) set.Words()[bit / 32] |= 1u << (bit % 32);
}

void ClearBits(ZBRL::BitSet& set) {
  for (std::uint64_t w = 0; w < set.WordCount(); ++w) set.Words()[w] = 0;
}

// The input record must not be null, as it is dereferenced here; the process, result and input
// settings and the parse candidates may be. The region is declared before the matching library,
// which takes its address, so that order of the members has to stay.
MatchingLibProcessor::MatchingLibProcessor(const CountryProcessorArguments& a)
    : MatchWorkspace(a.allocator),
      m_pAllocator(a.allocator),
      m_usInputLine(a.allocator),
      m_eCountry(a.country),
      m_eProcessMode(a.modeUsed),
      m_region(ZBRL::MemoryRegion::ConstructFromParent(a.allocator, true, kRegionBytes,
                                                      "Matching lib")),
      m_matchingLibrary(&m_region, a.country, a.modeUsed),
      m_elementNormalizer(a.allocator, a.country),
      m_inputCandidate(a.allocator, *a.inputRecord),
      m_referenceCandidate(a.allocator),
      m_pParseCandidates(a.parseCandidates),
      m_pMatchedResults(a.results),
      m_pResultCopies(a.auxRecords),
      m_candidates(a.allocator, 1),
      m_results(a.allocator, 1),
      m_addedCandidates(a.allocator, 1),
      m_pProcessParameters(a.process),
      m_pResultParameters(a.result),
      m_pInputSettings(a.input),
      m_acceptedCandidates(a.allocator, 128, 128, 1),
      m_candidateMarks(a.allocator, 128, 128, 1),
      m_resultMarks(a.allocator, 128, 128, 1),
      m_pYesNoResult(a.overflow) {
  m_wordContext.Construct(a.allocator, a.country);
  if (m_matchStates.Count() == 0) {
    m_matchStates.Reserve(kMaxMatchStates);
    m_matchStates.AppendNew();
  }
  // At least two results are allowed for: a setting of 1, or no result settings, gives 2, while 10
  // stays 10.
  const std::int32_t resultCount = a.result != nullptr ? a.result->MaxResultCount : 0;
  m_i32MaxResults = resultCount > 2 ? resultCount : 2;
  // The status is only recorded and construction goes on, so the settings below are still filled
  // in without candidates.
  if (m_pParseCandidates == nullptr || m_pParseCandidates->Count() == 0) {
    m_i32Status = kProcessorNoCandidate;
  }
  const std::int32_t c = m_eCountry;
  m_bSpain = c == Country::kESP;
  m_bGermanSpeaking = c == Country::kAUT || c == Country::kCHE || c == Country::kDEU;
  const std::int32_t descriptor = a.result != nullptr ? a.result->GlobalPreferredDescriptor : 0;
  // The name-only option: every descriptor setting but DATABASE (the
  // re-checks still compare whole texts under PRESERVE_INPUT).
  const bool streetOption = descriptor != kPreferredDescriptorDatabase;
  m_bStreetMarking = streetOption && (m_bGermanSpeaking || c == Country::kNZL ||
                                      c == Country::kAUS || c == Country::kUSA ||
                                      c == Country::kCAN || c == Country::kIRL);
  // The workspace is as constructed: its match states need only what their
  // reset adds to a new state.
  MatchWorkspace::ResetNewRunState();
  ResetOwnRunState();

  m_candidates.Clear();
  if (m_pParseCandidates != nullptr) {
    m_candidates.Reserve(m_pParseCandidates->Count());
    // The hint parser writes each candidate's score into the record's code
    // text; a candidate copied from an input that holds a code of its own
    // carries that code instead, which is no score.
    const bool scored = a.inputRecord->addressCode.IsEmpty();
    // Candidate i is built from parse candidate i, so the two lists share their indexes when this
    // loop ends.
    for (std::uint64_t i = 0; i < m_pParseCandidates->Count(); ++i) {
      const AddressRecord& parsed = (*m_pParseCandidates)[i];
      CandidateRecord& candidate = m_candidates.AppendNew(parsed);
      if (scored) candidate.m_usHintScore.AssignOrClear(parsed.addressCode);
    }
  }

  const bool fast = m_eProcessMode == kProcessFastCompletion;
  m_stFastMode = fast ? 1 : 0;
  // Missing settings give strictness 0, which takes the default branch like every value other than
  // NARROW and WIDE. Fast completion adds 3 to the mode code: 0, 1 and 2 become 3, 4 and 5.
  switch (StrictnessOf(a.process)) {
    case kStrictnessNarrow:
      m_i32AcceptScore = 820000;
      m_i32ScoreMarginA = m_i32ScoreMarginB = 0;
      m_stModeCode = fast ? 3 : 0;
      break;
    case kOptimizationLevelWide:
      m_i32AcceptScore = 650000;
      m_i32ScoreMarginA = m_i32ScoreMarginB = 0;
      m_stModeCode = fast ? 5 : 2;
      break;
    default:
      m_i32AcceptScore = 720000;
      m_i32ScoreMarginA = 2000;
      m_i32ScoreMarginB = 20000;
      m_stModeCode = fast ? 4 : 1;
      break;
  }

  // Single-line input: no delivery-address line and exactly one formatted
  // line or one complete address, without a line feed after its start.
  const AddressRecord& input = *a.inputRecord;
  if (input.GetDeliveryAddressLineCount() == 0 &&
      (input.GetFormattedAddressLineCount() == 1 || input.GetAddressCompleteCount() == 1)) {
    // A complete address is preferred when both forms are present; its element lists 0 and 1 are
    // joined. Otherwise the first formatted line is used.
    const UniString line =
        input.GetAddressCompleteCount() == 1
            ? JoinLists([&input](int e) -> const ElementItemList& {
                return input.GetAddressCompleteElementList(0, e);
              }, 2)
            : input.GetFormattedAddressLineElementList(0, 0).JoinText();
    // The search starts at position 1, so a line feed in front of the text is ignored, but one
    // between two parts rules the single line out.
    if (line.FindChar(u'\n', 1) < 0) {
      // Fast completion sets the first flag whatever the input settings say. The other modes need
      // absent settings or the SINGLE_LINE format, and then set both flags.
      if (fast) {
        m_bSingleLineInput = 1;
      } else if (a.input == nullptr || a.input->FormatAddressComplete == kSingleLineFormat) {
        m_bSingleLineInput = 1;
        m_bSingleLineOnly = 1;
      }
    }
  }
}

// The body runs before the member destructors, so the candidates are released while the matching
// library and the region still exist. The three lists go in reverse order of declaration.
MatchingLibProcessor::~MatchingLibProcessor() {
  ClearWorkCandidates();
  m_addedCandidates.Destroy();
  m_results.Destroy();
  m_candidates.Destroy();
}

void MatchingLibProcessor::ResetRunState() {
  MatchWorkspace::ResetRunState();
  ResetOwnRunState();
}

// The status, the score limits, the parsed candidates and the added candidates are not touched
// here, so the constructor can call this after it has recorded a status.
void MatchingLibProcessor::ResetOwnRunState() {
  for (auto& buffer : m_aszKeyBuffers) buffer[0] = '\0';
  m_results.Clear();
  for (std::int64_t& index : m_ai64Indices) index = -1;
  m_stRunValue = 0;
  for (std::uint32_t& value : m_aui32RunValues) value = 0;
  ClearBits(m_acceptedCandidates);
  ClearBits(m_candidateMarks);
  ClearBits(m_resultMarks);
  m_bResultListFlag = 0;
  m_bStopCandidates = 0;
  m_ui32ReadCounter = 0;
}

}  // namespace QV
