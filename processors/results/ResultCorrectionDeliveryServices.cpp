// Corrections of a result's delivery-service descriptors: a number repeated
// at the end of the descriptor ("PO BOX 12" beside the number 12) is cut
// off; at level 2 a descriptor of digits only becomes the number, and for
// Canada a level-1 street that only repeats the end of the descriptor goes.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/results/ResultCorrectionTexts.h"
#include "text/UniStringClassTests.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ResultCorrection;

struct DeliveryTexts {
  UniString descriptor;
  UniString number;
};

DeliveryTexts ReadDeliveryTexts(const CandidateRecord& r, std::uint64_t i) {
  DeliveryTexts t{ListText(r.GetDeliveryServiceElementList(i, 1)), UniString()};
  if (r.GetDeliveryServicePartCount(i) != 0) t.number = ListText(r.GetDeliveryServicePartElementList(i, 0, 0));
  return t;
}

// The descriptor that ends with the number loses it (and the blank before).
void CutRepeatedNumber(CandidateRecord& r, std::uint64_t i, const DeliveryTexts& t) {
  if (t.descriptor.IsEmpty() || t.number.IsEmpty() || !t.descriptor.EndsWith(t.number)) return;
  ElementItemList& list = r.GetDeliveryServiceElementList(i, 1);
  if (t.descriptor.HasSameUnits(t.number)) {
    list.Clear();
  } else if (EndsWithWord(t.descriptor, t.number)) {
    SetListText(list, CutBeforeTail(t.descriptor, Chars(t.number)));
  }
}

}  // namespace

void CountryProcessor::CorrectDeliveryServiceLevel1(CandidateRecord& result, MatchState& /*state*/) {
  const std::uint64_t i = result.FindDeliveryServiceEntryByLevel(LevelFlag(1), false);
  if (i == kMissing) return;
  CutRepeatedNumber(result, i, ReadDeliveryTexts(result, i));
}

void CountryProcessor::CorrectDeliveryServiceLevel2(CandidateRecord& result, MatchState& state) {
  const std::uint64_t i = result.FindDeliveryServiceEntryByLevel(LevelFlag(2), false);
  if (i == kMissing) return;
  const DeliveryTexts t = ReadDeliveryTexts(result, i);
  if (!t.descriptor.IsEmpty() && !t.number.IsEmpty()) {
    if (t.descriptor.EndsWith(t.number)) {
      CutRepeatedNumber(result, i, t);
    } else if ((t.descriptor.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(t.descriptor)) {
      SetListText(result.GetDeliveryServicePartElementList(i, 0, 0), t.descriptor);
      result.GetDeliveryServiceElementList(i, 1).Clear();
    }
    return;
  }
  if (m_eCountry != Country::kCAN) return;
  const std::uint64_t s = result.FindStreetEntryByLevel(LevelFlag(1), false);
  if (s == kMissing || !result.GetStreetElementList(s, 4).IsEmpty()) return;
  UniString joined = ListText(result.GetStreetElementList(s, 3));
  joined.AppendWithSeparator(ListText(result.GetStreetElementList(s, 2)), u' ');
  if (Chars(joined) <= 3 || t.descriptor.IsEmpty() || !t.descriptor.EndsWith(joined)) return;
  ResetMatch(state.MatchAt(0, kTermStreet));
  state.m_aResults[0].Reset();
  EraseStreetEntry(result, s);
  SetKindQuality(state.MatchAt(1, kTermDeliveryService), 6, 13);
}

}  // namespace QV
