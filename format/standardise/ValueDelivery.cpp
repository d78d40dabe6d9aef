// Delivery of single element values: script conversion, length, casing and
// the country's last fixes.
#include "format/builders/CountryIsoTables.h"
#include "format/standardise/BlankWords.h"
#include "format/standardise/ElementFormatter.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/CountryIndex.h"
#include "text/japanese/RomajiNormalization.h"
#include "words/CountryRecognition.h"

namespace QV {
namespace {

// The country one whole text names (names, codes and spellings of the
// country recognition), 0 when none.
std::int32_t RecognizeCountryName(ZBRL::Allocator* allocator, const UniString& text) {
  // The score and the match stay here; the caller gets the country index alone.
  CountryRecognitionResult recognition(allocator);
  CountryNameMatch match{};
  std::uint8_t score = 0;
  return recognition.RecognizeCountryName(text, score, match);
}

// True for the five Latin and ASCII settings. DeliverValue asks this before it forces upper case,
// so the postal-admin settings do not trigger that step.
bool IsLatin(std::int32_t s) {
  return s == kScriptLatin1 || s == kScriptLatin || s == kScriptLatinAlt ||
         s == kScriptAsciiSimplified || s == kScriptAsciiExtended;
}

}  // namespace

// Changes the text in place. Han or Japanese-specific characters select pass 20 alone; a text
// without them gets pass 11 and then pass 18. The Romaji normalisation follows on both paths.
// House numbers and sub-buildings use this in place of ApplyScriptConversion when adminAltJapanese
// holds.
void ElementFormatter::ConvertJapaneseForm(UniString& text) const {
  if (text.GetClassFlags() & (CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B | CC_JAPANESE_SPECIFIC)) {
    text.ApplyConversionPass(20, 0);
  } else {
    text.ApplyConversionPass(11, 0);
    text.ApplyConversionPass(18, 0);
  }
  JapaneseNormalizer::NormalizeRomajiChecked(m_allocator, text);
}

// A change here does not reach FormatPostalCodeValue, which calls ToFullWidthDigits itself.
void ElementFormatter::ConvertJapanesePostalForm(UniString& text) const {
  JapaneseNormalizer::ToFullWidthDigits(m_allocator, text);
}

// The closing steps shared by the formatters below, except the two for countries. It expects a
// text whose script is already converted, and limits the length before the casing, so the limit
// measures the converted but uncased text. The text is wrapped in an item because LimitLength
// works on items.
UniString ElementFormatter::DeliverValue(UniString& text, const ElementOption& option,
                                         std::int32_t kind, bool applyCasing) const {
  ElementItem item(m_allocator);
  item.SetValue(text, 0, 0);
  UniString r = LimitLength(option.maxLength, kind, item);
  if (applyCasing) {
    r = ApplyCasing(option.casing, kind, r, kPieceWhole);
  } else if ((m_country == Country::kCHN || m_country == Country::kHKG ||
              m_country == Country::kJPN || m_country == Country::kMAC) &&
             option.casing == kCasingUpper && IsLatin(m_preferredScript)) {
    // Reached when the caller switched casing off: for these four countries an upper-case option
    // still takes effect in a Latin or ASCII script, while other casing options are ignored.
    r.ToUpper();
  }
  // Runs last, on the text already limited and cased. FormatCountryValue does not pass through
  // here and applies the same pass itself, before its limit.
  if (m_certifiedMode && m_country == Country::kFRA) r.ApplyConversionPass(18, 0);
  return r;
}

// The entries share their first steps: nothing for an empty text, a text of
// blanks as it came, else a converted copy.
#define QV_VALUE_PROLOGUE(text)                                          \
  if ((text).IsEmpty()) return UniString(m_allocator);                   \
  if (IsEmptyOrBlanks(text)) return UniString(m_allocator, (text));          \
  UniString w(m_allocator, (text));                                      \
  const bool japan = m_country == Country::kJPN;                         \
  const bool adminAltJapanese =                                          \
      m_preferredScript == kScriptPostalAdminAlt && m_scriptModes[2] == 9; \
  (void)japan;                                                           \
  (void)adminAltJapanese

UniString ElementFormatter::FormatStreetValue(std::int32_t index, const UniString& text,
                                              bool applyCasing) const {
  // The macro can return from the method, and it declares w, japan and adminAltJapanese for the
  // lines below. Empty and blank texts therefore skip conversion, limit and casing.
  QV_VALUE_PROLOGUE(text);
  ApplyScriptConversion(w);
  UniString r = DeliverValue(w, m_options.GetStreetOption(index), kElementStreet, applyCasing);
  if (japan) {
    // The clean-up follows the limit, so it can shorten the result further but does not bring back
    // characters already cut. The zeros go first, so the dash test sees the text without them.
    r.RemoveLeadingZeros();
    r.DropLeadingDash();
  }
  return r;
}

UniString ElementFormatter::FormatHouseNumberValue(std::int32_t index, const UniString& text,
                                                   bool applyCasing) const {
  QV_VALUE_PROLOGUE(text);
  // The flag needs mode 9 in column 2, which in ScriptModeTable is found in the JPN row alone.
  if (adminAltJapanese) ConvertJapaneseForm(w);
  else ApplyScriptConversion(w);
  UniString r = DeliverValue(w, m_options.GetNumberOption(index), kElementNumber, applyCasing);
  if (japan) {
    r.RemoveLeadingZeros();
    // Tied to applyCasing, unlike in streets and buildings: a caller that passes false keeps the
    // dash, though the zeros are gone either way.
    if (applyCasing) r.DropLeadingDash();
  }
  return r;
}

// No Japanese clean-up follows the delivery here, nor for provinces and postal codes.
UniString ElementFormatter::FormatContactValue(std::int32_t index, const UniString& text,
                                               bool applyCasing) const {
  QV_VALUE_PROLOGUE(text);
  ApplyScriptConversion(w);
  return DeliverValue(w, m_options.GetContactOption(index), kElementContact, applyCasing);
}

UniString ElementFormatter::FormatBuildingValue(std::int32_t index, const UniString& text,
                                                bool applyCasing) const {
  QV_VALUE_PROLOGUE(text);
  ApplyScriptConversion(w);
  UniString r = DeliverValue(w, m_options.GetBuildingOption(index), kElementBuilding, applyCasing);
  // Leading zeros stay in building values; the dash alone is dropped.
  if (japan) r.DropLeadingDash();
  return r;
}

UniString ElementFormatter::FormatSubBuildingValue(std::int32_t index, const UniString& text,
                                                   bool applyCasing) const {
  QV_VALUE_PROLOGUE(text);
  if (adminAltJapanese) ConvertJapaneseForm(w);
  else ApplyScriptConversion(w);
  UniString r =
      DeliverValue(w, m_options.GetSubBuildingOption(index), kElementSubBuilding, applyCasing);
  // The reverse of the building rule: zeros go, and a leading dash stays.
  if (japan) r.RemoveLeadingZeros();
  return r;
}

UniString ElementFormatter::FormatProvinceValue(std::int32_t index, const UniString& text,
                                                bool applyCasing) const {
  QV_VALUE_PROLOGUE(text);
  ApplyScriptConversion(w);
  return DeliverValue(w, m_options.GetProvinceOption(index), kElementProvince, applyCasing);
}

UniString ElementFormatter::FormatPostalCodeValue(std::int32_t index, const UniString& text,
                                                  bool applyCasing) const {
  QV_VALUE_PROLOGUE(text);
  // Replaces the script conversion rather than adding to it, so DeliverValue limits the full-width
  // text.
  if (adminAltJapanese) JapaneseNormalizer::ToFullWidthDigits(m_allocator, w);
  else ApplyScriptConversion(w);
  return DeliverValue(w, m_options.GetPostalCodeOption(index), kElementPostalCode, applyCasing);
}

UniString ElementFormatter::FormatLocalityValue(std::int32_t index, const UniString& text,
                                                bool applyCasing) const {
  QV_VALUE_PROLOGUE(text);
  ApplyScriptConversion(w);
  // Must come before the index is remapped below. Index 2 fails this test and keeps its suffixes,
  // then becomes 1 and is delivered with the option of index 1; with the two lines swapped, its
  // suffixes would be stripped too.
  if (m_country == Country::kKOR && m_romanisedCjk && index == 1) StripLocalitySuffixes(w);
  if (index == 2) index = 1;
  UniString r = DeliverValue(w, m_options.GetLocalityOption(index), kElementLocality, applyCasing);
  if (japan) r.RemoveLeadingZeros();
  return r;
}

#undef QV_VALUE_PROLOGUE

// Does not use DeliverValue, because a country name over the limit is replaced by a code instead
// of being cut. With a limit of 5, a text recognised as Germany becomes DEU; with a limit of 2,
// DEU is too long as well and DE takes its place.
UniString ElementFormatter::FormatCountryValue(std::int32_t index, const UniString& text,
                                               bool applyCasing) const {
  if (text.IsEmpty()) return UniString(m_allocator);
  // Comes before the limit, so blanks are never taken for a name that is too long.
  if (IsEmptyOrBlanks(text)) return UniString(m_allocator, text);
  const ElementOption o = m_options.GetCountryOption(index);
  UniString w(m_allocator, text);
  // Converted before the limit is tested, so that a romanised name longer
  // than its original is replaced by the code as well.
  if (m_certifiedMode && m_country == Country::kFRA) w.ApplyConversionPass(18, 0);
  else ApplyScriptConversion(w);
  // A negative maximum counts as 0. The cast to unsigned would otherwise turn it into a huge limit
  // that no name exceeds.
  const std::uint32_t limit = o.maxLength < 0 ? 0 : static_cast<std::uint32_t>(o.maxLength);
  if (w.GetCharLength() > limit) {
    // Recognition reads the converted text, so it has to run before TruncateTo(0) empties w.
    const std::int32_t country = RecognizeCountryName(m_allocator, w);
    const std::string_view iso3 = CountryAlpha3Code(country);
    w.TruncateTo(0);
    w.AppendAsciiN(iso3.data(), static_cast<std::int32_t>(iso3.size()));
    if (w.GetCharLength() > limit) {
      const std::string_view iso2 = CountryIso2Code(country);
      w.TruncateTo(0);
      w.AppendAsciiN(iso2.data(), static_cast<std::int32_t>(iso2.size()));
    }
  }
  // Applies to a substituted code as well as to a name that fitted.
  if (applyCasing) w = ApplyCasing(o.casing, kElementCountry, w, kPieceWhole);
  return w;
}

// Like FormatCountryValue but without the limit, so the name is not replaced by a code. The
// certified French pass is absent too: the script conversion applies for each country.
UniString ElementFormatter::FormatCountryValueUnlimited(std::int32_t index, const UniString& text,
                                                        bool applyCasing) const {
  if (text.IsEmpty()) return UniString(m_allocator);
  if (IsEmptyOrBlanks(text)) return UniString(m_allocator, text);
  UniString w(m_allocator, text);
  ApplyScriptConversion(w);
  if (applyCasing) w = ApplyCasing(m_options.GetCountryOption(index).casing, kElementCountry, w,
                                   kPieceWhole);
  return w;
}

}  // namespace QV
