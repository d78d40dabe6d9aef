// The run's checks of the input and its final choice among the accepted
// candidates: ranking, duplicates, uncertain candidates, acceptance and the
// number of results written.

#include <algorithm>
#include <cstdio>

#include "altengine/FreeformPreparation.h"
#include "text/UniString.h"

namespace QV {

namespace {

// Looked up once by name; a level equal to neither constant gets the middle limits in
// IsAcceptable.
const std::int32_t kOptimizationWide = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
const std::int32_t kOptimizationNarrow =
    ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));

// Alternatives count from 1 and slot 1 holds the main text, so this is the verdict on the main
// text of alternative a.
const FreeformMatch& M(const FreeformElementBlock& block, std::uint64_t a) {
  return block.Match(a, 1);
}

int CompareTexts(const UniString& a, const UniString& b) {
  if (a.IsGreater(b)) return 1;
  if (a.IsLess(b)) return -1;
  return 0;
}

}  // namespace

// Fills the first set of status digits from what the input holds, with one position per element: 0
// postal code, 2 locality, 4 province, 6 street, 8 house number, 10 delivery service. For example,
// street and province without postal code, locality, number or delivery service set digits 0, 2
// and 8 to 2.
bool FreeformPreparation::MarkMissingInputs() {
  const FreeformElementSet& in = m_pCandidates->m_Input;
  ElementStatusCodes& codes = m_pCandidates->m_StatusCodes;
  const bool street = in.m_Street.Count() != 0;
  const bool province = in.m_Province.Count() != 0;
  const bool postal = in.m_PostalCode.Count() != 0;
  const bool locality = in.m_Locality.Count() != 0;
  const bool delivery = in.m_DeliveryService.Count() != 0;
  const bool number = in.m_HouseNumber.Count() != 0;
  const bool organization = in.m_Organization.Count() != 0;
  // With a delivery service neither street nor number is asked for. Without a street, an
  // organization leaves only the number to be marked.
  const auto d = [&] {
    if (delivery) return;
    if (street) {
      if (!number) codes.SetDigit1(8, 2);
      return;
    }
    if (!number) {
      if (organization) {
        codes.SetDigit1(8, 2);
      } else {
        codes.SetDigit1(6, 2);
        codes.SetDigit1(8, 2);
      }
    }
    if (!number && !organization) codes.SetDigit1(10, 2);
  };
  const auto a = [&] {
    if (!locality) codes.SetDigit1(2, 2);
    if (!province) codes.SetDigit1(4, 2);
    d();
  };
  const auto b = [&] {
    if (locality) {
      codes.SetDigit1(4, 2);
    } else {
      codes.SetDigit1(2, 2);
      if (!province) codes.SetDigit1(4, 2);
    }
    d();
  };
  // Reached without a postal code. If the locality is missing too, three digits get 7 instead of 2
  // and the other elements are not looked at; p is the province (4) when a street is given, else
  // the street (6).
  const auto c = [&](std::uint32_t p) {
    if (!locality) {
      codes.SetDigit1(0, 7);
      codes.SetDigit1(2, 7);
      codes.SetDigit1(p, 7);
      return;
    }
    codes.SetDigit1(0, 2);
    a();
  };
  if (street && province) {
    if (!postal) codes.SetDigit1(0, 2);
    a();
  } else if (street) {
    if (postal) {
      b();
    } else {
      c(4);
    }
  } else if (postal && province) {
    a();
  } else if (postal) {
    b();
  } else {
    c(6);
  }
  return in.m_FormattedAddressLines.Count() != 0 || locality || postal;
}

// Negative means that a ranks first. Valid candidates come before invalid ones, which lets
// ChooseResults cut the invalid ones off the end after a sort. The texts only settle ties; house
// number and postal code are not among them, so 0 does not mean that AreDuplicates holds.
int FreeformPreparation::CompareCandidates(const FreeformCandidate& a,
                                           const FreeformCandidate& b) const {
  if (a.m_bValid != b.m_bValid) return a.m_bValid != 0 ? -1 : 1;
  if (a.m_i32Points != b.m_i32Points) return a.m_i32Points > b.m_i32Points ? -1 : 1;
  if (a.m_i32Score != b.m_i32Score) return a.m_i32Score > b.m_i32Score ? -1 : 1;
  if (a.m_ui32Unmatched != b.m_ui32Unmatched) return a.m_ui32Unmatched < b.m_ui32Unmatched ? -1 : 1;
  const FreeformElementSet& x = a.m_Elements;
  const FreeformElementSet& y = b.m_Elements;
  for (std::uint64_t k = 1; k <= 6; ++k) {
    const int c = CompareTexts(x.m_Locality.Text(k, 1), y.m_Locality.Text(k, 1));
    if (c != 0) return c;
  }
  for (const auto member : {&FreeformElementSet::m_Street, &FreeformElementSet::m_Building,
                            &FreeformElementSet::m_SubBuilding}) {
    const int c = CompareTexts((x.*member).Text(1, 1), (y.*member).Text(1, 1));
    if (c != 0) return c;
  }
  return 0;
}

// Points and score must agree as well as the texts, so the same address at 9800 and at 10000 is no
// duplicate. m_bValid is not looked at, so a candidate already marked invalid still compares with
// its neighbour.
bool FreeformPreparation::AreDuplicates(std::uint64_t i, std::uint64_t j) const {
  FreeformCandidateList& work = *m_pCandidates;
  if (work.m_ulCount < 2 || i >= work.CandidateCount() || j >= work.CandidateCount()) {
    return false;
  }
  const FreeformCandidate& a = work.Candidate(i);
  const FreeformCandidate& b = work.Candidate(j);
  if (a.m_i32Points != b.m_i32Points || a.m_i32Score != b.m_i32Score) return false;
  const FreeformElementSet& x = a.m_Elements;
  const FreeformElementSet& y = b.m_Elements;
  for (const auto member : {&FreeformElementSet::m_SubBuilding, &FreeformElementSet::m_Building,
                            &FreeformElementSet::m_Street, &FreeformElementSet::m_HouseNumber}) {
    if (!IsSameText((x.*member).Text(1, 1), (y.*member).Text(1, 1))) return false;
  }
  for (std::uint64_t k = 1; k <= 6; ++k) {
    if (!IsSameText(x.m_Locality.Text(k, 1), y.m_Locality.Text(k, 1))) return false;
  }
  return IsSameText(x.m_PostalCode.Text(1, 1), y.m_PostalCode.Text(1, 1));
}

// Needs the sorted list, because candidate 0 is the measure: the others are judged only if it
// scores 10000 and its first postal code or locality has a score. This only clears m_bValid; the
// caller must sort again and lower the count by the number returned.
std::uint64_t FreeformPreparation::DropUncertainCandidates() {
  FreeformCandidateList& work = *m_pCandidates;
  const std::uint64_t n = work.m_ulCount;
  if (n < 2 || work.Candidate(0).m_i32Score != 10000) return 0;
  const FreeformElementSet& head = work.Candidate(0).m_Elements;
  if (M(head.m_PostalCode, 1).m_i32Score == 0 && M(head.m_Locality, 1).m_i32Score == 0) return 0;
  std::uint64_t dropped = 0;
  for (std::uint64_t i = 1; i < n; ++i) {
    FreeformCandidate& c = work.Candidate(i);
    const FreeformElementSet& e = c.m_Elements;
    if (M(e.m_Street, 1).m_i32Score == 0 && M(e.m_Building, 1).m_i32Score == 0 &&
        M(e.m_SubBuilding, 1).m_i32Score == 0 && M(e.m_Locality, 1).m_i32Score == 0) {
      c.m_bValid = 0;
      ++dropped;
    }
  }
  return dropped;
}

// Weak means that the postal code is short of 10000, the elements listed below score 0 and no
// locality stands out. One of the first three localities at 9900 is enough to make the candidate
// strong, 9899 is not.
bool FreeformPreparation::IsWeakCandidate(std::uint64_t i) const {
  const FreeformElementSet& e = m_pCandidates->Candidate(i).m_Elements;
  if (M(e.m_PostalCode, 1).m_i32Score == 10000) return false;
  for (const auto member :
       {&FreeformElementSet::m_Street, &FreeformElementSet::m_Building,
        &FreeformElementSet::m_SubBuilding, &FreeformElementSet::m_DeliveryService,
        &FreeformElementSet::m_HouseNumber, &FreeformElementSet::m_Organization}) {
    if (M(e.*member, 1).m_i32Score != 0) return false;
  }
  if (M(e.m_Locality, 1).m_bEquivalent != 0) return false;
  for (std::uint64_t k = 1; k <= 3; ++k) {
    if (M(e.m_Locality, k).m_i32Score > 9899) return false;
  }
  return true;
}

// Not a pure test: on success it may set a status digit. ChooseResults can call it twice for
// candidate 0, which writes the same value again.
bool FreeformPreparation::IsAcceptable(std::uint64_t i) {
  const FreeformCandidate& c = m_pCandidates->Candidate(i);
  const FreeformElementSet& e = c.m_Elements;
  const std::int32_t level = m_pProcess->OptimizationLevel;
  // The narrower the level, the higher both limits. A score of 7000 with -5 points passes them at
  // the middle and wide levels but fails at narrow, which wants 8000 and no negative points.
  const std::int32_t scoreThreshold =
      level == kOptimizationNarrow ? 8000 : level == kOptimizationWide ? 4000 : 6500;
  const std::int32_t pointsThreshold =
      level == kOptimizationNarrow ? 0 : level == kOptimizationWide ? -30 : -10;
  // Lets a candidate through despite few points or a missing main text. Its answer is returned at
  // once, so the checks further down and the postal code digit are skipped.
  const auto exception = [&] {
    return c.m_i32Score > 8000 && e.m_Locality.Count() > 1 && e.m_HouseNumber.Count() != 0;
  };
  if (c.m_i32Score < scoreThreshold) return false;
  if (c.m_i32Points < pointsThreshold || e.m_PostalCode.Text(1, 1).IsEmpty() ||
      e.m_Locality.Text(1, 1).IsEmpty()) {
    return exception();
  }
  if (e.m_Street.Count() == 0) {
    const bool none = e.m_Organization.Count() == 0 && e.m_Building.Count() == 0 &&
                      e.m_SubBuilding.Count() == 0;
    if (none) {
      if (e.m_DeliveryService.Count() == 0) return exception();
    } else if (e.m_Locality.Count() == 1 && e.m_DeliveryService.Count() == 0) {
      const bool evidence = M(e.m_Organization, 1).IsMatched() ||
                            M(e.m_Building, 1).IsMatched() ||
                            M(e.m_SubBuilding, 1).IsMatched() ||
                            M(e.m_HouseNumber, 1).IsMatched() ||
                            (M(e.m_PostalCode, 1).IsFirm() && M(e.m_Locality, 1).IsFirm());
      if (!evidence) return false;
    }
  }
  if (!M(e.m_PostalCode, 1).IsMatched() && !M(e.m_PostalCode, 2).IsMatched() &&
      !M(e.m_Locality, 1).IsMatched() && !M(e.m_Locality, 2).IsMatched() &&
      !M(e.m_Locality, 3).IsMatched() && !M(e.m_Locality, 4).IsMatched()) {
    return false;
  }
  if (level != kOptimizationWide && e.m_Residue.Count() != 0 && !M(e.m_Locality, 1).IsMatched() &&
      !M(e.m_Locality, 2).IsMatched() && !M(e.m_Street, 1).IsFirm()) {
    return false;
  }
  if (M(e.m_PostalCode, 1).m_bElementEmpty != 0 && M(e.m_Locality, 1).m_bElementEmpty != 0) {
    return false;
  }
  // A matched first locality is not enough by itself: a firm postal code or a match of a further
  // locality, a street, a building or an organization has to back it.
  if (!M(e.m_PostalCode, 1).IsFirm() && !M(e.m_PostalCode, 2).IsFirm() &&
      M(e.m_Locality, 1).IsMatched() &&
      !M(e.m_Locality, 2).IsMatched() && !M(e.m_Locality, 3).IsMatched() &&
      !M(e.m_Locality, 4).IsMatched() && !M(e.m_Street, 1).IsMatched() &&
      !M(e.m_Street, 2).IsMatched() && !M(e.m_Building, 1).IsMatched() &&
      !M(e.m_Organization, 1).IsMatched()) {
    return false;
  }
  const UniString& inputCode = m_pCandidates->m_Input.m_PostalCode.Text(1, 1);
  if (!inputCode.IsEmpty() &&
      inputCode.GetCharLength() < e.m_PostalCode.Text(1, 1).GetCharLength()) {
    m_pCandidates->m_StatusCodes.SetDigit2(0, 3);
  }
  return true;
}

// The score counts hundredths of a percent: 9876 becomes "98.76", 905 "9.05" and 10000 "100.00",
// while a negative score gives "0.00". Index i addresses candidate and result alike, so both must
// be in the same order.
void FreeformPreparation::WriteResultPercentage(std::uint64_t i) {
  if (i >= m_pResults->Count() || i >= m_pCandidates->CandidateCount()) return;
  const std::int32_t score = m_pCandidates->Candidate(i).m_i32Score;
  const std::uint32_t value = score < 0 ? 0u : static_cast<std::uint32_t>(score);
  char text[24];
  const int n = std::snprintf(text, sizeof text, "%u.%02u", value / 100, value % 100);
  AddressRecord& record = (*m_pResults)[i];
  UniString percentage(record.GetAllocator());
  percentage.AssignLatin1(text, static_cast<std::uint32_t>(n));
  record.resultTexts[kResultPercentage] = percentage;
}

// Returns 0 or kNoCandidates, as write() or noResults() gives it. The parameter overflow is
// assigned only where the list is cut or a duplicate turns up, so the caller must set it
// beforehand.
std::int32_t FreeformPreparation::ChooseResults(bool& overflow) {
  FreeformCandidateList& work = *m_pCandidates;
  const bool interactive = work.m_bInteractive != 0;
  std::uint64_t& n = work.m_ulCount;
  // Orders only the first n pointers, so n may be lowered only after the sort that has moved the
  // invalid candidates to the end.
  const auto sort = [&] {
    FreeformCandidate** items = work.m_Items.Items();
    std::sort(items, items + n, [&](const FreeformCandidate* a, const FreeformCandidate* b) {
      return CompareCandidates(*a, *b) < 0;
    });
  };
  const auto noResults = [&] {
    SelectOutputCandidate(0, 0);
    if (!interactive) work.m_StatusCodes.ResetDigits2();
    return FreeformPreparation::kNoCandidates;
  };
  const auto write = [&](std::uint64_t k) {
    for (std::uint64_t i = 0; i < k && i < n; ++i) {
      FreeformCandidate& c = work.Candidate(i);
      if (i == 0) {
        if (c.m_bValid == 0) return 0;
        SelectOutputCandidate(0, k);
        WriteResult(0);
        SetElementStatus(0, false);
        SetElementRelevance(0, false);
        WriteResultPercentage(0);
        SetProcessStatus(k, false);
        SetMailabilityScore(0, false);
        continue;
      }
      const FreeformCandidate& before = work.Candidate(i - 1);
      // Points rank before the score, so a later candidate may score higher. With 5 points at 8800
      // followed by 3 points at 9300, the second is written as 88.00, and the percentages never
      // rise down the list.
      if (c.m_i32Score > before.m_i32Score) c.m_i32Score = before.m_i32Score;
      if (c.m_bValid == 0) return 0;
      // The cap above can make neighbours equal: 9300 and 9000 with the same points both become
      // 8800 behind a leading 8800. A duplicate withdraws the overflow, and one below the best
      // score ends the output.
      if (AreDuplicates(i, i - 1)) {
        overflow = false;
        if (i == 1) {
          work.Candidate(0).m_bChosen = 1;
          SetProcessStatus(k, false);
        }
        if (c.m_i32Score != work.Candidate(0).m_i32Score) return 0;
      }
      SelectOutputCandidate(i, k);
      WriteResult(i);
      SetElementStatus(i, false);
      SetElementRelevance(i, false);
      WriteResultPercentage(i);
      SetMailabilityScore(i, false);
    }
    return 0;
  };
  const auto single = [&]() -> std::int32_t {
    if (IsAcceptable(0)) return write(1);
    work.Candidate(0).m_bChosen = 1;
    n = 1;
    if (interactive) return write(1);
    work.Candidate(0).m_bValid = 0;
    work.Candidate(0).m_i32Score = 0;
    return noResults();
  };

  if (n == 0) return noResults();
  if (n > 1) {
    sort();
    std::uint64_t duplicates = 0;
    // The first of a run is kept: three equal neighbours among five candidates mark two, and n
    // goes from 5 to 3.
    for (std::uint64_t i = 1; i < n; ++i) {
      if (AreDuplicates(i - 1, i)) {
        work.Candidate(i).m_bValid = 0;
        ++duplicates;
      }
    }
    if (duplicates != 0) {
      sort();
      n -= duplicates;
    }
  }
  const std::uint64_t dropped = DropUncertainCandidates();
  if (dropped != 0) {
    sort();
    n -= dropped;
  }
  if (n == 1) return single();
  const FreeformCandidate& a = work.Candidate(0);
  const FreeformCandidate& b = work.Candidate(1);
  // Among sorted valid candidates this fails only if the first two agree in points and score; a
  // lead by m_ui32Unmatched or by text order does not count as winning.
  const bool wins = a.m_i32Points > b.m_i32Points ||
                    (a.m_i32Score == 10000 && b.m_i32Score != 10000) ||
                    (a.m_i32Points == b.m_i32Points && a.m_i32Score > b.m_i32Score);
  if (IsAcceptable(0) && !IsWeakCandidate(0) && wins) return single();
  if (AreDuplicates(0, 1)) return single();
  if (interactive) {
    const std::uint64_t k = m_pResult->MaxResultCount;
    if (n > k) {
      if (k == 0) return noResults();
      if (k == 1) return single();
      // Set before writing, since write() may take it back.
      overflow = true;
      return write(k);
    }
    return write(n);
  }
  if (b.m_i32Score > a.m_i32Score) work.Candidate(0).m_bChosen = 1;
  work.Candidate(0).m_bValid = 0;
  work.Candidate(0).m_i32Score = 0;
  return noResults();
}

}  // namespace QV
