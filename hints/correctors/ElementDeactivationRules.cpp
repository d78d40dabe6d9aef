// Deactivation rules by element: hints of one kind that the evidence at or
// around their position contradicts are switched off (province names beside
// a province code, streets and buildings on a province code, house numbers
// inside a certain postal code or on a sub-building word, a second certain
// postal code, last-line elements before any postal code, the weaker of two
// number readings, number readings ending in an orientation word, delivery
// services that are neither general-delivery words nor carry a number).
// They never add.

#include <algorithm>

#include "hints/HintContext.h"
#include "hints/correctors/HintCorrector.h"
#include "hints/correctors/RuleValues.h"
#include "hints/patterns/HintPatternTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The tests against this value are strict, so 999990 is the lowest percent that passes.
constexpr std::int32_t kNearlyCertain = 999989;  // a reference postal code above this is certain
// A bit mask for classBits: a word may carry other class bits as well, so it is tested with & and
// not by equality.
constexpr std::uint32_t kOrientationClass = 0x200000;
// Word class of a street type (ST, AVE, RD).
constexpr std::uint32_t kStreetTypeClass = 0x800;

// Spellings that fill one token. The two lists below hold the halves for a text that splits them,
// so GENDEL is looked up here, while GEN followed by DEL needs one match in each list.
const char* const kGeneralDeliveryWords[] = {
    "GENERALDELIVERY", "GENERALDLVRY", "GENERALDEL", "GENERALD", "GENLDELIVERY",
    "GENLDLVRY",       "GENLDEL",      "GENLD",      "GENDELIVERY", "GENDLVRY",
    "GENDEL",          "GEND",         "GNDELIVERY", "GNDLVRY",  "GNDEL",
    "GND",             "GDELIVERY",    "GDLVRY",     "GDEL",     "GD"};
const char* const kGeneralWords[] = {"GENERAL", "GENL", "GEN", "G"};
const char* const kDeliveryWords[] = {"DELIVERY", "DLVRY", "DEL", "D"};

}  // namespace

// Acts only when the token at p has at most three characters and holds a reference province hint
// of exactly one token. It then takes the reference province hints off the longer tokens of the
// whole text, before p as well as after it. Province hints from other sources stay.
void HintCorrector::correctHints_Deactivate_all_PV_wenn_PViso_found(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_all_PV_wenn_PViso_found";
  const std::uint64_t n = TokenCount();
  if (p >= n || m_range.GetToken(p).matchText.GetCharLength() > 3) return;
  if (!m_store.Has(HS_REFERENCE, C_PV1, static_cast<std::int64_t>(p), 1)) return;
  for (std::uint64_t i = 0; i < n; ++i) {
    // Tokens of up to three characters are passed over, which also keeps the code at p from
    // switching off its own hint.
    if (m_range.GetToken(i).matchText.GetCharLength() < 4) continue;
    if (!HoldsFrom(i, HS_REFERENCE, C_PV1)) continue;
    HintRecordPointers names(m_allocator, 1);
    m_store.CollectSourceMask(names, HS_REFERENCE, C_PV1, static_cast<std::int64_t>(i));
    DeactivateAll(names, kRule);
  }
}

// Clears the street and building readings that the reference data gives to a short province code.
// Only hints of exactly one token go off; a longer street that merely opens with the code keeps
// its hint.
void HintCorrector::correctHints_Deactivate_ST_BLDG_wenn_PV_found(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_ST_BLDG_wenn_PV_found";
  if (p >= TokenCount() || m_range.GetToken(p).matchText.GetCharLength() > 3) return;
  const std::int64_t at = static_cast<std::int64_t>(p);
  if (!m_store.Has(HS_REFERENCE, C_PV1, at, 1)) return;
  for (const ElementHintMask mask : {D_ST, D_BLDG}) {
    // A one-token keyword hint of the same element at p spares the reference hint. Streets and
    // buildings are judged separately, so one can be spared while the other goes off.
    if (!m_store.Has(HS_REFERENCE, mask, at, 1) || m_store.Has(HS_KEYWORD, mask, at, 1)) continue;
    HintRecordPointers words(m_allocator, 1);
    m_store.CollectSourceMaskCount(words, HS_REFERENCE, mask, at, 1);
    DeactivateAll(words, kRule);
  }
}

// Shared by both forms of the good-postal-code rule. It looks for the first reference postal code
// at p above kNearlyCertain and switches off the house numbers that share tokens with it. Without
// such a code nothing changes.
void HintCorrector::DeactivateNumbersInCertainPostalCode(std::uint64_t p, const char* rule) {
  HintRecordPointers codes(m_allocator, 1);
  m_store.CollectSourceMask(codes, HS_REFERENCE, C_PC, static_cast<std::int64_t>(p));
  for (std::uint64_t i = 0; i < codes.Count(); ++i) {
    const HintRecord& q = *codes[i];
    if (q.GetPercent() <= kNearlyCertain) continue;
    // Only the first certain code at p counts.
    HintRecordPointers inside(m_allocator, 1);
    // The span is that of the code's own hint, and overlap is enough: a number that reaches beyond
    // the code on either side goes off too.
    m_store.CollectOverlapping(inside, q.GetFirst(), q.GetCount());
    DeactivateWhere(inside, rule, [](const HintRecord& r) { return r.GetMask() == D_NR; });
    return;
  }
}

void HintCorrector::correctHints_Deactivate_NR_wenn_in_good_PC_range(std::uint64_t p) {
  DeactivateNumbersInCertainPostalCode(p, "correctHints_Deactivate_NR_wenn_in_good_PC_range");
}

// Looks ahead through all positions after p before it acts. Calling it for every position
// therefore has an effect at one position at most as long as the codes stay unchanged, while the
// first form acts at each certain code.
void HintCorrector::correctHints_Deactivate_NR_wenn_in_good_PC_range_SecondForm(std::uint64_t p) {
  // Only the last certain reference postal code of the text clears its span.
  for (std::uint64_t i = p + 1; i < TokenCount(); ++i) {
    HintRecordPointers codes(m_allocator, 1);
    m_store.CollectSourceMask(codes, HS_REFERENCE, C_PC, static_cast<std::int64_t>(i));
    for (std::uint64_t k = 0; k < codes.Count(); ++k) {
      if (codes[k]->GetPercent() > kNearlyCertain) return;
    }
  }
  // The note carries the same rule name as the first form, so the notes on the hints do not tell
  // the two forms apart.
  DeactivateNumbersInCertainPostalCode(p, "correctHints_Deactivate_NR_wenn_in_good_PC_range");
}

// Settles a token read both as house number and as postal code when another house number stands
// before it. It applies only where the country's pattern block gives house number position 2 or 3,
// and it needs a token before p.
void HintCorrector::correctHints_Deactivate_NR_wenn_PC_and_NR_exists(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_NR_wenn_PC_and_NR_exists";
  if (p == 0) return;
  const std::int32_t order = SelectHintPatternBlock(Country(), m_context).m_i32HouseNumberPosition;
  if (order != 2 && order != 3) return;
  const std::int64_t at = static_cast<std::int64_t>(p);
  HintRecordPointers codes(m_allocator, 1);
  m_store.CollectMask(codes, C_PC, at);
  HintRecordPointers numbers(m_allocator, 1);
  m_store.CollectMask(numbers, D_NR, at - 1);
  // A two-token number counts as standing before p when it starts at p - 2: with p = 5 it covers
  // tokens 3 and 4.
  if (p >= 2) m_store.CollectMaskCount(numbers, D_NR, at - 2, 2);
  if (codes.Count() == 0 || numbers.Count() == 0) return;
  for (std::uint64_t i = 0; i < codes.Count(); ++i) {
    // This limit is lower than kNearlyCertain, and the code may come from any source, not only
    // from the reference data. One code above it is enough.
    if (codes[i]->GetPercent() <= 999899) continue;
    // The number read as a postal code gives up its house-number reading.
    HintRecordPointers here(m_allocator, 1);
    m_store.CollectMask(here, D_NR, at);
    DeactivateAll(here, kRule);
    return;
  }
}

// Switches off the hints of `mask` at p if even one of their tokens holds a sub-building keyword.
// The house number and street rules below differ only in the mask and the rule name they pass.
void HintCorrector::DeactivateOnSubBuildingWord(std::uint64_t p, ElementHintMask mask,
                                                const char* rule) {
  HintRecordPointers hints(m_allocator, 1);
  m_store.CollectMask(hints, mask, static_cast<std::int64_t>(p));
  DeactivateWhere(hints, rule, [this](const HintRecord& h) {
    // Walks the hint's own tokens: a hint with first 3 and count 2 is tested at 3 and 4.
    for (std::int64_t k = h.GetFirst(); k < h.GetFirst() + h.GetCount(); ++k) {
      if (m_store.HasSourceMask(HS_KEYWORD, D_SBLDG, k)) return true;
    }
    return false;
  });
}

void HintCorrector::correctHints_Deactivate_NR_with_SBLDGdesc(std::uint64_t p) {
  DeactivateOnSubBuildingWord(p, D_NR, "correctHints_Deactivate_NR_with_SBLDGdesc");
}

void HintCorrector::correctHints_Deactivate_ST_with_SBLDGdesc(std::uint64_t p) {
  DeactivateOnSubBuildingWord(p, D_ST, "correctHints_Deactivate_ST_with_SBLDGdesc");
}

// Of two full-percent postal codes that follow each other directly, the earlier one goes off and
// the later one stays. Codes with other tokens between them do not affect each other here.
void HintCorrector::correctHints_Deactivate_Only_one_PC100_perc(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_Only_one_PC100_perc";
  const std::uint64_t n = TokenCount();
  HintRecordPointers codes(m_allocator, 1);
  m_store.CollectMask(codes, C_PC, static_cast<std::int64_t>(p));
  DeactivateWhere(codes, kRule, [&](const HintRecord& q) {
    if (q.GetPercent() != kFullPercent) return false;
    // The first token after the code: a code of two tokens at p = 4 is checked against codes at 6.
    // A code that ends the text has no successor and stays.
    const std::uint64_t end = p + static_cast<std::uint64_t>(q.GetCount());
    if (end >= n) return false;
    HintRecordPointers next(m_allocator, 1);
    m_store.CollectMask(next, C_PC, static_cast<std::int64_t>(end));
    for (std::uint64_t i = 0; i < next.Count(); ++i) {
      if (next[i]->GetPercent() == kFullPercent) return true;
    }
    return false;
  });
}

// Looks at hints starting at positions 0 to p - 1, so the answer for p = 0 is false. Neither
// percent nor source is asked: a weak postal code counts like a certain one.
bool HintCorrector::PostalCodeStartsBefore(std::uint64_t p) {
  HintRecordPointers before(m_allocator, 1);
  m_store.CollectStartingIn(before, 0, static_cast<std::int64_t>(p));
  for (std::uint64_t i = 0; i < before.Count(); ++i) {
    if (before[i]->GetMask() == C_PC) return true;
  }
  return false;
}

void HintCorrector::correctHints_Deactivate_LO_before_PC(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_LO_before_PC";
  HintRecordPointers places(m_allocator, 1);
  m_store.CollectMask(places, C_LO1, static_cast<std::int64_t>(p));
  if (places.Count() == 0 || PostalCodeStartsBefore(p)) return;
  // A locality from the reference data at full percent survives even without a postal code before
  // it. The province rule below has no such exception.
  DeactivateWhere(places, kRule, [](const HintRecord& r) {
    return !(r.GetSource() == HS_REFERENCE && r.GetPercent() == kFullPercent);
  });
}

void HintCorrector::correctHints_Deactivate_PV_before_PC(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_PV_before_PC";
  HintRecordPointers provinces(m_allocator, 1);
  m_store.CollectMask(provinces, C_PV1, static_cast<std::int64_t>(p));
  if (provinces.Count() == 0 || PostalCodeStartsBefore(p)) return;
  DeactivateAll(provinces, kRule);
}

// Only direct neighbours in the list are compared. With percents 90, 60 and 80 the 60 goes off and
// both others stay; equal percents leave both readings on.
void HintCorrector::correctHints_Deactivate_NR_wenn_better_NR(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_NR_wenn_better_NR";
  HintRecordPointers numbers(m_allocator, 1);
  m_store.CollectMask(numbers, D_NR, static_cast<std::int64_t>(p));
  // Neighbours in list order; a record switched off in one comparison still
  // takes part in the next with its percent.
  for (std::uint64_t i = 1; i < numbers.Count(); ++i) {
    HintRecord& a = *numbers[i - 1];
    HintRecord& b = *numbers[i];
    if (a.GetPercent() < b.GetPercent()) DeactivateHint(a, kRule);
    else if (b.GetPercent() < a.GetPercent()) DeactivateHint(b, kRule);
  }
}

// When a one-token house number at full percent is followed directly by a full-percent postal
// code, the readings that join several tokens into one house number are switched off. With the
// number at 3 and the code at 4, a house number over 3 and 4 goes off and the one at 3 stays.
void HintCorrector::correctHints_Seperate_STnum_PCnum(std::uint64_t p) {
  static const char* const kRule = "correctHints_Seperate_STnum_PCnum";
  HintRecordPointers starting(m_allocator, 1);
  // Two start positions are collected so that a joined number opening one token before the pair is
  // caught as well: for p = 2, a number over 2 and 3 goes off when the pair stands at 3 and 4.
  m_store.CollectStartingIn(starting, static_cast<std::int64_t>(p), 2);
  bool fires = false;
  for (std::uint64_t i = 0; i < starting.Count() && !fires; ++i) {
    const HintRecord& w = *starting[i];
    if (w.GetMask() != D_NR || w.GetPercent() != kFullPercent || w.GetCount() != 1) continue;
    HintRecordPointers next(m_allocator, 1);
    m_store.CollectStartingIn(next, w.GetFirst() + 1, 1);
    for (std::uint64_t k = 0; k < next.Count() && !fires; ++k) {
      fires = next[k]->GetMask() == C_PC && next[k]->GetPercent() == kFullPercent;
    }
  }
  if (!fires) return;
  DeactivateWhere(starting, kRule,
                  [](const HintRecord& r) { return r.GetMask() == D_NR && r.GetCount() > 1; });
}

// Checks the last word of each house number reading at p. The reading goes off when that word is
// an orientation word, or when it is a single letter that belongs to the street behind it.
void HintCorrector::correctHints_Deactivate_NR_plus_Letter_wenn_Orientation(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_NR_plus_Letter_wenn_Orientation";
  HintRecordPointers numbers(m_allocator, 1);
  m_store.CollectMask(numbers, D_NR, static_cast<std::int64_t>(p));
  for (std::uint64_t i = 0; i < numbers.Count(); ++i) {
    HintRecord& h = *numbers[i];
    // Index of the hint's last token: p = 2 with count 3 gives 4. The arithmetic is unsigned, so
    // the next line also rejects counts below 1.
    const std::uint64_t t = p + static_cast<std::uint64_t>(h.GetCount()) - 1;
    if (h.GetCount() < 1 || t >= TokenCount()) continue;
    // Outside the USA a one-letter ending is a house-number addition: the
    // rule ends there.
    if (m_range.GetToken(t).matchText.GetCharLength() == 1 && Country() != Country::kUSA) return;
    const TokenRange last = Window(t, 1);
    if ((last.GetWordInfoAt(0, 1).classBits & kOrientationClass) != 0) {
      DeactivateHint(h, kRule);
      continue;
    }
    // A single letter followed by a street type is the street's name, not a
    // house-number addition: 566 K ST NW, 12 I ST.
    if (h.GetCount() >= 2 && t + 1 < TokenCount() &&
        m_range.GetToken(t).matchText.GetCharLength() == 1 &&
        m_range.GetToken(t).lettersOnly != 0 &&
        (Window(t + 1, 1).GetWordInfoAt(0, 1).classBits & kStreetTypeClass) != 0) {
      DeactivateHint(h, kRule);
    }
  }
}

// Keeps a delivery service hint for one of two reasons: its words are a general delivery spelling,
// or its last token contains a digit. Luxembourg is left out altogether.
void HintCorrector::correctHints_Deactivate_wrong_DS_hint(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_wrong_DS_hint";
  const std::uint64_t n = TokenCount();
  if (Country() == Country::kLUX || p >= n) return;
  HintRecordPointers services(m_allocator, 1);
  m_store.CollectMask(services, D_DS, static_cast<std::int64_t>(p));
  DeactivateWhere(services, kRule, [&](const HintRecord& d) {
    bool right = false;
    if (d.GetCount() == 1) {
      right = IsOneOf(m_range.GetToken(p).matchText, kGeneralDeliveryWords);
    } else if (d.GetCount() >= 2 && p + 1 < n) {
      // For longer hints only the first two tokens are compared; what follows them does not
      // matter.
      right = IsOneOf(m_range.GetToken(p).matchText, kGeneralWords) &&
              IsOneOf(m_range.GetToken(p + 1).matchText, kDeliveryWords);
    }
    if (right) return false;
    const std::uint64_t last = p + static_cast<std::uint64_t>(std::max<std::int32_t>(d.GetCount(), 1)) - 1;
    // A hint over PO, BOX and 123 stays because of its last token, while one over PO and BOX alone
    // goes off. A hint reaching past the end of the text goes off too.
    return !(last < n && m_range.GetToken(last).hasDigits != 0);
  });
}

void HintCorrector::DeactivateStreetOnShortenedParticle(std::uint64_t p) {
  static const char* const kRule = "DeactivateStreetOnShortenedParticle";
  const std::int32_t country = Country();
  if (country != Country::kDEU && country != Country::kAUT && country != Country::kCHE) return;
  // The letter needs a neighbour on each side, with no break inside the three tokens p - 1 to p +
  // 1. Testing p == 0 first keeps p - 1 from wrapping.
  if (p == 0 || p + 1 >= TokenCount() || BreakInside(p - 1, 3)) return;
  const UniString& word = m_range.GetToken(p).matchText;
  if (!word.EqualsAscii("A") && !word.EqualsAscii("I") && !word.EqualsAscii("B") &&
      !word.EqualsAscii("O")) {
    return;
  }
  // Between two words of letters: the town's name goes on after it.
  for (const std::uint64_t q : {p - 1, p + 1}) {
    const TokenEntry& token = m_range.GetToken(q);
    // A neighbour with a digit, such as a house number, ends the rule, and the street readings
    // stay.
    if (token.hasLetters == 0 || token.hasDigits != 0) return;
  }
  HintRecordPointers covering(m_allocator, 1);
  // Every hint covering p starts at 0 to p, so these are collected and then filtered by their end.
  // For p = 3, first 2 with count 2 ends at 4 and is picked; first 1 with count 2 ends at 3 and is
  // not.
  m_store.CollectStartingIn(covering, 0, static_cast<std::int64_t>(p) + 1);
  DeactivateWhere(covering, kRule, [p](const HintRecord& r) {
    return r.GetMask() == D_ST && static_cast<std::uint64_t>(r.GetFirst() + r.GetCount()) > p;
  });
}

}  // namespace QV
