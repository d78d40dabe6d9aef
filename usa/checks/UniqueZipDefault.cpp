// CassMatcher::AssignUniqueZipDefault: the request's first candidate for a
// unique ZIP code. It takes the add-on (the request's own when the unique
// ZIP records list it, else "0001"), the record type and route, the ZIP
// code and the city, state and county; when city or state are still
// missing, a nested search for the ZIP code's general-delivery record
// supplies them.
//
// The request's texts read here: the parsed ZIP code, city and state
// (Parsed), the add-on in its four-digit form (Standard.Zip4); the nested
// search runs with the delivery service text (Input.DeliveryExtra)
// "GENERAL DELIVERY".
#include "usa/CassProcessor.h"
#include "usa/checks/FinalStageNames.h"
#include "usa/checks/ZipPlus4Check.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace FinalStage;

constexpr int kMatchFlags[] = {4, 5, 7, 8, 31, 32, 33, 34};
constexpr std::int32_t kStepUniqueZip = 192;


// The first candidate's texts and match flags across the nested run.
struct Saved {
  explicit Saved(ZBRL::Allocator* a, const CassCandidate& c)
      : zip(a, c.Zip.Get()),
        addOn(a, c.Zip4.Get()),
        city(a, c.City.Get()),
        state(a, c.State.Get()),
        type(a, c.RecordType.Get()),
        route(a, c.CarrierRoute.Get()) {
    for (int i = 0; i < 8; ++i) flags[i] = c.MatchFlags[kMatchFlags[i]];
  }
  void Restore(CassCandidate& c) const {
    c.Zip.Set(zip);
    c.Zip4.Set(addOn);
    c.City.Set(city);
    c.State.Set(state);
    c.RecordType.Set(type);
    c.CarrierRoute.Set(route);
    for (int i = 0; i < 8; ++i) c.MatchFlags[kMatchFlags[i]] = flags[i];
  }
  ByteString zip, addOn, city, state, type, route;
  std::uint8_t flags[8];
};

}  // namespace

void CassMatcher::AssignUniqueZipDefault(CassProcessor& p) {
  if (p.Candidates.Count() == 0) return;
  const CassParsedFields& in = p.Parsed;
  {
    CassCandidate& c = *p.Candidates[0];
    auto lookup = [this, &in, &c] {
      return LookupUniqueZipRoute(*this, in.Zip, c.Zip4.Get(), c.CarrierRoute.Materialise(),
                                  c.RecordType.Materialise());
    };
    bool listed = false;
    if (!Empty(p.Standard.Zip4)) {
      c.Zip4.Set(p.Standard.Zip4);
      listed = lookup();
    }
    if (!listed) {
      c.Zip4.SetCString("0001");
      lookup();
    }
    c.Zip.Set(in.Zip);
    if (m_stCandidatesAdded > 0) {
      const CassCandidate& f = *m_candidates[0];
      if (Empty(in.State) && !Empty(f.State)) c.State.SetFromLazy(f.State);
      if (Empty(in.City) && !Empty(f.City)) c.City.SetFromLazy(f.City);
      if (!Empty(f.SecondProvince)) c.SecondProvince.SetFromLazy(f.SecondProvince);
    }
    if (!Empty(c.State) && !Empty(c.City)) return;
  }
  const Saved saved(m_pAllocator, *p.Candidates[0]);
  p.StepCode = kStepUniqueZip;
  p.Input.DeliveryExtra.AssignCString("GENERAL DELIVERY");
  p.RunFlags[kRunHasGeneralDelivery] = 1;
  SearchByZipAndCity(p, 0);
  ChooseFinalCandidate(p, false);
  p.Input.DeliveryExtra.Clear();
  p.RunFlags[kRunHasGeneralDelivery] = 0;
  CassCandidate& c = *p.Candidates[0];
  saved.Restore(c);
  if (m_stCandidatesAdded == 0) return;
  const CassCandidate* g = m_candidates[0];
  for (std::uint64_t i = 0; i < m_stCandidatesAdded; ++i) {
    if (MatcherText::Is(m_candidates[i]->RecordType.Get(), "G")) {
      g = m_candidates[i];
      break;
    }
  }
  if (!Empty(g->State)) {
    ByteString state(in.State);
    state.ToUpper();
    if (Empty(in.State) || state.Differs(g->State.Get())) c.State.SetFromLazy(g->State);
  }
  if (!Empty(g->City) &&
      (Empty(in.City) || p.RunFlags[kRunCityFromRecord] != 0 ||
       c.MatchFlags[kFlagTakeGeneralDeliveryCity] != 0)) {
    c.City.SetFromLazy(g->City);
  }
  if (!Empty(g->SecondProvince)) c.SecondProvince.SetFromLazy(g->SecondProvince);
}

}  // namespace QV
