// CassMatcher::MatchNumberToRanges: one number text against the number
// ranges of a street record; every fitting range entry becomes a filled
// candidate (the first the candidate just made, the others new ones).
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/HouseNumberMatch.h"
#include "usa/UsLookupContext.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Candidate flags.
constexpr int kLookupFlags[] = {4, 5, 6, 8, 9, 31, 32};
constexpr int kFlagZipNotConfirmed = 1;
constexpr int kFlagRejectedKnownStreet = 11;
constexpr int kFlagZipEqualsInput = 13;
constexpr int kFlagAlternateCity = 14;
// Raised for a kind 7 fit, for fits of kinds 3 to 11 when no number was given, for a PO box pair,
// and when no range fits.
constexpr int kFlagUnitMoved = 15;
// The fit's two match bytes (the letter-follows and zeros-adjusted bytes
// of the range match); the "S"-entry marks share them.
constexpr int kFlagSEntry1 = 17;
constexpr int kFlagSEntry2 = 18;
constexpr int kFlagMatcherMatch = 33;
// Index 6 also stands in kLookupFlags, so a candidate added for a later fit inherits this flag
// from candidate 0 and FillZipFlags sees it there too.
constexpr int kFlagLaterAlternative = 6;
constexpr int kFlagAddOnConfirmed = 16;
constexpr int kFlagHighRiseDone = 21;

// Request flags the number try reads or writes.
constexpr int kRunZipPresent = 7;
constexpr int kRunPuertoRico = 11;
constexpr int kRunUnitSplitPending = 51;
// Set once text of the number has gone into the unit number. It lives in the request, not in
// SurplusText, so it outlasts one try; while it is set, kind 5 does not add its letter again, and
// TakeBackMovedUnit clears it.
constexpr int kRunShiftUnits = 52;
constexpr int kRunUnitNumberExtended = 60;

// Unit designators that name a mail stop: a hyphenated number beside one
// carries the stop number after the hyphen.
constexpr const char* kMailStopWords[] = {"DROP",      "M\\D",     "M/D",      "M\\S",
                                          "M/S",       "MAIL DROP", "MAIL STOP", "MAILDROP",
                                          "MAILSTOP",  "MD",        "MS",        "MSC",
                                          "STOP"};

bool IsMailStopWord(const ByteString& word) {
  // Works on an upper-cased copy, so "ms" is found like "MS" and the request's own designator
  // keeps its spelling.
  ByteString upper(word);
  upper.ToUpper();
  for (const char* w : kMailStopWords) {
    if (Is(upper, w)) return true;
  }
  return false;
}

bool IsDigitChar(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool IsLetterOrBlank(std::uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
}
// An empty text counts as all digits; KindFive, the caller, has already turned away an empty unit
// number.
bool AllDigitsOrBlanks(const ByteString& t) {
  for (std::uint32_t i = 0; i < t.GetLength(); ++i) {
    const std::uint8_t c = t.GetCharAt(i);
    if (!IsDigitChar(c) && c != ' ') return false;
  }
  return true;
}

// Moves the first character of the text to its end.
void RotateLeft(ByteString& t) {
  if (t.GetLength() < 2) return;
  // The head is read before KeepRight drops it; a text of one character or none would not change
  // and is left alone above.
  const std::uint8_t head = t.GetCharAt(0);
  t.KeepRight(static_cast<std::int32_t>(t.GetLength() - 1));
  t.AppendChar(head);
}

// The texts of one number try that the surplus rules move between the
// number and the request's first unit (parsed designator and number, their
// result copies, and the second unit as their saved copy).
class SurplusText {
 public:
  // The number, the saved text and the request are held by reference: edits show at once in the
  // caller's number, and all three must outlive this object.
  SurplusText(const UsLookupContext& context, CassProcessor& p, ByteString& number,
              const ByteString& saved)
      : context_(context), p_(p), number_(number), saved_(saved),
        before_(number.GetAllocator()), after_(number.GetAllocator()) {}

  // Adjusts the texts for a fit of `kind` (which kind 5 without a unit
  // rewrites to 2). False when the points of the kind are not to be added
  // (the rule added its own); `restore` is set when the number goes back
  // to the saved one before the next result.
  bool Apply(CassCandidate& c, std::uint32_t& kind, std::uint32_t split, bool& restore);

 private:
  ByteString& D() { return p_.Parsed.UnitType1; }
  ByteString& N() { return p_.Parsed.UnitNumber1; }
  ByteString& Ds() { return p_.Standard.UnitType1; }
  ByteString& Ns() { return p_.Standard.UnitNumber1; }
  bool Flag(int k) const { return p_.RunFlags[k] != 0; }
  // Certified, or no matching scope narrower than the whole address.
  bool UnitsMovable() const {
    return p_.CertifiedMode != 0 || (p_.LocalityLevelScope == 0 && p_.StreetLevelScope == 0 &&
                                     p_.DeliveryPointLevelScope == 0);
  }
  // The number keeps the part before its first "-"; after_ holds the rest.
  void SplitNumber() {
    // "12-34" leaves "12" in the number and "34" in after_. Callers must use after_ before the
    // next split overwrites it.
    number_.SplitAt(ByteString(number_.GetAllocator(), "-"), before_, after_, -1);
    number_.Assign(before_);
  }
  // Overwrites whatever the second unit held, and must run before the first unit gets its new
  // text, or the old designator and number are lost.
  void SaveUnit() {
    p_.Parsed.UnitType2.Assign(D());
    p_.Parsed.UnitNumber2.Assign(N());
    p_.Standard.UnitType2.Assign(Ds());
    p_.Standard.UnitNumber2.Assign(Ns());
  }
  void SetHashDesignators() {
    D().AssignCString("#");
    Ds().AssignCString("#");
  }
  void MailStop();
  void KindFive(std::uint32_t& kind);

  const UsLookupContext& context_;
  CassProcessor& p_;
  ByteString& number_;
  const ByteString& saved_;
  ByteString before_, after_;
  bool hyphenInserted_ = false;
};

// With number "100-42" and unit "STOP 7", the number becomes "100", the second unit takes "STOP 7"
// and the first becomes "# 42". kRunShiftUnits is not set here, so this move alone does not make
// TakeBackMovedUnit act.
void SurplusText::MailStop() {
  SplitNumber();
  SaveUnit();
  N().Assign(after_);
  Ns().Assign(after_);
  SetHashDesignators();
}

// Takes a trailing letter or blank off the number and gives it to the unit: "123b" with unit "4"
// becomes number "123", parsed unit "4b" and standard unit "4B".
void SurplusText::KindFive(std::uint32_t& kind) {
  if (Empty(N())) {
    // With no unit to take the letter, the number stays whole and the fit is charged as kind 2,
    // which costs 4 points instead of 1.
    kind = 2;
    return;
  }
  const std::uint32_t n = number_.GetLength();
  if (n == 0) return;
  const std::uint8_t ch = number_.GetCharAt(n - 1);
  if (!IsLetterOrBlank(ch)) return;
  // The letter leaves the number even when kRunShiftUnits is already set; the return below then
  // keeps it from being added to the unit twice.
  number_.Truncate(static_cast<std::int32_t>(n - 1));
  if (Flag(kRunShiftUnits)) return;
  ByteString one(number_.GetAllocator());
  one.AppendChar(ch);
  ByteString upper(one);
  upper.ToUpper();
  // Only a unit of digits and blanks is extended in place. A unit with other characters, such as
  // "REAR", is not glued to the letter but moved to the second unit, and the letter becomes a "#"
  // unit of its own.
  if (AllDigitsOrBlanks(N())) {
    N().Append(one);
    Ns().Append(upper);
    p_.RunFlags[kRunShiftUnits] = 1;
    if (Empty(Ds())) SetHashDesignators();
  } else if (one.Equals(N()) || one.Equals(Ns())) {
    // The letter repeats the unit already given: it goes back to the
    // request's line slots instead of into the unit a second time.
    context_.ParseIntoLineSlots(p_.Parsed.Residue, one);
  } else {
    SaveUnit();
    N().Assign(one);
    Ns().Assign(one);
    SetHashDesignators();
    p_.RunFlags[kRunShiftUnits] = 1;
  }
}

bool SurplusText::Apply(CassCandidate& c, std::uint32_t& kind, std::uint32_t split,
                        bool& restore) {
  const bool hasUnit = !Empty(N());
  // Tested before the switch, so a mail stop designator overrides the usual handling of kinds 3, 4
  // and 6. It returns true, so the points of the kind are still charged.
  if ((kind == 3 || kind == 4 || kind == 6) && !Empty(D()) && IsMailStopWord(D()) &&
      UnitsMovable()) {
    MailStop();
    return true;
  }
  switch (kind) {
    case 10:
      // `split` counts the characters before the new hyphen: 2 turns "1234" into "12-34". It must
      // fall strictly inside the number. The edited number stays in place for the next fit, so
      // hyphenInserted_ stops a second kind 10 fit from adding another hyphen.
      if (!Flag(kRunUnitSplitPending) && split != 0 && split < number_.GetLength() &&
          !hyphenInserted_) {
        ByteString joined(number_);
        joined.Truncate(static_cast<std::int32_t>(split));
        joined.AppendChar('-');
        ByteString rest(number_);
        rest.KeepRight(static_cast<std::int32_t>(number_.GetLength() - split));
        joined.Append(rest);
        number_.Assign(joined);
        hyphenInserted_ = true;
      }
      break;
    case 11:
      // Swaps a letter part and a digit part: "A123" rotates to "123A", and "123A" to "A123". The
      // comparison with the saved text lets this happen only on an unedited number; otherwise a
      // second kind 11 fit would turn it back.
      if (number_.Equals(saved_) && number_.GetLength() > 1) {
        const std::uint32_t n = number_.GetLength();
        if (IsDigitChar(number_.GetCharAt(n - 1))) {
          for (std::uint32_t i = 0; i < n && !IsDigitChar(number_.GetCharAt(0)); ++i) {
            RotateLeft(number_);
          }
        } else if (IsDigitChar(number_.GetCharAt(0))) {
          for (std::uint32_t i = 0; i < n && IsDigitChar(number_.GetCharAt(0)); ++i) {
            RotateLeft(number_);
          }
        }
      }
      break;
    case 3:
    case 4:
      // The part after the hyphen goes in front of the unit number: "12-34" with unit "5" gives
      // number "12" and unit "345". TakeBackMovedUnit relies on this order when it cuts from the
      // left. If a shift was already made, the part replaces the unit instead of being prefixed
      // again, and an empty part leaves the unit alone.
      if (kind == 4 && hasUnit) {
        if (!UnitsMovable()) break;
        SplitNumber();
        if (Flag(kRunShiftUnits)) {
          if (!Empty(after_)) N().Assign(after_);
        } else {
          ByteString joined(after_);
          joined.Append(N());
          N().Assign(joined);
          p_.RunFlags[kRunShiftUnits] = 1;
        }
        break;
      }
      // Reached by kind 3, and by kind 4 without a unit. An existing unit, a hyphen in the box
      // number, a Puerto Rico request or a narrower matching scope leaves the number whole;
      // otherwise "12-34" becomes "12" with unit "# 34".
      if (hasUnit || Contains(p_.Parsed.RouteBoxNumber, "-") || Flag(kRunPuertoRico) ||
          !UnitsMovable()) {
        break;
      }
      SplitNumber();
      N().Assign(after_);
      Ns().Assign(after_);
      p_.RunFlags[kRunShiftUnits] = 1;
      // "#" is supplied only when there is text to designate and no designator was given, so a
      // given one is kept.
      if (Empty(D()) && !Empty(after_)) SetHashDesignators();
      break;
    case 5:
      KindFive(kind);
      break;
    case 6:
      // Here the part goes behind the unit number, the reverse of kind 4: "12-B" with unit "5"
      // gives unit "5B". Without a unit the kind falls through to the hyphen removal of kind 9.
      if (hasUnit) {
        SplitNumber();
        N().Append(after_);
        p_.RunFlags[kRunUnitNumberExtended] = 1;
        break;
      }
      [[fallthrough]];
    case 9: {
      ZBRL::Allocator* a = number_.GetAllocator();
      // Single hyphens are dropped, but a double one survives as a single: "12--34-5" becomes
      // "12_34-5", then "12_345", then "12-345". The underscore holds the place while RemoveChar
      // takes out the rest.
      number_.Replace(ByteString(a, "--"), ByteString(a, "_"));
      number_.RemoveChar('-');
      number_.Replace(ByteString(a, "_"), ByteString(a, "-"));
      if (Empty(D())) c.Parts.Marks[3] = 0;
      c.Parts.Marks[7] = 1;
      // The removed hyphens cannot be rebuilt from the edited text, so the caller puts the saved
      // number back before the next fit.
      restore = true;
      break;
    }
    case 7:
      c.MatchFlags[kFlagUnitMoved] = 1;
      // The point is added here, and false keeps the caller from adding PointsOfKind on top of it.
      ++c.StreetPoints;
      return false;
    case 8:
      ++c.StreetPoints;
      return false;
    default:
      break;
  }
  return true;
}

// A fitted hyphenated number whose part after the hyphen was moved into
// the unit number earlier: the moved text comes out of the unit again.
void TakeBackMovedUnit(CassProcessor& p, const CassCandidate& c, std::uint32_t kind) {
  // Reads the candidate's number, so PrimaryNumber must be set before the call. Only a kind 13 fit
  // with text before the hyphen qualifies.
  const ByteString& fitted = c.PrimaryNumber.Get();
  const std::uint32_t dash = fitted.FindChar('-');
  if (p.RunFlags[kRunShiftUnits] == 0 || kind != 13 || dash == ByteString::kNotFound ||
      dash == 0) {
    return;
  }
  // For "12-34" the hyphen is at 2 and the length is 5, so 5 - 2 - 1 = 2 characters had been
  // moved.
  const std::uint32_t moved = fitted.GetLength() - dash - 1;
  ByteString& n = p.Parsed.UnitNumber1;
  ByteString& ns = p.Standard.UnitNumber1;
  // A longer unit loses the moved characters from its front, so "345" goes back to "5". A unit no
  // longer than the moved text held nothing else, so the designators are cleared with it.
  if (n.GetLength() > moved) {
    n.KeepRight(static_cast<std::int32_t>(n.GetLength() - moved));
    if (ns.GetLength() > moved) {
      ns.KeepRight(static_cast<std::int32_t>(ns.GetLength() - moved));
    } else {
      ns.Clear();
    }
  } else {
    n.Clear();
    ns.Clear();
    p.Parsed.UnitType1.Clear();
    p.Standard.UnitType1.Clear();
  }
  p.RunFlags[kRunShiftUnits] = 0;
}


// Penalty points by the kind of fit.
std::uint32_t PointsOfKind(std::uint32_t kind) {
  switch (kind) {
    case 0: return 5;
    case 1: return 3;
    case 2: return 4;
    case 6: return 2;
    // Kinds from 13 up cost nothing; the kinds below 13 without a case of their own cost one
    // point.
    default: return kind >= 13 ? 0 : 1;
  }
}

// Two fits in a row of a PO box whose box number lies in both ranges: the
// first one is taken with its add-on and the try ends.
bool IsPoBoxPair(const CassProcessor& p, const CassCandidate& c,
                 const NumberRangeMatchList& results, std::int32_t k) {
  const std::uint8_t* f = p.RunFlags;
  // The count is tested before Entry(k + 1) is read, so the last result cannot read past the list.
  return f[kRunHasUrbanizationText] == 0 && f[kRunZipPresent] != 0 && f[kRunHasPoBox] != 0 &&
         Is(c.Parts.StreetName.Get(), "PO BOX") && k + 1 < results.m_i32Count &&
         results.Entry(k).m_ui32Code == 13 && results.Entry(k + 1).m_ui32Code == 13;
}

// Carries over what was noted on the first candidate, since an added candidate has not been
// through those steps itself.
void CopyLookupFlags(CassCandidate& target, const CassCandidate& first) {
  for (int f : kLookupFlags) target.MatchFlags[f] = first.MatchFlags[f];
  target.MatchFlags[kFlagMatcherMatch] = 1;
}

}  // namespace

// Works on the last candidate, so one must exist. The record at `index` is read and the number
// matched; each fit then passes through text adjustment, points, ZIP, range entry, unit list and
// firm list, in that order. On the last try the result tells whether a fit also satisfied the firm
// test; on earlier tries, whether the last candidate has an add-on.
bool CassMatcher::MatchNumberToRanges(CassProcessor& p, const CassWorkItem& item,
                                      std::uint32_t index, const UsAddressParts& parts,
                                      ByteString& number, bool last) {
  if (m_stCandidatesAdded == 0) return false;
  const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
  UsWordList ids(m_pAllocator);
  // A non-zero count adds one less than itself: idCount 3 with count 2 gives 4 ids, while count 0
  // adds nothing instead of wrapping below zero. The 64-bit sum also keeps the byte length from
  // overflowing.
  const std::uint64_t idCount =
      std::uint64_t{item.StreetKey.idCount} + item.StreetKey.count - (item.StreetKey.count ? 1 : 0);
  UsTableView::ReadWordRange(m_pBlockCache, data, item.StreetKey.idListOffset, idCount * 4, ids);
  if (index >= ids.Count()) return false;
  const std::uint32_t id = ids.Value(index);
  const StreetRecord record = m_usTables.ReadStreetRecord(id);
  UsByteList entries(m_pAllocator);
  UsTableView::ReadTextRange(m_pBlockCache, data, record.namesOffset, record.namesLength, entries,
                             true);
  const ByteString names(m_pAllocator, reinterpret_cast<const char*>(entries.First),
                         static_cast<std::uint32_t>(entries.ByteCount));
  // Indexed by the same zero-based entry as the range results, which lets FillZipFlags find the
  // last line of a fit.
  UsWordList lastLines(m_pAllocator);
  UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[0], record.listBytes[0],
                                    lastLines);
  const bool emptyTry = Empty(number);
  // The matcher gets "-" in place of an empty number. It is cleared again before the normal return
  // and does not reach PrimaryNumber.
  if (emptyTry) number.AssignCString("-");
  if (p.InteractiveMode != 0) {
    CassCandidate& c = LastCandidate();
    // SpreadRecordGroups reads this text back from the candidate when nothing fits.
    c.NamesText.Set(names);
    c.StreetRecordId = id;
    c.FirstNameIndex = 0;
  }
  const std::uint8_t* f = p.RunFlags;
  if (f[kRunHasPoBox] != 0 && f[kRunHasStreet] != 0 && !Empty(p.Parsed.DualBoxNumber) &&
      Is(LastCandidate().Parts.StreetName.Get(), "PO BOX")) {
    number.Assign(p.Parsed.DualBoxNumber);
  }
  // Taken after the dual box number may have replaced the number, so each later restore brings
  // back the text that was really matched.
  const ByteString saved(number);

  NumberRangeMatchList results(m_pAllocator);
  std::uint32_t status = 0;
  const std::uint8_t* tags = reinterpret_cast<const std::uint8_t*>(lastLines.First);
  const std::uint32_t tagCount = static_cast<std::uint32_t>(lastLines.Count());
  auto match = [&](std::int32_t zipId, ByteString& text) {
    MatchHouseNumberList(zipId, tags, tagCount, text, names, true, &status, &results);
  };
  const CassWorkItem* firstItem = m_workItems.Count() != 0 ? m_workItems[0] : nullptr;
  const std::int32_t zipId =
      firstItem != nullptr && firstItem->ZipSecondList.Count() != 0
          ? static_cast<std::int32_t>(firstItem->ZipSecondList.Value(0))
          : 0;
  // With a locality or street scope set, and no general delivery, no match is run; the results
  // stay empty and the no-fit branch below takes over.
  if ((p.LocalityLevelScope == 0 && p.StreetLevelScope == 0) || f[kRunHasGeneralDelivery] != 0) {
    if (last && (f[70] != 0 || Empty(p.Input.Organization))) {
      if (firstItem != nullptr && firstItem->ZipSecondList.Count() != 0) {
        // This digit text is matched in place of the number, which itself stays unchanged. Without
        // a second ZIP list on the first item no match is run at all.
        ByteString digits(m_pAllocator, "1234567890");
        match(zipId, digits);
      }
    } else if (m_bZipFound == 1 && firstItem != nullptr && firstItem->ZipKeyIndex != 0) {
      match(zipId, number);
      const bool routeOrBox = f[2] != 0 || f[3] != 0 || f[4] != 0 || f[5] != 0 || f[6] != 0;
      // The ZIP-bound match is repeated with id 0 when it found nothing, or when its first fit is
      // kind 0 and one of flags 2 to 6 is set. A candidate marked kFlagZipNotConfirmed gets no
      // second attempt. The number is reset first because the match takes it by writable
      // reference.
      if ((results.m_i32Count == 0 || (results.Entry(0).m_ui32Code == 0 && routeOrBox)) &&
          LastCandidate().MatchFlags[kFlagZipNotConfirmed] == 0) {
        number.Assign(saved);
        match(0, number);
      }
    } else {
      match(0, number);
    }
  }
  const CassCandidate& first = *p.Candidates[0];
  bool success = false;
  if (results.m_i32Count > 0) {
    UsLookupContext context;
    context.Init(m_pAllocator, &m_pEmbeddedTables);
    // One object serves all fits, so its record of an inserted hyphen holds across the loop.
    SurplusText surplus(context, p, number, saved);
    bool restore = false;
    for (std::int32_t k = 0; k < results.m_i32Count; ++k) {
      // The restore waits until here because the fit that asked for it still needs the edited
      // number for its PrimaryNumber.
      if (restore) number.Assign(saved);
      restore = false;
      const NumberRangeMatch& m = results.Entry(k);
      // The first fit fills the existing candidate, unless this is not the last try and that
      // candidate already has an add-on, which would be overwritten.
      if (k > 0 || (!last && !Empty(LastCandidate().Zip4.Get()))) {
        if (!AddCandidate()) return false;
        CassCandidate& added = LastCandidate();
        CopyLookupFlags(added, first);
        added.Parts.CopyFrom(parts);
        added.MatchFlags[kFlagRejectedKnownStreet] = parts.Marks[0];
      }
      CassCandidate& c = LastCandidate();
      std::uint32_t kind = m.m_ui32Code;
      // The pattern index counts from 1, so 0 becomes -1 here; the range checks below and in
      // FillZipFlags catch that value before it is used as an index.
      const std::int32_t entry = static_cast<std::int32_t>(m.m_ui32PatternIndex) - 1;
      bool addPoints = true;
      if (emptyTry) {
        if (kind >= 3 && kind <= 11) c.MatchFlags[kFlagUnitMoved] = 1;
        if (p.InteractiveMode != 0) {
          c.MatchKind = kind;
          c.MatchValue3 = m.m_ui32Kind;
          // Entry 0 gives the candidate a ZIP even when the fit's own entry turns out to be out of
          // range.
          FillZipFlags(p, c, lastLines, 0);
        }
      } else {
        // Must run before the points are added, since it may rewrite kind 5 to 2, and before
        // PrimaryNumber is set, since it edits the number.
        addPoints = surplus.Apply(c, kind, m.m_aui32MatchDetail[2], restore);
      }
      if (addPoints) c.StreetPoints += PointsOfKind(kind);
      if (!emptyTry) {
        ByteString fitted(number);
        fitted.ToUpper();
        c.PrimaryNumber.Set(fitted);
      }
      c.MatchKind = kind;
      c.NumberState = static_cast<std::int32_t>(kind);
      c.MatchValue3 = m.m_ui32Kind;
      c.MatchedNameIndex = static_cast<std::uint32_t>(entry);
      c.MatchValue4 = static_cast<std::uint32_t>(m.m_i32Distance);
      c.MatchFlags[kFlagSEntry1] = m.m_bLetterFollows;
      c.MatchFlags[kFlagSEntry2] = m.m_bZerosAdjusted;
      TakeBackMovedUnit(p, c, kind);
      if (IsPoBoxPair(p, c, results, k)) {
        // Both boxes fit in full, so the first is settled here and the break leaves the second
        // without a candidate.
        c.MatchFlags[kFlagUnitMoved] = 1;
        c.MatchFlags[kFlagAddOnConfirmed] = 1;
        if (c.MatchFlags[kFlagHighRiseDone] == 0 && entry >= 0 &&
            static_cast<std::uint64_t>(entry) < lastLines.Count()) {
          FillZipFlags(p, c, lastLines, entry);
          FillCandidateFromRangeEntry(p, c, record, entry,
                                      static_cast<std::uint32_t>(m.m_i32Distance));
          // The input's add-on is taken over only when the candidate has the input's ZIP; under
          // another ZIP it would name a different place.
          if (!Empty(p.Parsed.Zip4) && c.Zip.Get().Equals(p.Standard.Zip)) {
            c.Zip4.Set(p.Parsed.Zip4);
          }
        }
        break;
      }
      // The per-name firm and unit lists.
      UsWordList firms(m_pAllocator), units(m_pAllocator);
      UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[1],
                                        record.listBytes[1], firms);
      UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[2],
                                        record.listBytes[2], units);
      const std::uint32_t entryNumber = m.m_ui32PatternIndex;
      if (firms.Count() == 0 || units.Count() == 0 ||
          (entryNumber > firms.Count() && entryNumber <= units.Count())) {
        return false;
      }
      if (entryNumber == 0 || entryNumber > units.Count()) {
        StandardizeLastCandidateWords();
        continue;
      }
      // The tests above leave an entry number between 1 and the size of both lists, so the two
      // reads are in bounds.
      c.List2Value = firms.Value(static_cast<std::uint64_t>(entry));
      c.List3Value = units.Value(static_cast<std::uint64_t>(entry));
      FillZipFlags(p, c, lastLines, entry);
      FillCandidateFromRangeEntry(p, c, record, entry, static_cast<std::uint32_t>(m.m_i32Distance));
      // Zero means there is no unit list to check; the fit costs 2 more points and gets fixed
      // class values instead of a unit result.
      if (c.List3Value == 0) {
        if (Is(c.RecordType.Get(), "S")) {
          c.MatchFlags[kFlagSEntry1] = 1;
          c.MatchFlags[kFlagSEntry2] = 1;
          c.NameIndex = static_cast<std::uint32_t>(entry);
        }
        c.StreetPoints += 2;
        c.DesignatorSlot = 1;  // list flag
        c.UnitState = 9;       // range class
        c.RankClass = 2;       // range role
      } else if (CheckCandidateUnitList(p, c, c.List3Value)) {
        c.NameIndex = static_cast<std::uint32_t>(entry);
      }
      if (c.List2Value != 0) {
        MatchFirmName(p, c, c.List2Value);
        // Success is not reset between fits, so one fit is enough: an "H" record with a firm score
        // of 10000, or an entry without a firm list when the input names no organization.
        if (last && Is(c.RecordType.Get(), "H") && c.FirmScore == 10000) success = true;
      } else if (Empty(p.Input.Organization)) {
        success = true;
      }
      StandardizeLastCandidateWords();
    }
    // The caller gets its number back unedited, while the adjusted form stays in each candidate's
    // PrimaryNumber.
    if (!emptyTry) number.Assign(saved);
  } else {
    CassCandidate& c = LastCandidate();
    c.MatchFlags[kFlagUnitMoved] = 1;
    const bool groups = p.InteractiveMode != 0 ||
                        (p.CertifiedMode == 0 && (p.LocalityLevelScope != 0 || p.StreetLevelScope != 0));
    if (groups) {
      SpreadRecordGroups(p, parts, id, lastLines);
    } else if (lastLines.Count() != 0) {
      // A scratch candidate takes the ZIP of entry 0, so it can be compared with the input's
      // without filling the real candidate.
      CassCandidate probe(m_pAllocator);
      FillCandidateZipAndLocality(p, probe, lastLines, 0);
      c.MatchFlags[kFlagZipEqualsInput] = probe.Zip.Get().Equals(p.Standard.Zip) ? 1 : 0;
      if (probe.FirstCount != 0) c.MatchFlags[kFlagAlternateCity] = 1;
    }
    if (f[6] != 0 || f[2] != 0 || f[3] != 0 || f[1] != 0) {
      const bool street = !Empty(p.Parsed.Parts.StreetName.Get());
      const bool hasNumber = !Empty(p.Parsed.PrimaryNumber);
      // Digit 2 stands for a street without a number, 3 for the other cases with at least one of
      // them; with neither the status is left as it was. The box test below follows the same
      // pattern.
      if (street || hasNumber) p.ElementStatus.SetDigit1(8, street && !hasNumber ? 2 : 3);
    }
    if (f[kRunHasPoBox] != 0) {
      const bool text = !Empty(p.Parsed.RouteBoxDesignator);
      const bool box = !Empty(p.Parsed.RouteBoxNumber);
      if (text || box) p.ElementStatus.SetDigit1(10, text && !box ? 2 : 3);
    }
  }
  if (emptyTry) number.Clear();
  if (results.m_i32Count <= 0) return false;
  CassCandidate& c = LastCandidate();
  const bool result = last ? success : !Empty(c.Zip4.Get());
  if (c.MatchFlags[kFlagSEntry2] != 0 && Is(c.RecordType.Get(), "S") && c.List3Value == 1) {
    c.MatchFlags[kFlagSEntry2] = 0;
  }
  return result;
}

void CassMatcher::FillZipFlags(CassProcessor& p, CassCandidate& c, const UsWordList& lastLines,
                               std::int32_t entry) {
  // An entry outside the list leaves the candidate untouched, so callers may pass -1.
  if (entry < 0 || static_cast<std::uint64_t>(entry) >= lastLines.Count()) return;
  FillCandidateZipAndLocality(p, c, lastLines, entry);
  c.MatchFlags[kFlagZipEqualsInput] = c.Zip.Get().Equals(p.Standard.Zip) ? 1 : 0;
  // FirstCount is read only after the fill above. This flag is only raised here, not lowered,
  // whereas the ZIP flag is rewritten on each call.
  if (c.FirstCount != 0 || c.MatchFlags[kFlagLaterAlternative] != 0) {
    c.MatchFlags[kFlagAlternateCity] = 1;
  }
}

// Nothing fitted: the record's entries are spread over candidates, one per
// run of entries that share a last line, so that each last line of the
// street can still be offered.
void CassMatcher::SpreadRecordGroups(CassProcessor& p, const UsAddressParts& parts,
                                     std::uint32_t id, const UsWordList& lastLines) {
  {
    CassCandidate& c = LastCandidate();
    c.MatchKind = 0;
    c.NumberState = 0;
    c.MatchValue3 = 5;
    FillZipFlags(p, c, lastLines, 0);
  }
  // A copy is needed because `write` replaces NamesText on this same candidate while the loop is
  // still splitting the full text.
  const ByteString text(LastCandidate().NamesText.Get());
  const ByteString bar(m_pAllocator, "|");
  ByteString rest(text), entryText(m_pAllocator), after(m_pAllocator), group(m_pAllocator);
  std::uint32_t groupStart = 0;
  std::uint32_t changes = 0;
  bool stop = false;
  auto write = [&](std::uint32_t lastEntry) {
    // The first run goes to the existing candidate, as `changes` is raised only after its write;
    // later runs each need a new one, and a failed add stops the loop.
    if (changes > 0) {
      if (!AddCandidate()) {
        stop = true;
        return;
      }
      LastCandidate().Parts.CopyFrom(parts);
      StandardizeLastCandidateWords();
      LastCandidate().MatchFlags[kFlagRejectedKnownStreet] = parts.Marks[0];
    }
    CassCandidate& c = LastCandidate();
    c.MatchKind = 0;
    c.NumberState = 0;
    c.MatchValue3 = 5;
    FillZipFlags(p, c, lastLines, static_cast<std::int32_t>(lastEntry));
    c.NamesText.Set(group);
    c.StreetRecordId = id;
    c.FirstNameIndex = groupStart;
  };
  const std::uint64_t count = lastLines.Count();
  bool more = !Empty(text);
  for (std::uint32_t e = 0; more && e < count && !stop; ++e) {
    more = rest.SplitAt(bar, entryText, after, -1);
    rest.Assign(after);
    if (e > 0 && lastLines.Value(e) != lastLines.Value(e - 1)) {
      write(e - 1);
      ++changes;
      group.Clear();
      groupStart = e;
    }
    if (!Empty(group)) group.Append(bar);
    group.Append(entryText);
    // Writes the final run. If the last line never changed, nothing is written, and the candidate
    // keeps its full names text and the ZIP of entry 0 set at the top.
    if ((!more || e + 1 == count) && changes > 0 && !stop) write(e);
  }
}

// Turns finished match results into candidates without moving text between number and unit. True
// also covers no results, no firm list and a failed add; false means there is no candidate to
// fill, no unit list, or an entry past the firm list.
bool CassMatcher::AddCandidatesFromMatches(CassProcessor& p, const UsAddressParts& parts,
                                           const ByteString& number, const StreetRecord& record,
                                           const UsWordList& lastLines,
                                           const NumberRangeMatchList* results) {
  if (results == nullptr || results->m_i32Count <= 0) return true;
  if (m_stCandidatesAdded == 0) return false;
  const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
  UsWordList firms(m_pAllocator), units(m_pAllocator);
  UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[2], record.listBytes[2],
                                    units);
  if (units.Count() == 0) return false;
  UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[1], record.listBytes[1],
                                    firms);
  if (firms.Count() == 0) return true;
  const CassCandidate& first = *p.Candidates[0];
  const std::uint32_t firstKind = results->Entry(0).m_ui32Code;
  const bool allKinds = p.CertifiedMode != 0 || p.WideOptimization != 0;
  bool taken = false;
  for (std::int32_t k = 0; k < results->m_i32Count; ++k) {
    const NumberRangeMatch& m = results->Entry(k);
    // Outside certified and wide runs, only the leading fits of one kind are used: kinds 13, 13, 2
    // give at most two candidates.
    if (!allKinds && m.m_ui32Code != firstKind) break;
    const std::uint32_t entryNumber = m.m_ui32PatternIndex;
    if (entryNumber == 0 || entryNumber > units.Count()) continue;
    if (entryNumber > firms.Count()) return false;
    // Results skipped above do not use up the existing candidate; the first usable one fills it,
    // and only later ones add more.
    if (taken) {
      if (!AddCandidate()) return true;
      LastCandidate().Parts.CopyFrom(parts);
      StandardizeLastCandidateWords();
    }
    taken = true;
    CassCandidate& c = LastCandidate();
    const std::int32_t entry = static_cast<std::int32_t>(entryNumber) - 1;
    CopyLookupFlags(c, first);
    c.MatchFlags[kFlagRejectedKnownStreet] = parts.Marks[0];
    c.MatchedNameIndex = static_cast<std::uint32_t>(entry);
    c.List2Value = firms.Value(static_cast<std::uint64_t>(entry));
    c.List3Value = units.Value(static_cast<std::uint64_t>(entry));
    c.MatchKind = m.m_ui32Code;
    c.NumberState = static_cast<std::int32_t>(m.m_ui32Code);
    c.MatchValue3 = m.m_ui32Kind;
    c.PrimaryNumber.Set(number);
    if (p.RunFlags[kRunHasPoBox] == 0) c.MatchValue4 = static_cast<std::uint32_t>(m.m_i32Distance);
    FillZipFlags(p, c, lastLines, entry);
    FillCandidateFromRangeEntry(p, c, record, entry, static_cast<std::uint32_t>(m.m_i32Distance));
    c.StreetPoints += PointsOfKind(m.m_ui32Code);
    if (c.List3Value == 0) {
      if (Is(c.RecordType.Get(), "S")) {
        c.MatchFlags[kFlagSEntry1] = 1;
        c.MatchFlags[kFlagSEntry2] = 1;
      }
      c.StreetPoints += 2;
      c.DesignatorSlot = 1;
      c.UnitState = 9;
      c.RankClass = 2;
    } else if (CheckCandidateUnitList(p, c, c.List3Value)) {
      c.NameIndex = static_cast<std::uint32_t>(entry);
    }
    if (c.List2Value != 0) {
      MatchFirmName(p, c, c.List2Value);
    } else {
      // An entry without a firm list costs a point here, which MatchNumberToRanges does not
      // charge.
      ++c.StreetPoints;
    }
  }
  return true;
}

}  // namespace QV
