// CassMatcher::TryNumberWithUnits: the number tries of a street-key item
// when the input has a primary number: a unit still pending beside the
// number is tried apart and joined to it ("12" and "4" as "12-4"), the
// number is tried as written, with its blanks removed, with a trailing
// letter split off as a unit ("12B" as "12" unit "# B"), and with the
// post-directional in front of it.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Request flags of these steps.
constexpr int kRunRouteForm = 3;
constexpr int kRunNumberCleanup = 11;
constexpr int kRunPostDirectionJoin = 42;
constexpr int kRunKeepPendingUnit = 48;
constexpr int kRunUnitSplitPending = 51;

// Candidate flag.
constexpr int kFlagUnitMoved = 15;

// Evaluator statuses.
constexpr std::int32_t kStatusMatched = 1;
constexpr std::int32_t kStatusPostDirection = 9;

constexpr std::uint32_t kKindInRange = 13;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void ClearUnit(CassProcessor& p) {
  p.Parsed.UnitNumber1.Clear();
  p.Standard.UnitNumber1.Clear();
  p.Parsed.UnitType1.Clear();
  p.Standard.UnitType1.Clear();
}

// The pending unit joined to the number: "12" and "4" give "12-4" ("124"
// in Flushing, where the reference numbers carry no hyphen).
void JoinUnitToNumber(CassProcessor& p) {
  p.RunFlags[kRunUnitSplitPending] = 0;
  if (!Is(p.Standard.City, "FLUSHING")) {
    p.Parsed.PrimaryNumber.AppendChar('-');
    p.Standard.PrimaryNumber.AppendChar('-');
  }
  p.Parsed.PrimaryNumber.Append(p.Parsed.UnitNumber1);
  p.Standard.PrimaryNumber.Append(p.Standard.UnitNumber1);
  ClearUnit(p);
}

}  // namespace

bool CassMatcher::TryNumberWithUnits(CassProcessor& p, const CassWorkItem& item,
                                     std::uint32_t index, const UsAddressParts& parts,
                                     std::int32_t status) {
  std::uint8_t* f = p.RunFlags;
  ByteString& number = p.Parsed.PrimaryNumber;
  auto tryText = [&](const ByteString& text, bool last) {
    ByteString copy(text);
    return MatchNumberToRanges(p, item, index, parts, copy, last);
  };
  auto tryNumber = [&] { return tryText(number, false); };

  // 1. A unit split off the number earlier and still pending.
  if (f[kRunUnitSplitPending] != 0 && f[kRunKeepPendingUnit] == 0) {
    if (tryNumber() && m_stCandidatesAdded != 0) {
      for (std::uint64_t k = 0; k < m_stCandidatesAdded; ++k) {
        const CassCandidate& c = *m_candidates[k];
        if (c.MatchKind == kKindInRange && c.UnitState == 0) return true;
      }
      for (std::uint64_t k = 0; k < m_stCandidatesAdded; ++k) {
        ClearLazy(m_candidates[k]->NamesText);
        ClearLazy(m_candidates[k]->Zip4);
      }
      JoinUnitToNumber(p);
      LastCandidate().StreetPoints = 0;
    } else {
      LastCandidate().MatchFlags[kFlagUnitMoved] = 0;
      const ByteString savedNumber(number), savedNumberCopy(p.Standard.PrimaryNumber);
      const ByteString savedUnit(p.Parsed.UnitNumber1), savedUnitCopy(p.Standard.UnitNumber1);
      JoinUnitToNumber(p);
      if (tryNumber()) return true;
      number.Assign(savedNumber);
      p.Standard.PrimaryNumber.Assign(savedNumberCopy);
      p.Parsed.UnitNumber1.Assign(savedUnit);
      p.Standard.UnitNumber1.Assign(savedUnitCopy);
      p.Parsed.UnitType1.AssignCString("#");
      p.Standard.UnitType1.AssignCString("#");
      f[kRunUnitSplitPending] = 1;
    }
  }

  // 2 to 4: which tries come before the plain one.
  bool tryPendingKept = false;
  if (status == kStatusMatched && f[kRunUnitSplitPending] == 0) {
    // straight to the plain try
  } else if (status == kStatusMatched &&
             (f[kRunPostDirectionJoin] != 0 || f[kRunKeepPendingUnit] != 0)) {
    tryPendingKept = true;
  } else if (status == kStatusMatched && f[kRunNumberCleanup] != 0) {
    // straight to the plain try
  } else {
    if (status == kStatusMatched && tryNumber()) return true;
    tryPendingKept = f[kRunUnitSplitPending] != 0;
  }
  if (tryPendingKept && f[kRunKeepPendingUnit] != 0 && tryNumber()) return true;

  // 5. The number as it stands; a lone plain candidate also against the
  // record's whole ranges.
  if (tryNumber()) return true;
  bool found = false;
  if (m_stCandidatesAdded == 1) {
    CassCandidate& only = *m_candidates[0];
    if (only.RankPreferred == 0 && only.MatchKind <= 1 && !Is(only.BaseAlternateCode.Get(), "A")) {
      only.StreetPoints = 0;
      found = tryText(number, true);
      if (found) return true;
    }
  }

  // 6. The number without its blanks.
  if (f[kRunNumberCleanup] != 0 && number.FindChar(' ') != ByteString::kNotFound) {
    ByteString packed(number);
    packed.Replace(ByteString(m_pAllocator, " "), ByteString(m_pAllocator, ""));
    return tryText(packed, false);
  }

  // 7. A trailing letter read as the unit.
  const std::uint32_t n = number.GetLength();
  const bool unitGiven = !Empty(p.Parsed.UnitType1) || !Empty(p.Parsed.UnitNumber1);
  const bool scopesOpen =
      p.LocalityLevelScope == 0 && p.StreetLevelScope == 0 && p.DeliveryPointLevelScope == 0;
  if ((p.CertifiedMode != 0 || scopesOpen) && f[kRunHasStreet] != 0 && f[kRunHasPoBox] == 0 &&
      f[kRunRouteForm] == 0 && status == kStatusMatched && n > 2 && !unitGiven &&
      IsAsciiLetter(number.GetBuffer()[n - 1]) && !IsAsciiLetter(number.GetBuffer()[n - 2])) {
    const ByteString savedNumber(number), savedNumberCopy(p.Standard.PrimaryNumber);
    const ByteString letter(m_pAllocator, number.GetBuffer() + n - 1, 1);
    p.Parsed.UnitType1.AssignCString("#");
    p.Standard.UnitType1.AssignCString("#");
    number.Truncate(static_cast<std::int32_t>(n - 1));
    if (p.Standard.PrimaryNumber.GetLength() != 0) {
      p.Standard.PrimaryNumber.Truncate(
          static_cast<std::int32_t>(p.Standard.PrimaryNumber.GetLength() - 1));
    }
    p.Parsed.UnitNumber1.Assign(letter);
    p.Standard.UnitNumber1.Assign(letter);
    found = tryNumber();
    bool undo = !found;
    if (m_stCandidatesAdded != 0 && Empty(LastCandidate().Parts.StreetSuffix.Get())) {
      LastCandidate().MatchKind = 0;
      LastCandidate().NumberState = 0;
      undo = true;
    }
    if (undo) {
      number.Assign(savedNumber);
      p.Standard.PrimaryNumber.Assign(savedNumberCopy);
      ClearUnit(p);
    }
    if (found) return true;
  } else if (n <= 2 || unitGiven) {
    return false;
  }

  // 8. The post-directional in front of the number ("N 12" read as "N12").
  const ByteString& post = p.Parsed.Parts.PostDirectional.Get();
  if (status == kStatusPostDirection && f[kRunNumberCleanup] != 0 &&
      f[kRunPostDirectionJoin] != 0 && !Empty(post)) {
    LastCandidate().Parts.Codes[0] = 10000;
    ByteString text(post);
    text.Append(number);
    return tryText(text, false);
  }
  return false;
}

}  // namespace QV
