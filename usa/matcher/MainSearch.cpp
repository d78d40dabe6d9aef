// CassMatcher::SearchWorkItem: the main search over the reference ids of a
// street-key work item: each id evaluated once, every fitting record made a
// candidate, and the input's numbers tried against its ranges.
#include "usa/CassProcessor.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"
#include "usa/ParseString.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

constexpr std::uint64_t kMaxIdsPerItem = 126000;
constexpr int kLookupFlags[] = {4, 5, 6, 8, 9, 31, 32};
constexpr int kFlagLaterAlternative = 6;
constexpr int kFlagRejectedKnownStreet = 11;
constexpr int kFlagHighRiseDone = 21;
constexpr int kFlagMatcherMatch = 33;
constexpr int kFlagNumberEndsInLetters = 35;
constexpr int kMarkRejectedAlternative = 0;
constexpr int kMarkAcceptedAlternative = 1;
constexpr std::int32_t kLettersMarkScore = 8499;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A spelled number in front of the input street ("ONE MAIN ST") that the
// record's name does not carry becomes the primary number when the input
// has none.
void SplitLeadingNumberWord(CassProcessor& p, const CassCandidate& c) {
  const ByteString& refName = c.Parts.StreetName.Get();
  if (Is(refName, "PO BOX") || !Empty(p.Parsed.PrimaryNumber)) return;
  ByteString whole(p.Parsed.Parts.WholeStreet.Get());
  whole.ToUpper();
  const std::uint32_t blank = whole.FindChar(' ');
  if (blank == ByteString::kNotFound || blank == 0) return;
  ByteString word(whole);
  word.Truncate(blank);
  if (!IsNumberWord(word.GetBuffer()) || p.Parsed.Parts.StreetName.Get().CountWords() < 2) return;
  ByteString upperRef(refName);
  upperRef.ToUpper();
  if (StartsWith(upperRef, word)) return;
  if (ClassifyNumberWord(word.GetBuffer()) != NumberWordKind::CardinalWords) return;
  ZBRL::Allocator* a = whole.GetAllocator();
  ParseString words(a), digits(a);
  words.AssignByteString(word);
  const ParseString* d = CardinalWordsToDigits(digits, words);
  if (d == nullptr || d->GetLength() == 0) return;
  CassMatcher::SplitNumberWord(
      p, word, ByteString(a, d->GetText(), static_cast<std::uint32_t>(d->GetLength())));
}

// A number that found no range although it ends in two letters and a unit
// was given beside it: the record fitted well, so the number itself is
// marked as the mismatch (and, in certified mode, in the status digits).
void MarkNumberEndingInLetters(CassProcessor& p, CassCandidate& c) {
  const ByteString& number = p.Parsed.PrimaryNumber;
  const std::uint32_t n = number.GetLength();
  if (n <= 2 || Empty(p.Parsed.UnitNumber1) || c.Parts.Codes[0] <= kLettersMarkScore) return;
  const char* t = number.GetBuffer();
  if (IsDigit(t[n - 1]) || IsDigit(t[n - 2])) return;
  c.MatchFlags[kFlagNumberEndsInLetters] = 1;
  if (p.CertifiedMode != 0) {
    p.ElementStatus.SetDigit1(2, 8);
    p.ElementStatus.SetDigit1(0, 8);
  }
}


}  // namespace

bool CassMatcher::SearchWorkItem(CassProcessor& p, const CassWorkItem& item, bool flag) {
  const std::uint32_t start = item.StreetKey.idListOffset;
  const std::uint64_t count = item.StreetKey.idCount;
  if (start == 0 || count > kMaxIdsPerItem) return false;
  UsWordList ids(m_pAllocator);
  UsTableView::ReadWordRange(m_pBlockCache, m_usTables.Table(UsTableRoles::kDataTable), start,
                             count * 4, ids);
  if (ids.Count() == 0) return false;
  const std::uint32_t base = item.StreetKeyIds.Count() != 0 ? item.StreetKeyIds.Value(0) : 0;
  const bool boxKeyItem = (item.KindFlags & kWorkItemPoBoxKey) != 0;
  const bool streetKeyItem = (item.KindFlags & kWorkItemStreetKey) != 0;
  const bool deliveryItem = (item.KindFlags & kWorkItemGeneralDeliveryKey) != 0;
  const CassCandidate& first = *p.Candidates[0];
  bool result = false;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::uint32_t id = ids.Value(i);
    if (!m_seenRecordKeys.Insert(IdSet64::Pair(base, id))) continue;
    UsAddressParts parts(m_pAllocator);
    std::int32_t status = 0;
    const bool accepted = EvaluateReferenceRecord(p, id, &status, &parts, flag ? 1 : 0);
    ByteString ref(m_pAllocator);
    for (const LazyByteString* part :
         {&parts.PreDirectional, &parts.StreetName, &parts.StreetSuffix, &parts.PostDirectional}) {
      if (ref.GetLength() != 0 || part != &parts.PreDirectional) ref.AppendChar(' ');
      ref.Append(part->Get());
    }
    ref.ReplaceRepeatedly(ByteString(m_pAllocator, "  "), ByteString(m_pAllocator, " "));
    ref.Trim();
    bool listed = false;
    for (std::uint32_t k = 0; k < p.LookupStringCount && k < CassProcessor::kLookupStringCount;
         ++k) {
      if (ref.Equals(p.LookupStrings[k])) {
        listed = true;
        break;
      }
    }
    if (listed) {
      if (accepted) {
        parts.Marks[kMarkAcceptedAlternative] = 1;
      } else {
        parts.Codes[0] = 9900;
        parts.Marks[kMarkRejectedAlternative] = 1;
        parts.Marks[4] = 0;
        parts.Marks[6] = 0;
      }
      parts.Marks[5] = 0;
    } else if (!accepted) {
      continue;
    }
    if (!AddCandidate()) return false;
    CassCandidate& c = LastCandidate();
    for (int f : kLookupFlags) c.MatchFlags[f] = first.MatchFlags[f];
    c.MatchFlags[kFlagMatcherMatch] = 1;
    c.Parts.CopyFrom(parts);
    c.Parts.JoinStreet();
    StandardizeLastCandidateWords();
    if (parts.Marks[kMarkRejectedAlternative] != 0) c.MatchFlags[kFlagRejectedKnownStreet] = 1;
    if (item.CityAlternative > 1) c.MatchFlags[kFlagLaterAlternative] = 1;

    SplitLeadingNumberWord(p, c);

    // The number tries, until one fits.
    bool found = false;
    const std::uint32_t index = static_cast<std::uint32_t>(i);
    auto attempt = [&](const ByteString& text) {
      ByteString copy(text);
      found = MatchNumberToRanges(p, item, index, parts, copy, false);
      return found;
    };
    const std::uint8_t* f = p.RunFlags;
    // The PO box number of the request, where the line parser puts the
    // number of a "PO BOX 123" line and the checks read it.
    ByteString& box = p.Parsed.DualBoxNumber;
    ByteString& number = p.Parsed.PrimaryNumber;
    // A box number tried as the PO box of the address is not tried again
    // as the number of a PO BOX record: the answer would be the same.
    const bool boxTried = !Empty(box) && f[kRunHasPoBox] != 0 && boxKeyItem;
    if (boxTried && attempt(box)) {
      Candidate(0).MatchKind = 2;
      Candidate(0).NumberState = 2;
    }
    if (!found && !boxTried && !Empty(box) && Is(parts.StreetName.Get(), "PO BOX") && boxKeyItem) {
      attempt(box);
    }
    if (!found && Empty(box) && !Empty(number) && Empty(p.Parsed.Parts.StreetName.Get()) &&
        Is(parts.StreetName.Get(), "PO BOX") && boxKeyItem && attempt(number)) {
      box.Assign(number);
      p.Standard.DualBoxNumber.Assign(number);
      number.Clear();
      p.Standard.PrimaryNumber.Clear();
    }
    if (!found && streetKeyItem && !Empty(number)) {
      found = TryNumberWithUnits(p, item, index, parts, status);
    }
    if (!found && (deliveryItem || (Empty(number) && (Empty(box) || f[kRunHasMilitaryBox] != 0)))) {
      attempt(number);
    }
    if (found) {
      // The high-rise refinement follows a fitting number in the certified
      // and wide modes.
      if (p.CertifiedMode != 0 || p.WideOptimization != 0) RunHighRisePass(p, base);
      result = true;
      continue;
    }
    MarkNumberEndingInLetters(p, LastCandidate());
    if (LastCandidate().MatchFlags[kFlagHighRiseDone] != 0) result = true;
  }
  return result;
}

}  // namespace QV
