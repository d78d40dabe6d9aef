// The ordered rules that confirm a single best candidate element by
// element: each rule reads the scores, kinds and quality codes of the
// state's matches, may set status digits (7 confirmed, 6 with
// reservations, 5 and 2 weaker findings) and either answers or hands on to
// a later rule. A rule never goes back, so the walk ends.
//
// Notation: P the postal match; St, DS, B, SB, O, L, Pv row 0's street,
// delivery service, building, sub-building, organization, locality and
// province; DSt, DL, DPv the street, locality and province of row 1; L3,
// L3Pv the locality and province of row 2; R the number of rows. A missing
// row reads as empty matches, and digits written into it are dropped.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kPerfect = 1000000;

// Binds the names of the notation straight to the state's matches, so a digit or score written
// through them changes the state itself. The references hold only while the state and its rows
// stay in place.
struct Matches {
  explicit Matches(MatchState& s, ZBRL::Allocator* allocator)
      : none(allocator),
        P(s.m_emPostalCode),
        St(At(s, 0, kTermStreet)),
        DS(At(s, 0, kTermDeliveryService)),
        B(At(s, 0, kTermBuilding)),
        SB(At(s, 0, kTermSubBuilding)),
        O(At(s, 0, kTermOrganization)),
        L(At(s, 0, kTermLocality)),
        Pv(At(s, 0, kTermProvince)),
        DSt(At(s, 1, kTermStreet)),
        DL(At(s, 1, kTermLocality)),
        DPv(At(s, 1, kTermProvince)),
        L3(At(s, 2, kTermLocality)),
        L3Pv(At(s, 2, kTermProvince)),
        R(s.m_rows.Count()) {}

  ElementMatch& At(MatchState& s, std::uint64_t row, std::int64_t kind) {
    ElementMatch* m = s.MatchAt(row, kind);
    return m != nullptr ? *m : none;
  }

  // Declared ahead of the references because members are initialised in declaration order and At
  // may bind several of them to this one match.
  ElementMatch none;
  ElementMatch &P, &St, &DS, &B, &SB, &O, &L, &Pv, &DSt, &DL, &DPv, &L3, &L3Pv;
  std::uint64_t R;
};

void Confirm(ElementMatch& m) { m.m_i32ResolutionCode = 7; }
// Only 0 counts as open: a digit written earlier, such as a 6, is kept, whereas Confirm overwrites
// it.
void ConfirmIfOpen(ElementMatch& m) {
  if (m.m_i32ResolutionCode == 0) m.m_i32ResolutionCode = 7;
}
bool SameText(const ElementMatch& a, const ElementMatch& b) { return SameUnits(a.m_usText, b.m_usText); }
bool Code78(const ElementMatch& m) { return m.m_i32Quality == 7 || m.m_i32Quality == 8; }

}  // namespace

// No rule set of the street and its number is given for any country: the
// street is never confirmed by it.
bool CountryProcessor::CheckStreetNumber(MatchState& /*state*/, ElementMatch& /*street*/) {
  return false;
}

// Walks the rules from 1 as a state machine: a case names the next rule and continues the outer
// loop, or it returns. True does not imply that digits were written, since several rules accept a
// state and leave its digits as they were.
bool CountryProcessor::ConfirmQualityCodes(MatchState& state, CandidateReference& context,
                                           CandidateAttributes& extra, std::int32_t firstPass) {
  Matches m(state, m_pAllocator);
  ElementMatch &P = m.P, &St = m.St, &DS = m.DS, &B = m.B, &SB = m.SB, &O = m.O, &L = m.L,
               &Pv = m.Pv, &DSt = m.DSt, &DL = m.DL, &DPv = m.DPv, &L3 = m.L3, &L3Pv = m.L3Pv;
  const std::uint64_t R = m.R;
  const std::int32_t country = m_eCountry;
  const bool hkg = country == Country::kHKG;
  const bool jpn = country == Country::kJPN;
  const bool esp = country == Country::kESP;
  const bool option4 = (m_ui16OutcomeOptions & 0x4) != 0;
  const bool option1 = (m_ui16OutcomeOptions & 0x1) != 0;
  const bool runBit0 = (m_ui16RunOptions & 0x1) != 0;
  const auto flags = static_cast<std::uint32_t>(state.m_i32OutcomeFlags);
  // Taken from the processor's current element match, not from the state passed in, so rules 11
  // and 19 depend on more than the arguments.
  const bool referenceIndex = m_currentElementMatch.m_i32Index != -1;
  const bool secondTextEmpty = context.m_ausTexts[1].IsEmpty();
  auto terms = [this](int row) { return m_inputTermRows[row].Count() != 0; };
  auto confirmCandidate = [&] { return ConfirmCandidate(state, 0); };
  bool bonus = false;

  // The two tests of the dependent localities (rule 6 and its Japanese form).
  auto japaneseTest = [&] {
    if (!jpn || R < 3) return false;
    // ConfirmCandidate stands last, so it runs only once the field tests hold. DL must be of kind
    // 6 but gets no digit.
    if (DL.m_i32Kind == 6 && L3.m_i32Kind < 4 && L3.m_pInputTerm == nullptr && runBit0 &&
        P.m_i32Quality < 10 && DSt.m_i32Kind < 4 && confirmCandidate()) {
      Confirm(P);
      Confirm(L3);
      return true;
    }
    return false;
  };
  auto allRows = [&] {
    bool other = false;
    for (std::uint64_t r = 0; r < R; ++r) {
      for (std::int64_t k = kTermStreet; k <= kTermProvince; ++k) {
        ElementMatch& x = state.m_rows[r].m_aMatches[k];
        const bool area = k == kTermLocality || k == kTermProvince;
        // Locality and province need quality 7 exactly; the other elements pass with 7 or 8.
        if (area ? x.m_i32Quality == 7 : Code78(x)) {
          Confirm(x);
          if (!(r == 0 && k == kTermLocality)) other = true;
        }
      }
    }
    // Overwrites whatever the loop gave row 0's locality: 7 if any other element was confirmed,
    // otherwise 5. A state whose only match of quality 7 is L thus ends with 5.
    L.m_i32ResolutionCode = other ? 7 : 5;
    return true;
  };
  auto buildingTest = [&] {
    if (!St.m_usText.IsEmpty() && B.m_bStrong != 0 && B.m_i32Kind == 2) {
      Confirm(B);
      Confirm(St);
      return true;
    }
    return false;
  };
  auto finalTest = [&] {
    if (L.IsWeak() && P.m_i32Quality <= 10) {
      P.m_i32ResolutionCode = L.m_i32ResolutionCode = 6;
      return true;
    }
    return false;
  };
  auto testA = [&] {
    // Accepts without writing a digit: a postal code at 680000 and a locality at 940000, both of
    // quality 7, pass while the organization is weak. Everything else falls to finalTest, so
    // testB, testA and finalTest form one chain.
    if (P.m_i32Quality == 7 && L.m_i32Quality == 7 && P.m_i32Score < 690000 && L.m_i32Score < 950000 &&
        O.IsWeak()) {
      return true;
    }
    return finalTest();
  };
  auto testB = [&] {
    if (O.m_i32Quality == 7 && L.IsWeak()) {
      P.m_i32ResolutionCode = O.m_i32ResolutionCode = 6;
      return true;
    }
    return testA();
  };

  int rule = 1;
  for (;;) {
    switch (rule) {
      case 1:
        if (P.m_i32Kind == 3 && O.m_i32Quality == 7 && O.m_i64InputTermRow != 4 &&
            m_inputCandidate.GetOrganizationCount() != 0) {
          Confirm(P);
          Confirm(O);
          return true;
        }
        rule = P.m_i32Quality == 7 ? 2 : 3;
        continue;
      case 2: {
        // Set before the tests, so each continue below leads to rule 3. Several later cases preset
        // their next rule in the same way.
        rule = 3;
        if (P.m_i32Score >= 800000) continue;
        const bool rowsFit = R < 2 || DSt.m_i32Score < 930000;
        // Example with one row: postal 740000, a street of quality 7 at 970000 and an organization
        // of quality 8 give P and St 7 and O 2. With organization quality 0 the same street fails
        // the 900000 limit further down, and rule 3 follows.
        if (P.m_i32Score < 750000 && St.m_i32Quality == 7 && St.m_i32Score < 980000) {
          if (O.m_i32Quality == 8 && rowsFit) {
            Confirm(P);
            Confirm(St);
            O.m_i32ResolutionCode = 2;
            return true;
          }
          if (esp && St.m_i32Score <= 930000 && B.IsWeak()) {
            Confirm(P);
            Confirm(St);
            return true;
          }
        }
        if (O.m_i32Quality <= 9 && St.m_i32Quality == 7 && St.m_i32Score < 900000 && rowsFit) {
          Confirm(P);
          Confirm(St);
          if (O.m_i32Quality == 7) Confirm(O);
          return true;
        }
        continue;
      }
      case 3:
        if (P.m_i32Kind == 3 && Pv.m_i32Kind == 3 && Pv.m_i32Quality == 7) {
          Confirm(P);
          Confirm(Pv);
          return true;
        }
        rule = 4;
        continue;
      case 4:
        // The street bonus applies once: its flag is cleared.
        if (St.m_abTrail[2] != 0 && firstPass != 0 && St.m_i32Score < 950000) {
          St.m_abTrail[2] = 0;
          // St refers to the row, so the raised score stays in the state: 930000 becomes 980000
          // and no longer passes the 960000 limit of rule 12. The state's total is not changed
          // here.
          St.m_i32Score += 50000;
          bonus = true;
        }
        // Rule 5 passes on every postal kind other than 0, so a postal match of kind 3 comes to
        // rule 6 on either path.
        rule = P.m_i32Kind == 3 && !bonus ? 6 : 5;
        continue;
      case 5: {
        rule = 6;
        // Beyond this line the postal kind is 0 and ConfirmCandidate has answered false.
        if (P.m_i32Kind != 0 || confirmCandidate()) continue;
        const bool dependent = R >= 2 && (L.m_i32Kind != 0 || DL.m_i32Kind != 0 ||
                                          (R > 2 && L3.m_i32Kind != 0) || Pv.m_i32Kind != 0);
        const bool single = R < 2 && (L.m_i32Kind != 0 || Pv.m_i32Kind != 0);
        if (dependent) {
          if (DL.m_i32Quality == 7 && DL.m_i32Score < 950000) {
            // A province scoring 860000 or more must have the same text as row 0's; below that the
            // text does not matter. Two rows with DPv at 870000 and a different text therefore get
            // no answer here, even with DL at 940000.
            const bool provinceFits = DPv.m_i32Score < 860000 || SameText(DPv, Pv);
            if (R == 2 && provinceFits) return true;
            if (R > 2 && L3.m_i32Score < 950000 && provinceFits &&
                (L3Pv.m_i32Score < 860000 || SameText(L3Pv, Pv))) {
              return true;
            }
          }
          if (!hkg) {
            if (!option4 && L.m_i32Score < 800000) return true;
            continue;
          }
          // One test of rule 6 needs DL of kind 3 and the other is Japanese, so any other kind can
          // go straight to rule 8 for Hong Kong.
          rule = DL.m_i32Kind == 3 ? 6 : 8;
          continue;
        }
        if (single) {
          if (hkg) {
            rule = 8;
          } else if (!option4) {
            if (L.m_i32Score < 800000) return true;
          } else {
            if (japaneseTest()) return true;
            rule = 8;
          }
          continue;
        }
        // No postal, locality or province match has a kind, so the area rules have nothing to
        // weigh and the state is accepted without digits.
        return true;
      }
      case 6:
        // ConfirmCandidate must answer false here, while the Japanese test that follows needs it
        // to answer true. In Japan a third row with a locality of kind 6 also bars this test.
        if (R >= 2 && DL.m_i32Kind == 3 && runBit0 && P.m_i32Quality <= 9 && !confirmCandidate() &&
            (!jpn || R < 3 || L3.m_i32Kind != 6)) {
          Confirm(P);
          Confirm(DL);
          return true;
        }
        if (japaneseTest()) return true;
        // The switch has no case 7; a walk sent there would land in the default case.
        rule = 8;
        continue;
      case 8:
        // Ends the walk with false for whatever the earlier rules did not answer. The only other
        // false answer comes from the score comparison in the default case.
        if (m_i32ExactEnoughOption == 1) return false;
        rule = 9;
        continue;
      case 9:
        // Even when it answers false, this call may have set P and O to 6. Later rules still see
        // the same kinds, qualities and scores, and may overwrite those digits.
        if (ConfirmOrganizationMatch(state)) return true;
        if (CheckStreetNumber(state, St)) {
          if (St.m_i32ResolutionCode == 7) {
            if (L.m_i32Quality == 7) ConfirmIfOpen(L);
            if (Pv.m_i32Quality == 7) ConfirmIfOpen(Pv);
            if (R > 1 && Code78(DL)) ConfirmIfOpen(DL);
            if (P.m_i32Quality == 7) ConfirmIfOpen(P);
          }
          return true;
        }
        rule = 10;
        continue;
      case 10: {
        rule = 13;
        // Rules 11 and 12 are reached only through this case, so they see only postal codes of
        // quality 7.
        if (P.m_i32Quality != 7) continue;
        if (St.m_i32Kind == 3 && St.m_i32Quality == 7) {
          if (DS.m_i32Quality == 13 || B.m_i32Quality == 13) continue;
          // An organization of quality 13 falls through and is stopped by the next test. The tests
          // after that one therefore never see a street of kind 3 and quality 7.
          if (O.m_i32Quality != 13) {
            ConfirmIfOpen(St);
            Confirm(P);
            return true;
          }
        }
        if (DS.m_i32Quality > 6 || B.m_i32Quality > 6 || O.m_i32Quality > 6) continue;
        if (extra.m_abTrailFlags[4] != 0 && P.m_i32Score <= 350000) {
          ConfirmIfOpen(St);
          Confirm(P);
          return true;
        }
        if (P.m_i32Score < 880000 && L.m_i32Kind == 3 && (R < 2 || DL.m_i32Quality < 11)) {
          Confirm(L);
          Confirm(P);
          return true;
        }
        if (P.m_i32Score < 700000 && L.m_i32Quality == 7 && L.m_i32Score < 800000 &&
            (R < 2 || DL.IsWeak())) {
          Confirm(L);
          Confirm(P);
          return true;
        }
        // Reached when the postal score or DL barred the full confirmations above: a postal code
        // at 900000, a locality of kind 3 and a province of quality 7 give P and L 6 and Pv 7.
        if (L.m_i32Kind == 3 && Pv.m_i32Quality == 7) {
          L.m_i32ResolutionCode = 6;
          Pv.m_i32ResolutionCode = 7;
          P.m_i32ResolutionCode = 6;
          return true;
        }
        rule = 11;
        continue;
      }
      case 11:
        rule = 12;
        if (!(P.m_i32Kind == 3 && L.m_i32Quality == 7 && L.m_i32Score < 990000)) continue;
        if (R > 1 && DL.m_i32Quality > 9) continue;
        if (R <= 2 || L3.m_i32Quality < 10) {
          if (country == Country::kRUS) {
            // A Russian locality at 960000 gives P and L 6, while one at exactly 950000 still
            // gives both 7.
            if (L.m_i32Score > 950000) {
              P.m_i32ResolutionCode = L.m_i32ResolutionCode = 6;
            } else {
              Confirm(P);
              Confirm(L);
            }
            return true;
          }
          if (country == Country::kGBR) {
            rule = 13;
            continue;
          }
          // Needs a current index and a street text of at most nine characters, an empty one
          // included. Otherwise rule 12 follows, which only Spain can answer.
          if (referenceIndex && St.m_usText.GetCharLength() <= 9) {
            Confirm(P);
            Confirm(L);
            return true;
          }
          continue;
        }
        if (!esp) rule = 13;
        continue;
      case 12:
        if (esp) {
          if (P.m_i32Score < 550000 && St.m_i32Quality == 7 && St.m_i32Score < 960000) {
            Confirm(P);
            Confirm(St);
            return true;
          }
          // Rule 13 answers for Japan alone, so Spain passes over it.
          rule = 14;
        } else {
          rule = 13;
        }
        continue;
      case 13:
        // DL needs a quality from 1 to 7, whereas 0 is accepted for L3 and the postal code. A
        // total of 900000 already fails.
        if (jpn && R >= 3 && P.m_i32Quality <= 7 && St.m_i32Quality == 13 && L.m_i32Quality == 13 &&
            DL.m_i32Quality >= 1 && DL.m_i32Quality <= 7 && L3.m_i32Quality <= 7 &&
            state.m_i32Score <= 899999) {
          Confirm(P);
          Confirm(L);
          return true;
        }
        rule = 14;
        continue;
      case 14:
        if (country != Country::kCAN && country != Country::kGBR && secondTextEmpty && R > 1 &&
            Pv.m_i32Quality == 7 && Code78(L) && DL.m_i32Score < 950000 && Code78(DL)) {
          Confirm(L);
          Confirm(DL);
          Confirm(Pv);
          return true;
        }
        rule = 15;
        continue;
      case 15:
        if (CompleteResultUnits(state, context, extra)) return true;
        rule = 16;
        continue;
      case 16: {
        rule = 17;
        // Flag 0x20 parts this rule from the next: rule 16 needs it clear, rule 17 needs it set
        // together with 0x40, so at most one of the two can answer for a state.
        if (option4 || !terms(kTermLocality) || (flags & 0x40) == 0 || (flags & 0x20) != 0 ||
            !terms(kTermStreet)) {
          continue;
        }
        const bool openStreet = L.m_i32Kind == 3 && St.m_i32Quality <= 10;
        if ((flags & 0x4) == 0) {
          if ((L.m_i32Quality == 10 || L.m_i32Quality == 11) && terms(8) && secondTextEmpty) {
            // A locality search term not made yet has no match value.
            const std::int64_t t = FindSearchTerm(kTermLocality, 0);
            // The sign is tested first, because a negative index cast to unsigned would point far
            // past the terms.
            if (t < 0 || m_searchTerms[static_cast<std::uint64_t>(t)].m_i32Score == 0) {
              Confirm(L);
              return true;
            }
            if (openStreet) {
              if (B.m_i32Quality <= 10) return allRows();
              continue;
            }
          }
        } else {
          // Locality 790000 and street 780000 give 6 for both. If either reaches 800000, or the
          // building score is perfect, the pair of DL and St is tried next.
          if (L.m_i32Score < 800000 && St.m_i32Score < 800000 && B.m_i32Score != kPerfect) {
            L.m_i32ResolutionCode = St.m_i32ResolutionCode = 6;
            return true;
          }
          if (R >= 2 && DL.m_i32Quality == 7 && St.m_i32Quality == 7 && DL.m_i32Score < 800000) {
            Confirm(DL);
            Confirm(St);
            return true;
          }
          if (L.m_i32Kind == 3 && B.m_i32Quality <= 10) return allRows();
          rule = 18;
          continue;
        }
        if (openStreet) {
          if (B.m_i32Quality <= 10) return allRows();
          continue;
        }
        rule = 18;
        continue;
      }
      case 17:
        // With a postal score of 480000 and both flags set, a locality at 850000 is accepted
        // without digits. One at 860000 needs localities of kind 3 in rows 1 and 2, and then those
        // and the postal code get 7.
        if ((flags & 0x60) == 0x60 && L.m_i32Quality != 8 &&
            (P.m_i32Quality == 8 || P.m_i32Score <= 500000)) {
          if (L.m_i32Score < 860000) return true;
          if (R > 2 && DL.m_i32Kind == 3 && L3.m_i32Kind == 3) {
            Confirm(P);
            Confirm(DL);
            Confirm(L3);
            return true;
          }
        }
        rule = 18;
        continue;
      case 18:
        if (CheckSubBuildingText(state, SB)) return true;
        rule = 19;
        continue;
      case 19: {
        rule = 20;
        // The tests below are for outcomes the options forbid; an allowed one goes on to rule 20.
        if (IsOutcomeAllowed()) continue;
        if (jpn) {
          if (R < 3) continue;
          // Holds when at least two of the three localities are weak.
          if (!((L.IsWeak() && L3.IsWeak()) || (L.IsWeak() && DL.IsWeak()) ||
                (DL.IsWeak() && L3.IsWeak()))) {
            continue;
          }
        }
        if (!(St.IsWeak() && B.IsWeak())) continue;
        bool answered = false;
        if (!DS.IsWeak()) {
          answered = testA();
        } else if (!O.IsWeak()) {
          answered = P.m_i32Quality == 7 ? testB() : finalTest();
        } else {
          // Street, building, delivery service and organization are all weak here. Hong Kong, or
          // option 0x4 with a weak postal code and rule state bit 0 clear, is accepted without
          // digits, unless option 0x1 is set and DL is not weak.
          const bool early = hkg || (option4 && P.IsWeak() && (state.m_i32RuleState & 0x1) == 0);
          if (early && !(option1 && R >= 2 && !DL.IsWeak())) return true;
          // Test C.
          if (referenceIndex) {
            if (!option4 && buildingTest()) return true;
            // With a current index, a postal quality other than 7 gets no answer from finalTest;
            // without an index it is still tried.
            answered = P.m_i32Quality == 7 && testB();
          } else if (P.m_i32Quality == 7) {
            // A postal code with several alternatives is confirmed only in
            // part.
            if (P.m_i32Score < 900000 && m_ui64AlternativePostalItems > 1 &&
                (R < 3 || L.m_i32Quality < 10 || DL.m_i32Quality < 10 || L3.m_i32Quality < 10)) {
              P.m_i32ResolutionCode = 5;
              return true;
            }
            if (!option4 && !St.m_usText.IsEmpty() && buildingTest()) return true;
            answered = testB();
          } else {
            if (!option4 && buildingTest()) return true;
            answered = finalTest();
          }
        }
        if (answered) return true;
        continue;
      }
      case 20:
        if (R > 1 && state.m_bTail2 == 0 && St.m_i32Quality == 7 && DSt.m_i32Quality == 7 && Code78(L) &&
            Code78(DL)) {
          Confirm(St);
          Confirm(DSt);
          Confirm(L);
          Confirm(DL);
          return true;
        }
        rule = 21;
        continue;
      case 21: {
        rule = 22;
        if (state.m_aResults[2].m_i32Score != kPerfect || L.m_i32Score > 900000) continue;
        // Score 0 is left out, so a postal match without a score goes on to the pair test below,
        // where its kind decides.
        if (P.m_i32Score >= 1 && P.m_i32Score <= 499999) {
          DS.m_i32ResolutionCode = P.m_i32ResolutionCode = 6;
          return true;
        }
        // No quality test of the result lists reads status flags, so only
        // the score pair decides here.
        if (L.m_i32Score <= 800000 && P.m_i32Score <= 690000) {
          if (P.m_i32Kind == 0) {
            if (L.m_i32Kind != 0) DS.m_i32ResolutionCode = L.m_i32ResolutionCode = 6;
            return true;
          }
          // Postal 600000 with a kind other than 0 and locality 780000 give DS 6. P and L then get
          // 7 if the locality has a kind; if not, P alone gets 6.
          DS.m_i32ResolutionCode = 6;
          if (L.m_i32Kind != 0) {
            Confirm(P);
            Confirm(L);
          } else {
            P.m_i32ResolutionCode = 6;
          }
          return true;
        }
        continue;
      }
      default:
        if (country != Country::kCAN && country != Country::kGBR && St.m_i32Kind == 3 &&
            St.m_i32Quality == 7 && B.m_i32Quality != 13 && DS.m_i32Kind == 0 && DS.m_i32Quality == 0) {
          return true;
        }
        // Only the total decides here: a state below the accept score answers true, one at or
        // above it false.
        return state.m_i32Score < m_i32AcceptScore;
    }
  }
}

// Runs apart from the numbered walk and needs street terms, option 0x4 and all of the flags 0x40,
// 0x20 and 0x4. Two vetoes come first, then the locality above quality 10, then a chain that asks
// for a strong postal code or street. True is returned only after digits were written; false
// leaves them as found.
bool CountryProcessor::ConfirmStatusDigits(MatchState& state) {
  if (m_inputTermRows[kTermStreet].Count() == 0 || (m_ui16OutcomeOptions & 0x4) == 0 ||
      (state.m_i32OutcomeFlags & 0x64) != 0x64) {
    return false;
  }
  Matches m(state, m_pAllocator);
  ElementMatch &P = m.P, &St = m.St, &DS = m.DS, &B = m.B, &O = m.O, &L = m.L, &Pv = m.Pv,
               &DL = m.DL, &L3 = m.L3;
  const std::uint64_t R = m.R;
  const std::int32_t country = m_eCountry;
  // 2. A postal code with one leading character more than its input.
  if (P.m_usText.GetUnitLength() != 0 && P.m_usText.GetUnits()[0] == u'0' && P.m_pInputTerm != nullptr &&
      P.m_i32Score > 899999) {
    const UniString& input = P.m_pInputTerm->m_usEntryText;
    std::int32_t cut = P.m_usText.FindChar(u'_', 0);
    // Text from an underscore on is ignored: "01234_A" gives n 5, one more than the k of 4 for the
    // input "1234". The characters after the zero agree, so the answer is false.
    const std::uint32_t n = cut < 0 ? P.m_usText.GetUnitLength() : static_cast<std::uint32_t>(cut);
    const std::uint32_t k = input.GetUnitLength();
    if (n == k + 1) {
      bool ends = true;
      for (std::uint32_t i = 0; i < k && ends; ++i) ends = P.m_usText.GetUnits()[1 + i] == input.GetUnits()[i];
      if (ends) return false;
    }
  }
  // 3. The reference code.
  const std::int32_t b = L.m_i32Quality;
  if (Pv.m_i32Quality != 7 && (m_bHouseNumberSwitch != 0 || country == Country::kTUR)) {
    if ((St.m_i32Score > 979999 && L.m_i32Score > 979999) || (St.m_i32Score > 964999 && L.m_i32Quality > 9)) {
      // The veto holds unless a dependent locality has quality 7. With a street at 970000 and a
      // locality of quality 10, a single row answers false at once.
      if (R == 1 || (DL.m_i32Quality != 7 && (R == 2 || L3.m_i32Quality != 7))) return false;
    }
    if (country == Country::kTUR && b != 7 && R > 2 && L3.m_i32Quality == 13 && St.m_i32Score > 979999 &&
        P.m_i32Score > 899999) {
      return false;
    }
  }
  // 4-6.
  const bool exactEnough =
      b > 10 && (R < 2 || DL.m_i32Quality == 7 ||
                 ((DL.m_i32Quality == 0 || DL.m_i32Quality == 8) && R > 2 && Code78(L3)));
  // P gets 7 whatever its own quality, while the street gets it only if its digit is open and it
  // has a text.
  if (exactEnough) {
    Confirm(P);
    if (b <= 10) Confirm(L);
    if (R > 1 && (DL.m_i32Quality < 11 || (R > 2 && L3.m_i32Quality <= 10))) Confirm(DL);
    if (St.m_i32ResolutionCode == 0 && !St.m_usText.IsEmpty()) Confirm(St);
    return true;
  }
  const bool strong = P.m_i32Quality > 9 ||
                      ((m_inputTermRows[kTermLocality].Count() == 0 || St.m_i32Quality >= 10) &&
                       St.m_i32Score > 819999) ||
                      (country == Country::kMEX && (R <= 1 || DL.m_i32Score > 799999) &&
                       St.m_mfMatch.m_i32Value == 15);
  // A postal quality of 10 or more is enough by itself. Otherwise a street above 819999 needs
  // quality 10 or no locality terms, or the Mexican condition must hold.
  if (!strong) return false;
  auto postalRule = [&] {
    if (b != 7 || P.m_i32Quality != 7 ||
        !((R > 1 && DL.m_i32Quality == 7) || (R > 2 && L3.m_i32Quality == 7))) {
      return false;
    }
    Confirm(L);
    Confirm(DL);
    Confirm(P);
    return true;
  };
  // Above 700000 only postalRule may answer, so the steps below deal with postal scores up to
  // 700000.
  if (P.m_i32Score > 700000) return postalRule();
  if (St.m_i32Score < 950000) {
    if (R > 1 && DL.m_i32Quality == 8 && (m_ui16FurtherOptions & 0x8) != 0) {
      Confirm(DL);
      Confirm(P);
      ConfirmIfOpen(St);
      return true;
    }
    // The else belongs to this whole condition: a Romanian state, or one with b above 11, that
    // fails the province test does not get L confirmed in the other branch but goes on to the test
    // of b.
    if ((country == Country::kROU && P.m_i32Quality != 7 && St.m_i32Score > 899999) || b > 11) {
      if (DS.m_i32Quality != 13 && O.m_i32Quality != 13 && Pv.m_i32Kind == 3 && Pv.m_i32Quality == 7) {
        Confirm(P);
        Confirm(Pv);
        ConfirmIfOpen(St);
        return true;
      }
    } else if (DS.m_i32Quality != 13) {
      Confirm(L);
      Confirm(P);
      ConfirmIfOpen(St);
      return true;
    }
  }
  if (b != 7) return false;
  // The building is tried before the organization; postalRule is left for states where neither has
  // quality 7.
  if (B.m_i32Quality == 7) {
    Confirm(P);
    Confirm(L);
    ConfirmIfOpen(St);
    ConfirmIfOpen(B);
    return true;
  }
  if (O.m_i32Quality != 7) return postalRule();
  Confirm(P);
  Confirm(L);
  ConfirmIfOpen(St);
  ConfirmIfOpen(O);
  return true;
}

}  // namespace QV
