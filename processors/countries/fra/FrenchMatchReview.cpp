// French verification of the best match: the country's rules after the
// common ones, which make the best match doubtful (the outcome then keeps a
// status level of at least 2) and write the first status codes of the
// elements that made it so.
//
// Status codes written: 3 a house number the reference could not confirm,
// 4 an unused street word, 5 organisation input left over, 6 a locality
// read from a neighbouring record, 7 a partial match that decided it.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

std::int32_t Q(const ElementMatch* m) { return m != nullptr ? m->m_i32Quality : 0; }
std::int32_t K(const ElementMatch* m) { return m != nullptr ? m->m_i32Kind : 0; }
std::int32_t Sc(const ElementMatch* m) { return m != nullptr ? m->m_i32Score : 0; }
void Code(ElementMatch* m, std::int32_t code) {
  if (m != nullptr) m->m_i32ResolutionCode = code;
}

}  // namespace

bool CountryProcessorFRA::IsCurrentReferencePaired() const {
  if (m_i32CurrentReferenceId <= 0) return false;
  const auto current = static_cast<std::uint32_t>(m_i32CurrentReferenceId);
  const WordHitList& groups = m_candidateSets.PostalCodeHits();
  for (std::uint64_t g = 0; g < groups.Count(); ++g) {
    const WordHit& group = groups[g];
    for (std::uint64_t i = 0; i < group.PairCount(); ++i) {
      if (group.SubId(i) == current) return true;
    }
  }
  return false;
}

bool CountryProcessorFRA::IsMatchDoubtful(MatchState& m, CandidateReference& reference,
                                          const CandidateAttributes& perMatch) {
  // The matches of the first two rows the review reads, taken again after
  // a step that may rebuild the rows.
  ElementMatch *s = nullptr, *d = nullptr, *b = nullptr, *o = nullptr, *l = nullptr, *p = nullptr,
               *l2 = nullptr, *o2 = nullptr;
  bool oneLevel = true;
  const auto takeMatches = [&] {
    s = m.MatchAt(0, kTermStreet);
    d = m.MatchAt(0, kTermDeliveryService);
    b = m.MatchAt(0, kTermBuilding);
    o = m.MatchAt(0, kTermOrganization);
    l = m.MatchAt(0, kTermLocality);
    p = m.MatchAt(0, kTermProvince);
    l2 = m.MatchAt(1, kTermLocality);
    o2 = m.MatchAt(1, kTermOrganization);
    oneLevel = m.m_rows.Count() <= 1;
  };
  takeMatches();
  ElementMatch& pc = m.m_emPostalCode;
  ElementResult& h = m.m_aResults[0];
  ElementResult& n = m.m_aResults[2];
  // A partial second locality beside a partial street and postal code.
  if (Q(s) == 7 && pc.m_i32Quality == 7 && !oneLevel && l2 != nullptr && l2->m_bStrong != 0 &&
      (l2->m_i32Quality == 7 || l2->m_i32Quality == 8)) {
    pc.m_i32ResolutionCode = 7;
    Code(l2, 7);
    Code(s, 7);
    return true;
  }
  // A better dependent locality under another locality of the postal code.
  SearchDependentLocalityWhenWeak(m, reference, GetCandidate(m.m_stCurrentCandidate));
  // It may have rebuilt the rows: the matches are taken again.
  takeMatches();
  // Organisation and house number both unconfirmed.
  if (m_eProcessMode != kProcessFastCompletion && (K(o) == 3 || Q(o) == 8) &&
      (h.m_i32Kind == 3 || h.m_i32Quality == 8 || n.m_i32Kind == 3) &&
      (oneLevel || Sc(o2) <= 879999)) {
    m_bReviewFlag = 1;
    return true;
  }
  ReviewMatchQuality(m, perMatch);
  if (m_bReviewFlag != 0) return true;
  // Steps 7 to 10 of the walk, entered at 7, 8 or 10.
  enum { kSeven, kEight, kTen } at = kSeven;
  const std::int32_t oq = Q(o);
  auto byStreet = [&] { return Q(s) <= 6 ? kEight : kTen; };
  if (oq == 8) {
    if (h.m_i32Quality == 4 && Sc(b) <= 879999 && Sc(d) <= 879999) return true;
  } else if (oq <= 6 && (o == nullptr || o->m_bReleased == 0)) {
    at = byStreet();
  }
  if (at == kSeven) {
    if (Sc(o) > 849999 || n.m_i32Quality > 8 || Sc(b) > 849999) {
      at = byStreet();
    } else if (Q(s) > 6 && Sc(s) <= 959999) {
      Code(s, 7);
      Code(o, 7);
      if (h.m_i32Quality >= 7 && h.m_i32Quality <= 9) h.m_i32StatusDigit = 7;
      return true;
    } else {
      const bool streetText = s != nullptr && !s->m_usText.IsEmpty();
      const bool deliveryText = d != nullptr && !d->m_usText.IsEmpty();
      if (!streetText && deliveryText && n.m_i32Quality > 2) {
        Code(d, 7);
        Code(o, 7);
      }
      at = byStreet();
    }
  }
  if (at == kEight) {
    if (Q(d) > 6 || Q(b) > 6 || oq > 6) {
      at = kTen;
    } else {
      const std::int32_t g = Sc(l);
      if (g <= 609999 ||
          ((Q(l) == 7 || Q(l) == 8) && (oneLevel || Q(l2) != 13) && g <= 799999)) {
        if (pc.m_i32Quality > 6 && pc.m_i32Kind != 0) {
          pc.m_i32ResolutionCode = 6;
          Code(l, 6);
        }
        return true;
      }
      if (pc.m_i32Quality == 7) {
        if (pc.m_i32Score <= 849999 || g <= 859999) {
          pc.m_i32ResolutionCode = 7;
          Code(l, 7);
          return true;
        }
        // A locality read under a record a postal code of the input links.
        if (IsCurrentReferencePaired()) {
          pc.m_i32ResolutionCode = 6;
          Code(l, 6);
          return true;
        }
      } else if (pc.m_i32Quality == 8) {
        if (Q(l) == 7 && !oneLevel && K(l2) == 2) return true;
      }
    }
  }
  // House-number parts the reference cannot confirm.
  std::uint64_t positive = 0;
  for (std::uint64_t i = 0; i < MatchRecordCount(); ++i) positive += m_matchStates[i].m_i32Score > 0 ? 1 : 0;
  for (int k = 0; k < kNumberSlots; ++k) {
    ElementResult& e = m.m_aResults[k];
    if (positive <= 1 && (pc.m_i32Quality == 8 || pc.m_i32Quality >= 10) && k == 2 &&
        n.m_i32Kind == 3 && n.m_i64Count > 0) {
      const UniString span = RangeSpanText(reference.m_ausTexts[kReferenceElementValues], n);
      if (!HoldsRangeMarks(span)) {
        e.m_bRuleFlag = 0;
        e.m_i32Kind = 3;
        e.m_i32Quality = 7;
        e.m_i32Code2 = 0;
        e.m_i32Score = 600000;
        if (d != nullptr) d->m_i32Quality = 7;
        continue;
      }
    }
    if (e.m_i32Quality == 3 || e.m_i32Kind == 3 ||
        (e.m_i64Count > 0 && e.m_i32Code2 == 1 && pc.m_i32Quality == 7 && pc.m_i32Score <= 949999)) {
      e.m_i32StatusDigit = 3;
      return true;
    }
  }
  // A short locality input under a partial postal code.
  const InputTermRow& localities = m_inputTermRows[kTermLocality];
  if ((oneLevel || l2 == nullptr || l2->m_i64InputTermRow < 0) && pc.m_i32Quality == 7 &&
      localities.Count() != 0 && TermText(localities[0]).GetCharLength() <= 3) {
    if (l != nullptr && l->m_i64InputTermRow < 0) {
      const CandidateRecord* c = GetCandidate(m.m_stCurrentCandidate);
      bool found = false;
      if (c != nullptr) {
        for (std::uint64_t e = 0; e < c->GetLocalityCount(); ++e) {
          const std::int64_t origin = c->GetLocalityTokenInfo1(e);
          if (origin != 5 && origin != 6) continue;
          found = true;
          if (K(l) <= 3) {
            pc.m_i32ResolutionCode = 7;
            Code(l, 7);
          }
        }
        for (std::uint64_t e = 0; e < c->GetProvinceCount(); ++e) {
          const std::int64_t origin = c->GetProvinceTokenInfo1(e);
          if (origin != 5 && origin != 6) continue;
          found = true;
          if (K(p) <= 3) {
            pc.m_i32ResolutionCode = 7;
            Code(p, 7);
          }
        }
      }
      if (found) return true;
    } else if (Q(s) == 7 && Sc(s) <= 879999) {
      pc.m_i32ResolutionCode = 7;
      Code(s, 7);
      return true;
    }
  }
  // Organisation input left over.
  if (oq == 8 || K(o) == 3) {
    const CandidateRecord* c = GetCandidate(m.m_stCurrentCandidate);
    if (c != nullptr && c->GetResidueCount() > 1) {
      Code(o, 5);
      return true;
    }
    if (c != nullptr && K(o) == 3 &&
        (c->GetOrganizationCount() > 1 ||
         (c->GetOrganizationCount() == 1 && !c->GetOrganizationElementList(0, 1).JoinText().IsEmpty() &&
          !c->GetOrganizationElementList(0, 4).JoinText().IsEmpty()))) {
      Code(o, 5);
      return true;
    }
  }
  // An unmatched street beside a weak building or an unconfirmed number.
  if (Q(s) == 8 && (Q(b) <= 10 || (h.m_i32Quality != 13 &&
                                   (h.m_i32Kind != 0 || (b != nullptr && b->m_usText.GetCharLength() <= 20))))) {
    if (Sc(o) > 899999 || (m.m_ui32ReferenceKind & 0x40) != 0) {
      if (pc.m_i32Quality > 9) return false;
      pc.m_i32ResolutionCode = 7;
    }
    Code(s, 7);
    return true;
  }
  return false;
}

}  // namespace QV
