/*
 * Turns element values into the text by which they are compared, and looks up the short and full
 * spellings of single words. Normalize rewrites the text step by step, with an early route of its
 * own for Japan, while the Abbreviate family goes through SplitUpperCased to the splitter and then
 * corrects some Canadian results. The field variants first turn a field index into an element
 * type, with separate tables for the two jobs. The object and its splitter each hold the country,
 * and SetCountry keeps the two in step.
 */
#include "words/ElementNormalizer.h"

#include <string_view>

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {
namespace {

// Element types of the field indexes: for Normalize and for Abbreviate.
constexpr std::int32_t kNormalizeTypes[7] = {kWordStreetName,       kWordDeliveryService,
                                             kWordBuildingName,     kWordSubBuildingValue,
                                             kWordOrganizationName, kWordLocality,
                                             kWordProvince};
constexpr std::int32_t kAbbreviateTypes[7] = {kWordStreetType, kWordDeliveryService,
                                              kWordBuilding,   kWordSubBuilding,
                                              kWordOrganization, kWordLocalityType,
                                              kWordProvince};

// An index outside 0 to 6, negative ones included, falls back to entry 5, so it yields a locality
// type and not a read past the table.
std::int32_t FieldType(const std::int32_t (&types)[7], std::int32_t field) {
  return field >= 0 && field < 7 ? types[field] : types[5];
}

// Both arguments may be one object, because Normalize allows `out` to be `value`; the early return
// keeps a text from being assigned to itself.
void AssignOrClear(UniString& out, const UniString& text) {
  if (&out == &text) return;
  if (text.IsEmpty()) out.TruncateTo(0);
  else out.Assign(text);
}

// Canadian street-type spellings that stay as written.
constexpr std::u16string_view kCanadianKeptStreetTypes[] = {u"AVNUE", u"AVENU", u"DRIV",
                                                            u"STR",   u"GREEN", u"GRN"};
constexpr std::u16string_view kCanadianBoulevards[] = {u"BOUL", u"BLVD", u"BOULEVARD"};

}  // namespace

void ElementNormalizer::Normalize(UniString& out, UniString& value, std::int32_t type) const {
  if (value.IsEmpty()) {
    out.TruncateTo(0);
    return;
  }
  // Japan works on copies and returns from inside this block, so `value` keeps its text and the
  // steps further down do not run.
  if (m_country == Country::kJPN) {
    // Digits joined by full-width hyphens read as the digits alone.
    if (type != kWordPostalCode && (value.GetClassFlags() & CC_DIGIT) != 0 &&
        (value.GetClassFlags() & CC_DASH) != 0) {
      UniString digits(m_allocator, value);
      digits.RemoveCodePoint(0xFF0D);
      // Starting from false for an empty copy keeps a value made of hyphens alone from passing as
      // digits. One unit that is not a digit ends the loop, and the value takes the conversion
      // route below instead.
      bool allDigits = !digits.IsEmpty();
      for (std::uint32_t i = 0; i < digits.GetUnitLength() && allDigits; ++i)
        allDigits = (CharClassOf(digits.GetUnits()[i]) & CC_DIGIT) != 0;
      if (allDigits) {
        AssignOrClear(out, digits);
        return;
      }
    }
    UniString work(m_allocator, value);
    work.ApplyConversionPass(10, 0);
    work.ApplyConversionPass(0, Country::kJPN);
    work.RemoveCodePoint('-');
    work.ToUpper();
    AssignOrClear(out, work);
    return;
  }
  const std::uint32_t n = value.GetCharLength();
  // The cut is counted in characters: "12/" has three and becomes "12", while "A/" has two and
  // keeps its slash.
  if (n > 2 && value.GetUnits()[value.GetUnitLength() - 1] == u'/') value.TruncateTo(n - 1);
  if ((value.GetClassFlags() & CC_SPACE) != 0) value.TrimSimple();
  value.ToUpper();
  // From here on the steps change `out`; `value` stays as trimmed and upper-cased, unless both are
  // one object.
  AssignOrClear(out, value);
  if (type != kWordPostalCode) {
    // Korean text without CC_NON_LATIN1 loses its hyphens before punctuation is blanked, so the
    // parts join up: "A-1" gives "A1".
    if (m_country == Country::kKOR && (out.GetClassFlags() & CC_NON_LATIN1) == 0)
      out.RemoveCodePoint('-');
    out.BlankPunctuation();
  }
  if (m_country == Country::kGRC) {
    out.ApplyConversionPass(3, 0);
    out.ApplyConversionPass(1, Country::kGRC);
  } else {
    out.NormalizeForCountry(m_country);
  }
  out.ToUpper();
  if (type == kWordSubBuildingValue) {
    out.ReplaceCodePoint('.', ' ');
    out.TrimSimple();
    if (m_country == Country::kFRA) out.KeepAlphanumerics(false, false);
  } else if (m_country == Country::kFRA) {
    out.KeepAlphanumerics(false, false);
    if (type == kWordDeliveryService && UnitView(out) == u"BOITE POSTALE") out.AssignLatin1("BP", 2);
  }
  // These two Canadian values are put back as they stood before the country conversion, whatever
  // it made of them; the test reads `value`, not the converted `out`.
  if (m_country == Country::kCAN &&
      ((type == kWordProvince && UnitView(value) == u"NF") ||
       (type == kWordDeliveryService && UnitView(value) == u"RP0")))
    AssignOrClear(out, value);
  out.TrimSimple();
}

void ElementNormalizer::NormalizeField(UniString& out, UniString& value, std::int32_t field) const {
  Normalize(out, value, FieldType(kNormalizeTypes, field));
}

bool ElementNormalizer::SplitUpperCased(UniString& shortForm, UniString& fullForm,
                                        UniString& value, std::int32_t type) const {
  if (value.IsEmpty()) {
    shortForm.TruncateTo(0);
    fullForm.TruncateTo(0);
    return false;
  }
  // Both changes come before the split because the lookup works on the rewritten value. Callers
  // can then compare `value` with upper-case constants.
  value.ToUpper();
  if (m_country == Country::kFRA) value.ApplyConversionPass(18, 0);
  // A value with full stops ("P.O. BOX") is looked up as written.
  m_splitter.SplitByType(value, type, shortForm, fullForm, value.FindChar('.', 0) < 0, 0);
  return true;
}

void ElementNormalizer::Abbreviate(UniString& shortForm, UniString& fullForm, UniString& value,
                                   std::int32_t type) const {
  if (!SplitUpperCased(shortForm, fullForm, value, type)) return;
  // The splitter has already filled both forms, so these cases overwrite its answer: "STR" stays
  // "STR" in both, and "BOUL" gives "BLVD" and "BOULEVARD".
  if (m_country == Country::kCAN) {
    // The view points into the buffer of `value`, which must not change while `v` is in use.
    const std::u16string_view v(value.GetUnits(), value.GetUnitLength());
    if (type == kWordStreetType) {
      for (std::u16string_view kept : kCanadianKeptStreetTypes)
        if (v == kept) {
          AssignOrClear(shortForm, value);
          AssignOrClear(fullForm, value);
        }
      for (std::u16string_view b : kCanadianBoulevards)
        if (v == b) {
          shortForm.AssignLatin1("BLVD", 4);
          fullForm.AssignLatin1("BOULEVARD", 9);
        }
    } else if (type == kWordSubBuilding && v == u"STE") {
      AssignOrClear(shortForm, value);
      AssignOrClear(fullForm, value);
    }
  }
  shortForm.TrimSimple();
}

void ElementNormalizer::AbbreviateField(UniString& shortForm, UniString& fullForm,
                                        UniString& value, std::int32_t field) const {
  Abbreviate(shortForm, fullForm, value, FieldType(kAbbreviateTypes, field));
}

void ElementNormalizer::AbbreviateDirectional(UniString& shortForm, UniString& fullForm,
                                              UniString& value, bool second) const {
  if (SplitUpperCased(shortForm, fullForm, value, second ? kWordDirectional3 : kWordDirectional))
    shortForm.TrimSimple();
}

// Calls the splitter directly, so `value` is not upper-cased in place, and neither French pass 18
// nor the Canadian exceptions apply. The short form lands in a scratch text and is dropped.
void ElementNormalizer::GetFullForm(UniString& out, const UniString& value,
                                    std::int32_t type) const {
  UniString scratch(m_allocator);
  m_splitter.SplitByType(value, type, scratch, out, true, 0);
  out.TrimSimple();
}

}  // namespace QV
