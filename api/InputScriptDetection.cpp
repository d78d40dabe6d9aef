// Input script detection: PreferredScript PRESERVE_INPUT becomes a concrete
// script for the countries whose data is held in a non-Latin script.

#include "api/AddressObject.h"
#include "api/InputScriptDetection.h"
#include "api/ProcessModes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Folds the class flags of an address's texts into one kind and turns that into a concrete
// PreferredScript. RuleOf chooses the country's rule and Feed applies it text by text. The kind
// starts at 0 and becomes 1 for native script, 2 for Latin or, for Japan only, 3; conflicting
// evidence makes it 4, which is final. The result does not depend on the order of the texts.
constexpr std::uint32_t kLatinMask = 0x30007;
constexpr std::uint32_t kScriptMask = 0x5ff8;
constexpr std::uint32_t kKindFinal = 4;

// CJK, Cyrillic and Greek texts; `native` is the script's mask.
void NativeRule(std::uint32_t f, std::uint32_t native, std::uint32_t& k) {
  // Latin is tested first, and beside it any bit of kScriptMask counts as a mix, not just the
  // native ones. With native 0x10, flags 0x11 give 4 at once, while 0x1 followed by 0x10 gives 2
  // and then 4.
  if ((f & kLatinMask) != 0) {
    k = (f & kScriptMask) != 0 ? kKindFinal : (k == 0 || k == 2) ? 2 : kKindFinal;
  } else if ((f & native) != 0) {
    k = (k == 0 || k == 1) ? 1 : kKindFinal;
  }
}

void JapaneseRule(std::uint32_t f, std::uint32_t& k) {
  if ((f & kLatinMask) != 0) {
    k = (f & 0x640) != 0 ? kKindFinal : (k == 0 || k == 2) ? 2 : kKindFinal;
  } else if ((f & 0x400) != 0) {
    // Flag 0x400 tolerates 0x40 but not 0x200: from kind 0, flags 0x440 give 3 and 0x600 give 4.
    k = (k == 0 || k == 3) ? ((f & 0x200) != 0 ? kKindFinal : 3) : kKindFinal;
  } else if ((f & 0x240) != 0) {
    k = (k == 0 || k == 1) ? 1 : kKindFinal;
  }
}

// 0: no rule; else the native mask (JPN: 1, its own rule).
std::uint32_t RuleOf(std::int32_t country) {
  switch (country) {
    case Country::kCHN: case Country::kHKG: case Country::kKOR: case Country::kMAC:
    case Country::kTWN:
      return 0x1bc0;
    case Country::kBGR: case Country::kBLR: case Country::kKAZ: case Country::kMDA:
    case Country::kMKD: case Country::kRUS: case Country::kUKR:
      return 0x10;
    case Country::kGRC: return 0x8;
    case Country::kJPN: return 1;
    default: return 0;
  }
}

// Feeds one text to the country's rule; an empty text or a final kind
// stays as it is.
void Feed(std::uint32_t rule, const UniString& text, std::uint32_t& k) {
  if (rule == 0 || k == kKindFinal || text.GetUnitLength() == 0) return;
  // The value 1 cannot clash with a native mask, because that bit belongs to kLatinMask.
  if (rule == 1) {
    JapaneseRule(text.GetClassFlags(), k);
  } else {
    NativeRule(text.GetClassFlags(), rule, k);
  }
}

}  // namespace

std::uint32_t ScriptKindOfTexts(std::int32_t country, const UniString* texts, std::size_t n) {
  std::uint32_t k = 0;
  for (std::size_t i = 0; i < n; ++i) Feed(RuleOf(country), texts[i], k);
  return k;
}

void AddressObject::DetectInputScript(const AddressRecord& r, std::int32_t country) {
  std::int32_t& script = m_parameters.Result.PreferredScript;
  const std::uint32_t rule = RuleOf(country);
  // A script the caller chose explicitly is never overridden.
  if (script != kScriptPreserveInput || rule == 0) return;
  std::uint32_t k = 0;
  auto feed = [&](const UniString& t) { Feed(rule, t, k); };
  UniString text(m_allocator);
  // The comma operator guarantees that the text is fetched before it is fed; one UniString serves
  // all the loops.
  for (std::uint64_t i = 0; i < r.GetStreetCount(); ++i) r.GetStreetText(i, text, false, false), feed(text);
  for (std::uint64_t i = 0; i < r.GetDeliveryServiceCount(); ++i) r.GetDeliveryServiceText(i, text, true, false), feed(text);
  for (std::uint64_t i = 0; i < r.GetBuildingCount(); ++i) r.GetBuildingText(i, text, true, false), feed(text);
  for (std::uint64_t i = 0; i < r.GetSubBuildingCount(); ++i) r.GetSubBuildingText(i, text, true), feed(text);
  for (std::uint64_t i = 0; i < r.GetOrganizationCount(); ++i) r.GetOrganizationText(i, text), feed(text);
  for (std::uint64_t i = 0; i < r.GetLocalityCount(); ++i) r.GetLocalityText(i, text, false), feed(text);
  for (std::uint64_t i = 0; i < r.GetProvinceCount(); ++i) r.GetProvinceText(i, text), feed(text);
  for (std::uint64_t i = 0; i < r.GetContactCount(); ++i) r.GetContactText(i, text), feed(text);
  // Kinds 0 and 1 leave the setting at preserve-input. The reference writes into the object's own
  // parameters, so a later call that finds a concrete script returns early.
  if (k == 4) script = kScriptDatabase;
  else if (k == 2) script = kScriptLatin;
  else if (k == 3) script = kScriptPostalAdminAlt;
}

}  // namespace QV
