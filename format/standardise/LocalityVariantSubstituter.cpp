// English forms of locality and province names.
#include "format/standardise/LocalityVariantSubstituter.h"

#include <string>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ElementFormatter.h"
#include "format/standardise/LocalityVariantTables.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Resolved from the list of language names at compile time, so Applies compares plain numbers.
constexpr std::int32_t kEnglish = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));

UniString Units(ZBRL::Allocator* allocator, const char16_t* text) {
  UniString s(allocator);
  s.AssignUnits(text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
  return s;
}

void TrimBlanks(UniString& text) {
  if (text.GetClassFlags() & CC_WIDE_SPACE) text.TrimFull();
  else text.TrimSimple();
}

// Every word capitalised, the rest small.
void ToMixedCase(UniString& text) {
  text.ToLower();
  text.Capitalize();
}

}  // namespace

bool LocalityVariantSubstituter::Applies(const Parameters& p, std::int32_t country,
                                         const ResultRecordWords& words) {
  // Run sets kRecordVariantsDone, so a record it has handled fails this test and its names are not
  // put through the tables again.
  if (p.Result.PreferredLanguage != kEnglish || (words.flags & kRecordVariantsDone) != 0)
    return false;
  // The rows search for ASCII text, so Japanese names qualify only when the output script is a
  // Latin one.
  if (country == Country::kJPN) {
    const std::int32_t s = p.Result.PreferredScript;
    return s == kScriptLatin1 || s == kScriptLatin || s == kScriptLatinAlt ||
           s == kScriptAsciiSimplified || s == kScriptAsciiExtended;
  }
  return country != Country::kGBR && country != Country::kUSA && country != Country::kNZL &&
         country != Country::kAUS;
}

// The outer blanks let a whole-word row match at either end of the name. AL-QAHIRAH gets a blank
// at each end and one on each side of its hyphen, which is how the tables spell it.
void LocalityVariantSubstituter::PadAndSeparate(UniString& text) const {
  if (!text.IsEmpty()) {
    UniString padded = Units(m_allocator, u" ");
    padded.Append(text);
    padded.Append(Units(m_allocator, u" "));
    text.Assign(padded);
  }
  for (const SeparatorPad& s : kSeparatorPadPairs)
    text.ReplaceAll(Units(m_allocator, s.bare), Units(m_allocator, s.padded));
}

// Joins the separators in the same order in which they were padded. The last character is cut off
// without a look at what it is; the leading blank stays and is left to TrimBlanks in Substitute.
void LocalityVariantSubstituter::UnpadAndJoin(UniString& text) const {
  if (text.IsEmpty()) return;
  for (const SeparatorPad& s : kSeparatorPadPairs)
    text.ReplaceAll(Units(m_allocator, s.padded), Units(m_allocator, s.bare));
  text.TruncateTo(text.GetCharLength() - 1);
}

// Works on a copy brought into the form of the tables, so the conversions and the capitals must
// come before the rows. A name that no row changed is returned as the original text and shows no
// trace of them; a changed name keeps the converted spelling in all its words.
UniString LocalityVariantSubstituter::Substitute(const UniString& text, std::int32_t country,
                                                 bool province) const {
  if (text.IsEmpty()) return UniString(m_allocator);
  UniString work(m_allocator, text);
  if (country == Country::kJPN) work.ApplyConversionPass(11, 0);
  work.ApplyConversionPass(0, country);
  work.ToUpper();
  PadAndSeparate(work);
  // Taken after the conversions, so that a later difference can only come from a row.
  UniString before(m_allocator, work);

  const VariantTable table = province ? ProvinceVariantsOf(country) : LocalityVariantsOf(country);
  for (std::size_t i = 0; i < table.count; ++i) {
    const UniString search = Units(m_allocator, table.rows[i].search);
    const UniString replacement = Units(m_allocator, table.rows[i].replacement);
    if (province && country == Country::kDEU) {
      // German states: only a whole name is replaced.
      if (work.HasSameUnits(search)) work.Assign(replacement);
    } else if (!province && country == Country::kJPN) {
      // Administrative suffixes: only the first that ends the name.
      if (work.EndsWith(search)) {
        work.ReplaceAll(search, replacement);
        // Without the break the following rows would test the shortened name and could strip a
        // second ending from it.
        break;
      }
    } else {
      work.ReplaceAll(search, replacement);
    }
  }

  // Only a name that a row changed is given the new form: both sides are
  // compared joined again, so separators alone change nothing.
  UnpadAndJoin(work);
  UnpadAndJoin(before);
  TrimBlanks(work);
  TrimBlanks(before);
  if (work.HasSameUnits(before)) return UniString(m_allocator, text);
  // Both cases in the input give mixed case, small letters alone give small letters, and otherwise
  // the capitals stay: Muenchen, muenchen and MUENCHEN become Munich, munich and MUNICH.
  if (province || (!HasNoAsciiLowercase(text) && !HasNoAsciiUppercase(text))) {
    ToMixedCase(work);
  } else if (!HasNoAsciiLowercase(text)) {
    work.ToLower();
  }
  return work;
}

UniString LocalityVariantSubstituter::SubstituteLocalityText(const UniString& text,
                                                             std::int32_t country) const {
  return Substitute(text, country, false);
}

UniString LocalityVariantSubstituter::SubstituteProvinceText(const UniString& text,
                                                             std::int32_t country) const {
  return Substitute(text, country, true);
}

bool LocalityVariantSubstituter::IsEnglishGermanProvince(const UniString& text,
                                                         std::int32_t country) const {
  if (country != Country::kDEU || text.IsEmpty()) return false;
  UniString name(m_allocator, text);
  // The name is put in capitals but the table text is not, so the match relies on replacements
  // written in capitals.
  name.ToUpper();
  TrimBlanks(name);
  const VariantTable table = ProvinceVariantsOf(Country::kDEU);
  for (std::size_t i = 0; i < table.count; ++i) {
    UniString english = Units(m_allocator, table.rows[i].replacement);
    TrimBlanks(english);
    if (name.HasSameUnits(english)) return true;
  }
  return false;
}

void LocalityVariantSubstituter::Run(ResultRecordWords& words) {
  // Attach has to come first. Without a record or a country the method returns before the mark is
  // set, so the record can still be handled later.
  if (m_country == 0 || m_record == nullptr) return;
  // Set whether or not a row matches: it records that the tables were tried, not that a name
  // changed.
  words.flags |= kRecordVariantsDone;
  AddressRecord& r = *m_record;
  // One working list serves all names; each edited copy goes back into the record through its
  // setter.
  ElementItemList copy(m_allocator);
  auto substituted = [&](const UniString& text, bool province) {
    UniString s = Substitute(text, m_country, province);
    TrimBlanks(s);
    return s;
  };
  for (std::uint64_t i = 0; i < r.GetLocalityCount(); ++i) {
    if (m_country == Country::kJPN && r.GetLocalityLevel(i) > 2) continue;
    for (int e : {1, 0}) {
      // Item(0) below needs a list that is not empty.
      if (r.GetLocalityElementList(i, e).Count() == 0) continue;
      copy.Assign(r.GetLocalityElementList(i, e));
      copy.Item(0).value.AssignOrClear(substituted(copy.Item(0).value, false));
      r.SetLocalityElementList(i, e, copy);
    }
  }
  for (std::uint64_t j = 0; j < r.GetProvinceCount(); ++j) {
    for (int e : {3, 2, 0}) {
      const ElementItemList& list = r.GetProvinceElementList(j, e);
      if (list.Count() == 0) continue;
      // A German state that carries the attribute bit or already has its English name keeps list 3
      // as it is; lists 2 and 0 still go through the table.
      if (e == 3 && m_country == Country::kDEU &&
          ((r.GetProvinceAttr2(j) & 0x40000000u) != 0 ||
           IsEnglishGermanProvince(list.JoinText(), m_country)))
        continue;
      copy.Assign(list);
      for (std::uint64_t k = 0; k < copy.Count(); ++k)
        copy.Item(k).value.AssignOrClear(substituted(copy.Item(k).value, true));
      r.SetProvinceElementList(j, e, copy);
    }
  }
}

}  // namespace QV
