// RomanisedReferenceLookup.

#include "cjk/checks/RomanisedReferenceLookup.h"

#include <algorithm>

#include "cjk/checks/CandidateScorer.h"
#include "cjk/checks/TaggedRecord.h"
#include "cjk/framework/TokenClass.h"
#include "refdata/KeyIndex.h"

namespace QV {
namespace {

// Checks area and street tokens against reference records in three stages: build keys from a
// token, load the ids under a key into an IdSet, then score the records behind those ids. Each
// lookup pushes its own IdSet, and a LookupResult refers to a set by its index, so results stay
// usable only while the pushed sets do. The street lookup and the relations read sets that earlier
// lookups filled and therefore come after them. The token lists are shared work space that each
// lookup empties, and one scoring count runs across all scans until the caller resets it.
constexpr std::int32_t kJapan = 110;
// Scores are compared with > against this value, so 1,000,000 is perfect and 999,999 is not.
constexpr std::int32_t kPerfect = 999999;

bool IsAreaClass(std::int32_t tokenClass) {
  // Relies on the area classes having consecutive values from LO to DDLO, as does the subtraction
  // in KindOfClass.
  return tokenClass >= TOKEN_CLASS_LO && tokenClass <= TOKEN_CLASS_DDLO;
}

bool SameText(const UniString& a, const UniString& b) {
  // The lengths are compared first because std::equal takes its length from a alone and would read
  // past the end of a shorter b.
  return a.GetUnitLength() == b.GetUnitLength() &&
         std::equal(a.GetUnits(), a.GetUnits() + a.GetUnitLength(), b.GetUnits());
}

}  // namespace

// Both results are of area classes of different levels: their kinds.
static bool DifferentAreaKinds(std::int32_t classA, std::int32_t classB, int& ka, int& kb) {
  // Both kinds are written even when the answer is false. A kind of 0 marks a class that is no
  // area class and has no kind list to compare.
  ka = RomanisedReferenceLookup::KindOfClass(classA);
  kb = RomanisedReferenceLookup::KindOfClass(classB);
  return ka != 0 && kb != 0 && ka != kb;
}

// The tables pointer is dereferenced here and must not be null. The members are built in the order
// of their declaration: m_reader takes the address of m_baseIdSet and m_splitter that of
// m_tokenizer, so both have to stay declared after what they point to.
RomanisedReferenceLookup::RomanisedReferenceLookup(ZBRL::Allocator* allocator,
                                                   const LookupTextTables* tables,
                                                   std::int32_t country)
    : m_pAllocator(allocator),
      m_i32Country(country),
      m_pTables(tables),
      m_baseIdSet(allocator, tables->database, country),
      m_pushed(allocator, 1),
      m_reader(allocator, &m_baseIdSet, tables),
      m_tokenizer(allocator, country, 4, 1),
      m_splitter(allocator, &m_tokenizer, country),
      m_areaWork(allocator),
      m_areaTokens(allocator),
      m_thirdList(allocator),
      m_streetTokens(allocator) {}

// ---- Class mappings ----

int RomanisedReferenceLookup::KindOfClass(std::int32_t tokenClass) {
  // LO gives 1 and the classes after it count up from there; 0 means no area class, which callers
  // replace by a default list or treat as a failure.
  return IsAreaClass(tokenClass) ? tokenClass - TOKEN_CLASS_LO + 1 : 0;
}

// Kind 2 gives "2_". Any kind outside 1 to 3 gives an empty prefix, so the variant keys of other
// classes are the bare token text, just as MatchText::GetLookupKey leaves their own key without a
// prefix.
UniString RomanisedReferenceLookup::LevelPrefix(ZBRL::Allocator* allocator, int kind) {
  UniString prefix(allocator);
  if (kind >= 1 && kind <= 3) {
    prefix.AppendCodePoint(static_cast<std::uint32_t>('0' + kind));
    prefix.AppendCodePoint('_');
  }
  return prefix;
}

// Street ids lie in the compound list, not in a kind list. A class that is neither street nor area
// reads kind list 1.
IdSetEntry& RomanisedReferenceLookup::ListForClass(IdSet& set, std::int32_t tokenClass) {
  if (tokenClass == TOKEN_CLASS_STREET) return set.Compound();
  const int kind = KindOfClass(tokenClass);
  return set.Kind(kind == 0 ? 1 : kind);
}

// The Result lists are separate from the kind lists: RestrictByArea and RestrictByFoundIds write
// them and leave the loaded ids untouched.
IdSetEntry& RomanisedReferenceLookup::RestrictedListForClass(IdSet& set, std::int32_t tokenClass) {
  const int kind = KindOfClass(tokenClass);
  return set.Result(kind == 0 ? 1 : kind);
}

// Id 4711 gives "§4711_"; the caller appends the street's normalised text to it.
UniString RomanisedReferenceLookup::ParentKey(ZBRL::Allocator* allocator, std::uint32_t id) {
  UniString key(allocator);
  key.AppendCodePoint(0xA7);  // §
  key.Append(UniString::ConstructFromNumber(allocator, id));
  key.AppendCodePoint('_');
  return key;
}

bool RomanisedReferenceLookup::FoundAfterStart(const UniString& text, const UniString& pattern) {
  // "MACHI" is found in "KAMIMACHI" at position 4 and counts; in the text "MACHI" it stands at 0
  // and does not.
  return text.Find(pattern, 1) > 0;
}

// ---- Sets ----

IdSet& RomanisedReferenceLookup::PushIdSet() {
  // The new set becomes the top one, at index Count() - 1. The reference holds until the pushed
  // sets are released, also when more sets are pushed.
  return m_pushed.AppendNew(m_pTables->database, m_i32Country);
}

IdSet& RomanisedReferenceLookup::TopIdSet() {
  return m_pushed.Count() == 0 ? m_baseIdSet : m_pushed[m_pushed.Count() - 1];
}

IdSet& RomanisedReferenceLookup::IdSetAt(std::uint64_t index) {
  // A default LookupResult has index 0, which is the base set while nothing is pushed and the
  // first pushed set afterwards. Once the pushed sets are released, an old index gives the base
  // set or a newer set, so results from before must not be used again.
  return index < m_pushed.Count() ? m_pushed[index] : m_baseIdSet;
}

void RomanisedReferenceLookup::ClearTokenLists() {
  // m_thirdList is not emptied here; Reset does that.
  m_areaWork.Clear();
  m_areaTokens.Clear();
  m_streetTokens.Clear();
}

// Leaves the scoring count alone: ResetScoringBudget is a separate call.
void RomanisedReferenceLookup::Reset() {
  for (int kind = 1; kind <= 3; ++kind) {
    m_baseIdSet.Result(kind).Clear();
    m_baseIdSet.Kind(kind).Clear();
  }
  ReleasePushedIdSets();
  m_reader.ResetCommon13();
  m_reader.ResetCommon23();
  m_reader.ResetKind3Reload();
  ClearTokenLists();
  m_thirdList.Clear();
}

void RomanisedReferenceLookup::TokeniseAreaForms(const MatchText& text) {
  // The word kind selects the tokeniser's source and has to be set before the split. The wrapped
  // compare forms must exist by now, which PrepareForms sees to. m_thirdList fills two of the list
  // arguments, and its content is not read back in this class.
  m_tokenizer.SetSourceIndex(static_cast<std::uint64_t>(text.GetWordKind()));
  m_splitter.TokenizeStreetKey(text.GetWrappedCompareForms(), m_areaWork, m_thirdList,
                               m_areaTokens, m_thirdList);
}

void RomanisedReferenceLookup::TokeniseStreetForms(const MatchText& text) {
  m_tokenizer.SetSourceIndex(static_cast<std::uint64_t>(text.GetWordKind()));
  m_splitter.TokenizeStreetKey(text.GetWrappedCompareForms(), m_areaWork, m_thirdList,
                               m_streetTokens, m_thirdList);
}

bool RomanisedReferenceLookup::TakeScoring() {
  // With a limit of 10,000, the call that finds 9,999 scorings is still granted and the next one
  // is refused. The count of stops is not set back with the budget.
  if (m_u64Scorings >= kMaxScorings) {
    ++m_u64BudgetStops;
    return false;
  }
  ++m_u64Scorings;
  return true;
}

void RomanisedReferenceLookup::PrepareForms(MatchText& text, bool street) {
  // The order matters: the wrapped lists are copies of the generated ones, and the tokeniser reads
  // the wrapped ones. Emptying the token lists first keeps the forms of an earlier token from
  // being tried as keys for this one.
  ClearTokenLists();
  text.GenerateVariants();
  text.WrapLists();
  if (street) {
    TokeniseStreetForms(text);
  } else {
    TokeniseAreaForms(text);
  }
}

// ---- Lookups ----

void RomanisedReferenceLookup::LookupExact(const UniString& text, LookupResult& result) {
  ClearTokenLists();
  // Works on a copy because the dashes are removed in place: "123-4567" is looked up as "1234567".
  UniString code(m_pAllocator, text);
  code.RemoveCodePoint('-');
  result.Clear();
  // The set stays pushed when the load fails, but idSetIndex is written only on success. After a
  // failure it still holds its former value, which Clear does not touch.
  IdSet& set = PushIdSet();
  if (set.LoadFromText(code)) {
    result.found = result.exact = result.matched = result.perfect = true;
    result.score = 1000000;
    result.idSetIndex = m_pushed.Count() - 1;
  }
}

bool RomanisedReferenceLookup::LoadAreaKey(const UniString& key, int kind) {
  UniString copy(m_pAllocator, key);
  // Loads into the top set, so the caller must have pushed its own set before.
  return TopIdSet().LoadKind(copy, kind);
}

bool RomanisedReferenceLookup::LookupArea(const UniString& text, std::int32_t tokenClass,
                                          LookupResult& result) {
  MatchText m(m_pAllocator, kJapan, text, tokenClass);
  PrepareForms(m, false);
  result.Clear();
  PushIdSet();
  const int level = m.GetLevel();
  // The token's own key comes first, and only this one counts as exact. The variant keys below are
  // tried in list order and the first that loads ends the lookup.
  if (LoadAreaKey(m.GetLookupKey(), level)) {
    result.found = result.exact = true;
    result.idSetIndex = m_pushed.Count() - 1;
    return true;
  }
  const int kind = KindOfClass(tokenClass);
  const UniString prefix = LevelPrefix(m_pAllocator, kind);
  for (std::uint64_t i = 0; i < m_areaTokens.Count(); ++i) {
    // Empties the list before each try so that it starts without ids from an earlier key.
    TopIdSet().ClearKindEntry(kind == 0 ? 3 : kind);
    UniString key(m_pAllocator, prefix);
    key.Append(m_areaTokens[i]->m_usText);
    if (LoadAreaKey(key, level)) {
      result.found = true;
      result.idSetIndex = m_pushed.Count() - 1;
      return true;
    }
  }
  return false;
}

void RomanisedReferenceLookup::LookupAndScoreArea(const UniString& text, std::int32_t tokenClass,
                                                  std::int32_t minimum, LookupResult& result,
                                                  const UniString& filter) {
  MatchText m(m_pAllocator, kJapan, text, tokenClass);
  PrepareForms(m, false);
  result.Clear();
  PushIdSet();
  // Recorded before any key is tried, so the result names this set even when nothing loads;
  // LookupArea records it only on success.
  result.idSetIndex = m_pushed.Count() - 1;
  const int level = m.GetLevel();
  // A hit under the token's own key settles the lookup: its records are scored and no variant is
  // tried, whatever the scores are.
  if (LoadAreaKey(m.GetLookupKey(), level)) {
    result.found = result.exact = true;
    // The key was loaded by level, while ListForClass picks the list by class. The two mappings
    // have to agree, or the scan reads a list that the load did not fill.
    ScoreAreaRecords(ListForClass(IdSetAt(result.idSetIndex), tokenClass).ids, text, tokenClass,
                     minimum, result, filter);
    return;
  }
  const int kind = KindOfClass(tokenClass);
  const UniString prefix = LevelPrefix(m_pAllocator, kind);
  for (std::uint64_t i = 0; i < m_areaTokens.Count(); ++i) {
    TopIdSet().ClearKindEntry(kind == 0 ? 3 : kind);
    result.found = false;
    UniString key(m_pAllocator, prefix);
    key.Append(m_areaTokens[i]->m_usText);
    if (!LoadAreaKey(key, level)) continue;
    // Clear would lose the score of an earlier variant. It is kept in case the next scan scores
    // nothing: after 870,000, a variant whose records all have empty fields leaves 870,000, while
    // one scored record replaces it.
    const std::int32_t score = result.score;
    result.Clear();
    result.score = score;
    // The score is tested as well because a minimum of 0 lets a record with score 0 match; such a
    // variant does not end the search.
    if (ScoreAreaRecords(ListForClass(IdSetAt(result.idSetIndex), tokenClass).ids, text,
                         tokenClass, minimum, result, filter) &&
        result.score > 0) {
      return;
    }
  }
}

// One scan over reference records: the record and scorer it reuses and
// the last value scored.
struct RomanisedReferenceLookup::RecordScan {
  RecordScan(ZBRL::Allocator* allocator, const UniString& token, std::int32_t c, bool street)
      : record(allocator),
        scorer(allocator, kJapan),
        previous(allocator),
        value(allocator),
        text(token),
        tokenClass(c),
        streets(street),
        useCompareForms(!HoldsKanjiOrKana(token)) {}
  TaggedRecord record;
  CandidateScorer scorer;
  UniString previous;
  UniString value;
  // Borrowed: the token text has to outlive the scan.
  const UniString& text;
  std::int32_t tokenClass;
  bool streets;
  // True when the token holds neither kanji nor kana; the scorer is then told to use the compare
  // forms.
  bool useCompareForms;
};

// Scores and the two negative markers share the return value, so callers test for the markers
// before they compare with the minimum.
std::int32_t RomanisedReferenceLookup::ScoreRecord(RecordScan& scan, std::uint32_t id) {
  if (scan.streets) {
    scan.record.ParseStreetRecord(m_reader.ReadText(m_pTables->searchSlots, id));
  } else {
    scan.record.ParseAreaRecord(m_reader.ReadText(m_pTables->kindSlots, id));
  }
  // Starts from an empty value so that no text of the record before can remain in it.
  scan.value = UniString(m_pAllocator);
  if (!scan.record.GetFieldForClass(scan.value, scan.tokenClass) || scan.value.IsEmpty()) {
    return kSkipped;
  }
  // Runs of equal values in id order are scored once.
  if (SameText(scan.value, scan.previous)) return kSkipped;
  // Taken after the skip tests, so empty and repeated fields cost no budget. Fields A, A, B, A
  // take three scorings: only the direct predecessor is compared.
  if (!TakeScoring()) return kBudgetSpent;
  MatchText a(m_pAllocator, kJapan, scan.text, scan.tokenClass);
  MatchText b(m_pAllocator, kJapan, scan.value, scan.tokenClass);
  const std::int32_t score = scan.scorer.Score(a, b, scan.useCompareForms);
  scan.previous = UniString(m_pAllocator, scan.value);
  return score;
}

bool RomanisedReferenceLookup::ScoreAreaRecords(const RangeBuffer<StoredId>& ids,
                                                const UniString& text, std::int32_t tokenClass,
                                                std::int32_t minimum, LookupResult& result,
                                                const UniString& filter) {
  // The score is not reset here and is written only once a record has been scored, so an empty id
  // list leaves the caller's value in place.
  result.ClearMatchFlags();
  RecordScan scan(m_pAllocator, text, tokenClass, false);
  std::int32_t best = 0;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::int32_t score = ScoreRecord(scan, IdValue(ids[i]));
    if (score == kSkipped) continue;
    if (score == kBudgetSpent) break;
    if (score >= minimum) {
      result.matched = filter.IsEmpty() || FoundAfterStart(scan.value, filter);
    }
    // Scores below the minimum count towards the best score too, so a caller can see how near a
    // failed match came.
    best = std::max(best, score);
    result.score = best;
    // A perfect score ends the scan with true, without regard to the filter.
    if (best > kPerfect) {
      result.perfect = true;
      return true;
    }
  }
  return result.matched;
}

bool RomanisedReferenceLookup::ScoreRestrictedAreaRecords(const UniString& text,
                                                          std::int32_t tokenClass,
                                                          std::int32_t minimum,
                                                          LookupResult& result,
                                                          const UniString& filter) {
  // Scans what RestrictByArea left for its first result or RestrictByFoundIds for its second, so
  // one of them has to run before. With an empty list nothing is scored and the answer is false.
  return ScoreAreaRecords(RestrictedListForClass(IdSetAt(result.idSetIndex), tokenClass).ids,
                          text, tokenClass, minimum, result, filter);
}

void RomanisedReferenceLookup::LookupAndScoreStreet(const UniString& text, std::int32_t tokenClass,
                                                    std::int32_t minimum, LookupResult& result) {
  // result is input as well as output: its idSetIndex must name the set of an earlier area lookup
  // whose kind list 3 holds the parents. The index is not changed here and still names that set
  // afterwards.
  MatchText m(m_pAllocator, kJapan, text, tokenClass);
  PrepareForms(m, true);
  // The parents' set stays where it is when another is pushed: the list
  // holds pointers.
  const RangeBuffer<StoredId>& parents = IdSetAt(result.idSetIndex).Kind(3).ids;
  IdSet& streets = PushIdSet();
  for (std::uint64_t i = 0; i < parents.Count(); ++i) {
    // Tested before the key is built, so a spent budget also saves the remaining key loads.
    if (m_u64Scorings >= kMaxScorings) {
      ++m_u64BudgetStops;
      break;
    }
    // The longest id, 4294967295, gives 1 + 10 + 1 + 21 = 33 characters.
    UniString key = ParentKey(m_pAllocator, IdValue(parents[i]));
    key.Append(m.GetNormalized());
    // "§" + id + "_" + 21 characters can pass the key index's bound.
    if (key.GetCharLength() > kMaxKeyBytes) key.Truncate(static_cast<std::int32_t>(kMaxKeyBytes));
    if (!streets.LoadCompound(key, false)) continue;
    ScoreStreetRecords(text, tokenClass, minimum, result);
    if (result.perfect && result.score >= 1000000) break;
  }
}

void RomanisedReferenceLookup::ScoreStreetRecords(const UniString& text, std::int32_t tokenClass,
                                                  std::int32_t minimum, LookupResult& result) {
  // Reads the top set, so no other set may be pushed between loading the street key and this scan.
  const RangeBuffer<StoredId>& ids = ListForClass(TopIdSet(), tokenClass).ids;
  result.ClearMatchFlags();
  result.score = 0;
  RecordScan scan(m_pAllocator, text, tokenClass, true);
  std::int32_t best = 0;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::int32_t score = ScoreRecord(scan, IdValue(ids[i]));
    if (score == kSkipped) continue;
    if (score == kBudgetSpent) break;
    // Unlike the area scan, a score below the minimum leaves no trace in the result, found is set
    // here by a score, and a perfect score does not end the loop.
    if (score >= minimum) {
      result.found = true;
      best = std::max(best, score);
      result.score = best;
      if (score > kPerfect) result.perfect = true;
    }
  }
}

// ---- Relations ----

bool RomanisedReferenceLookup::SharesFoundId(const LookupResult& a, const LookupResult& b) {
  // Compares the kind list of a with the own ids of b, so the order of the arguments matters. Only
  // a has to be of an area class.
  const int kind = KindOfClass(a.tokenClass);
  if (kind == 0) return false;
  IdSet& setA = IdSetAt(a.idSetIndex);
  IdSetEntry common(m_pAllocator);
  setA.IntersectIdsWithEntry(common, IdSetAt(b.idSetIndex).OwnIds(), setA.Kind(kind));
  return common.ids.Count() != 0;
}

bool RomanisedReferenceLookup::KindListsIntersect(const LookupResult& a, const LookupResult& b) {
  int ka = 0, kb = 0;
  if (!DifferentAreaKinds(a.tokenClass, b.tokenClass, ka, kb)) return false;
  IdSet& setA = IdSetAt(a.idSetIndex);
  // The intersection goes into a local entry, so this test changes neither set.
  IdSetEntry common(m_pAllocator);
  setA.IntersectEntries(common, setA.Kind(ka), IdSetAt(b.idSetIndex).Kind(kb));
  return common.ids.Count() != 0;
}

bool RomanisedReferenceLookup::RestrictByArea(const LookupResult& a, const LookupResult& b) {
  int ka = 0, kb = 0;
  // Returns before the Clear below, so with equal kinds or a class that is no area class an
  // earlier restricted list stays as it was.
  if (!DifferentAreaKinds(a.tokenClass, b.tokenClass, ka, kb)) return false;
  IdSet& setA = IdSetAt(a.idSetIndex);
  IdSet& setB = IdSetAt(b.idSetIndex);
  IdSetEntry& restricted = setA.Result(ka);
  restricted.Clear();
  // Keeps those ids of a that also occur in b's entry. The outcome is stored in a's set, where
  // ScoreRestrictedAreaRecords finds it for a.
  setA.IntersectIdsWithEntry(restricted, setA.Kind(ka).ids, setB.Kind(kb));
  return restricted.ids.Count() != 0;
}

bool RomanisedReferenceLookup::RestrictByFoundIds(const LookupResult& a, const LookupResult& b) {
  int kind = KindOfClass(b.tokenClass);
  // A class that is no area class, such as a street, is treated as kind 3, the level that the
  // street lookup takes its parents from.
  if (kind == 0) kind = 3;
  IdSet& setA = IdSetAt(a.idSetIndex);
  IdSet& setB = IdSetAt(b.idSetIndex);
  IdSetEntry& restricted = setB.Result(kind);
  // Emptied first, so that ids of an earlier restriction do not count in the answer below.
  restricted.Clear();
  // Here the own ids of a narrow the kind list of b, and the outcome is stored in b's set: the
  // reverse of RestrictByArea, which writes to a's.
  setB.IntersectIdsWithEntry(restricted, setA.OwnIds(), setB.Kind(kind));
  return restricted.ids.Count() != 0;
}

}  // namespace QV
