// French result text normalisation: no punctuation or accents, type words
// written out while the building line stays short, "BOITE POSTALE" written
// "BP", "&" written " ET " in an organisation name, the entrance word of a
// building moved to the front, and two checks of the input order.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include <cstdint>

namespace QV {
namespace {

// Brings the texts of a result into their written form and records in the matches what had to
// change. NormalizeResultElements releases upper street levels, has NormalizeResultTexts rewrite
// the texts, and then compares input positions. For each kind of element the item lists are joined
// into one text, cleaned by a helper and stored back as a single item. The helpers report whether
// they changed the text, and that answer decides on storing, on calling MarkLevel, or on both.
UniString Upper(const UniString& text) {
  UniString u(text);
  if ((u.GetClassFlags() & CC_LOWER) != 0) u.ToUpper();
  return u;
}

// Compares unit by unit without folding case, so callers bring both sides to upper case first.
bool SameUnits2(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

// A list of one item holding `text` (no item for an empty text).
ElementItemList OneItem(ZBRL::Allocator* allocator, const UniString& text) {
  if (text.IsEmpty()) return ElementItemList(allocator);
  return ElementItemList(allocator, text, 0, 0, UniString());
}

// 'X ENTREE Y' becomes 'ENTREE Y X' (the same with BATIMENT).
void MoveEntranceWordFirst(UniString& copy) {
  for (const char* word : {"ENTREE", "BATIMENT"}) {
    const std::int32_t at = copy.FindAscii(word, 0);
    // Skips a word that is absent (negative) or already in front (0). In "TOUR B ENTREE 2" the
    // word is at 7, which gives "ENTREE 2 TOUR B". Only one word is moved, and ENTREE is tried
    // before BATIMENT.
    if (at <= 0) continue;
    UniString before = UniString::ConstructLeft(copy, at);
    UniString rest = UniString::ConstructRight(copy, static_cast<std::int32_t>(copy.GetCharLength()) - at);
    before.TrimFull();
    rest.AppendAscii(" ");
    rest.Append(before);
    copy = rest;
    copy.TrimFull();
    return;
  }
}

}  // namespace

// Returns true if the text changed in any way. The two spellings are compared after the reduction
// but without a change of case, so they are recognised in upper case only.
bool CountryProcessorFRA::NormalizePostBoxWord(UniString& text) {
  const bool reduced = text.KeepAlphanumerics(false, false);
  if (text.EqualsAscii("B P")) {
    text.RemoveCodePoint(u' ');
    return true;
  }
  if (text.EqualsAscii("BOITE POSTALE")) {
    text.AssignLatin1("BP", 2);
    return true;
  }
  return reduced;
}

bool CountryProcessorFRA::CleanOrganizationText(UniString& text) {
  UniString copy(text);
  copy.KeepAlphanumerics(false, false);
  if ((copy.GetClassFlags() & CC_LOWER) != 0) copy.ToUpper();
  // A difference in case alone is no change: "Dupont" is left as it is, while "Dupont." is
  // replaced by "DUPONT".
  if (SameUnits2(copy, Upper(text))) return false;
  text = copy;
  return true;
}

bool CountryProcessorFRA::ExpandSubBuildingWords(UniString& text, const UniString& previous,
                                                 bool wholeText) {
  return ExpandElementWords(text, 3, previous, wholeText);
}

// Cleans a text and writes its type words in full; kind selects the word table, and kind 4 is
// cleaned only. With wholeText the text is looked up as one entry, otherwise word by word. The
// text is replaced, in upper case, only when true is returned.
bool CountryProcessorFRA::ExpandElementWords(UniString& text, std::int32_t kind,
                                             const UniString& previous, bool wholeText) {
  UniString copy(text);
  copy.KeepAlphanumerics(false, false);
  if ((copy.GetClassFlags() & CC_LOWER) != 0) copy.ToUpper();
  // "BLOC" is kept as the building word and is not looked up.
  if (kind == 2 && copy.EqualsAscii("BLOC")) return false;
  if (kind != 4) {
    const std::int32_t type = kind == 2 ? 10 : kind == 3 ? 13 : 3;
    const ElementNormalizer& normalizer = GetElementNormalizer();
    auto longForm = [&](const UniString& word) {
      UniString shortForm(m_pAllocator);
      UniString fullForm(m_pAllocator);
      UniString value(word);
      normalizer.Abbreviate(shortForm, fullForm, value, type);
      // The full form is taken only if it is longer, so a word the normalizer has no longer form
      // for stays.
      return fullForm.GetCharLength() > word.GetCharLength() ? fullForm : UniString(word);
    };
    if (wholeText || copy.FindChar(u' ', 0) < 0) {
      copy = longForm(copy);
      copy.ApplyConversionPass(18, 0);
    } else {
      UniString words(copy);
      UniString out = UniString::ConstructFromText(" ", 9);
      // Runs while a blank is left, so the last word is handled after the loop. The blank that out
      // starts with goes in the trim.
      while (words.FindChar(u' ', 0) >= 0) {
        out.Append(longForm(UniString::TakeFirstWord(words)));
        out.AppendAscii(" ");
      }
      out.Append(longForm(words));
      out.TrimFull();
      out.ApplyConversionPass(18, 0);
      copy = out;
      // Only for a building name without a type word before it; with one, the name has to stay
      // next to its type.
      if (kind == 2 && previous.IsEmpty()) MoveEntranceWordFirst(copy);
    }
  }
  // As the text was put in upper case above, it is compared with the input in upper case, and case
  // alone does not count.
  if (SameUnits2(copy, Upper(text))) return false;
  text = copy;
  return true;
}

// Passes on a change at levels 2 to 6 only; a change at level 1 leaves its match as it was.
// Missing rows are added first, as level 3 needs row index 2.
void CountryProcessorFRA::MarkLevel(MatchState& state, std::uint32_t level, std::int64_t kind) {
  if (level < 2 || level > 6) return;
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  ElementMatch* match = state.MatchAt(level - 1, kind);
  if (match != nullptr) LowerElementMatch(*match);
}

void CountryProcessorFRA::NormalizeResultElements(CandidateRecord& result, MatchState& state) {
  ReleaseUpperStreetLevels(result, state, true);
  NormalizeResultTexts(result, state);
  // The input order of building and street, of postal code and locality.
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (result.GetBuildingCount() > 0 && result.GetStreetCount() > 0 && building != nullptr &&
      building->m_i32Status == 0) {
    const std::uint32_t flags = result.GetBuildingTokenInfo3(0);
    // The street was entered on an earlier line than the building, for example on 2 against 3.
    // Only a status of 0 is replaced, so an earlier finding stays.
    if ((flags == 1 || flags == 4) && flags >= result.GetStreetTokenInfo3(0) &&
        result.GetStreetTokenInfo1(0) < result.GetBuildingTokenInfo1(0)) {
      building->m_i32Status = 4;
    }
  }
  ElementMatch& postal = state.m_emPostalCode;
  if (result.GetPostalCodeCount() > 0 && result.GetLocalityCount() > 0 && postal.m_i32Status == 0) {
    const std::uint32_t flags = result.GetPostalCodeTokenInfo3(0);
    // Both must be on the same line with the locality in front, as in "PARIS 75001". Unlike for
    // the building, the flags have to be equal here.
    if ((flags == 1 || flags == 4) && flags == result.GetLocalityTokenInfo3(0) &&
        result.GetPostalCodeTokenInfo1(0) == result.GetLocalityTokenInfo1(0) &&
        result.GetLocalityTokenInfo2(0) < result.GetPostalCodeTokenInfo2(0)) {
      postal.m_i32Status = 4;
    }
  }
}

void CountryProcessorFRA::NormalizeResultTexts(CandidateRecord& result, MatchState& state) {
  ZBRL::Allocator* a = m_pAllocator;
  // Street: the first entry only.
  if (result.GetStreetCount() > 0) {
    bool changed = false;
    for (int e : {3, 2, 4}) {
      UniString text = result.GetStreetElementList(0, e).JoinText();
      const bool c = text.KeepAlphanumerics(false, false);
      // Element 2 is stored even when unchanged, so that it always ends as a single item; the
      // other two are stored only after a change.
      if (c || e == 2) result.SetStreetElementList(0, e, OneItem(a, text));
      changed = changed || c;
    }
    if (changed) MarkLevel(state, result.GetStreetLevel(0), kTermStreet);
    if (result.GetStreetPartCount(0) > 0) {
      bool numberChanged = false;
      // Whatever stands in list 2 of the number part is dropped, and that alone counts as a change
      // of the number.
      if (!result.IsStreetPartElementListEmpty(0, 0, 2)) {
        result.GetStreetPartElementList(0, 0, 2).Clear();
        numberChanged = true;
      }
      ElementResult& h = state.m_aResults[0];
      // A number result with a count and no rule flag keeps its number text as it is, except in
      // certified and batch mode.
      if (h.m_i64Count <= 0 || h.m_bRuleFlag != 0 || m_eProcessMode == kProcessCertified ||
          m_eProcessMode == kProcessBatch) {
        UniString number = result.GetStreetPartElementList(0, 0, 0).JoinText();
        if (number.KeepAlphanumerics(true, true)) {
          result.SetStreetPartElementList(0, 0, 0, OneItem(a, number));
          numberChanged = true;
        }
      }
      // A full match cannot stand once the number was altered, so 13 becomes 12; other qualities
      // stay.
      if (numberChanged && h.m_i32Quality == 13) {
        h.m_i32Kind = 5;
        h.m_i32Quality = 12;
      }
    }
  }
  // Delivery services.
  for (std::uint64_t i = 0; i < result.GetDeliveryServiceCount(); ++i) {
    for (int e : {2, 1, 3}) {
      UniString text = result.GetDeliveryServiceElementList(i, e).JoinText();
      // A changed service word is stored but does not touch the match; only a changed number does,
      // below.
      if (NormalizePostBoxWord(text)) result.SetDeliveryServiceElementList(i, e, OneItem(a, text));
    }
    if (result.GetDeliveryServicePartCount(i) > 0) {
      UniString number = result.GetDeliveryServicePartElementList(i, 0, 0).JoinText();
      if (number.KeepAlphanumerics(true, false)) {
        result.SetDeliveryServicePartElementList(i, 0, 0, OneItem(a, number));
        MarkLevel(state, result.GetDeliveryServiceLevel(i), kTermDeliveryService);
      }
    }
  }
  // Buildings: type words written out while all building texts together
  // stay within 34 characters.
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < result.GetBuildingCount(); ++i) {
    UniString full(a);
    result.AddressRecord::GetBuildingText(i, full, true, false);
    // One is added per building for the separator. A single text of 33 characters gives 34 and is
    // expanded; two of 16 and 17 give 35 and are not. The lengths are those before expansion, so
    // the written texts may exceed the limit.
    total += full.GetCharLength() + 1;
  }
  const bool expand = total <= 34;
  for (std::uint64_t i = 0; i < result.GetBuildingCount(); ++i) {
    // Such a building is left as it is, though its length was counted above.
    if (result.GetBuildingAttr3(i) != 0) continue;
    bool changed = false;
    UniString previous(a);
    UniString type = result.GetBuildingElementList(i, 2).JoinText();
    if (expand && ExpandElementWords(type, 2, previous, true)) {
      result.SetBuildingElementList(i, 2, OneItem(a, type));
      changed = true;
    }
    // Read again so that the name sees the type word in its written form; a non-empty one also
    // keeps the entrance word from being moved.
    previous = result.GetBuildingElementList(i, 2).JoinText();
    UniString name = result.GetBuildingElementList(i, 1).JoinText();
    if (expand && ExpandElementWords(name, 2, previous, false)) changed = true;
    // Needed for long building lines, where the cleaning in ExpandElementWords is not run: "A / B"
    // still becomes "A B".
    if (name.ReplaceAll(UniString::ConstructFromText(" / ", 9), UniString::ConstructFromText(" ", 9))) {
      changed = true;
    }
    result.SetBuildingElementList(i, 1, OneItem(a, name));
    UniString descriptor = result.GetBuildingElementList(i, 3).JoinText();
    if (expand && ExpandElementWords(descriptor, 2, previous, true)) {
      result.SetBuildingElementList(i, 3, OneItem(a, descriptor));
      changed = true;
    }
    if (result.GetBuildingPartCount(i) > 0) {
      UniString number = result.GetBuildingPartElementList(i, 0, 0).JoinText();
      // The number is cleaned whether or not the type words were expanded.
      if (number.KeepAlphanumerics(true, false)) changed = true;
      result.SetBuildingPartElementList(i, 0, 0, OneItem(a, number));
    }
    if (changed) MarkLevel(state, result.GetBuildingLevel(i), kTermBuilding);
  }
  // Sub-buildings.
  for (std::uint64_t i = 0; i < result.GetSubBuildingCount(); ++i) {
    bool changed = false;
    UniString previous(a);
    UniString designator = result.GetSubBuildingElementList(i, 2).JoinText();
    // Sub-buildings have no length limit, so their words are always expanded. The previous text
    // stays empty here, which has no effect because only buildings move the entrance word.
    if (ExpandSubBuildingWords(designator, previous, true)) {
      result.SetSubBuildingElementList(i, 2, OneItem(a, designator));
      changed = true;
    }
    UniString name = result.GetSubBuildingElementList(i, 1).JoinText();
    if (ExpandSubBuildingWords(name, previous, false)) changed = true;
    result.SetSubBuildingElementList(i, 1, OneItem(a, name));
    UniString third = result.GetSubBuildingElementList(i, 3).JoinText();
    if (ExpandSubBuildingWords(third, previous, true)) {
      result.SetSubBuildingElementList(i, 3, OneItem(a, third));
      changed = true;
    }
    if (result.GetSubBuildingPartCount(i) > 0) {
      UniString number = result.GetSubBuildingPartElementList(i, 0, 0).JoinText();
      if (number.KeepAlphanumerics(true, false)) changed = true;
      result.SetSubBuildingPartElementList(i, 0, 0, OneItem(a, number));
    }
    if (changed) MarkLevel(state, result.GetSubBuildingLevel(i), kTermSubBuilding);
  }
  // Organisations: "&" reads " ET " when the organisation matched by kind 2.
  const ElementMatch* organization = state.MatchAt(0, kTermOrganization);
  const bool andWord = organization != nullptr && organization->m_i32Kind == 2;
  for (std::uint64_t i = 0; i < result.GetOrganizationCount(); ++i) {
    bool changed = false;
    UniString second = result.GetOrganizationElementList(i, 2).JoinText();
    if (CleanOrganizationText(second)) {
      result.SetOrganizationElementList(i, 2, OneItem(a, second));
      changed = true;
    }
    UniString name = result.GetOrganizationElementList(i, 1).JoinText();
    if (andWord) {
      // Has to come before the cleaning, which keeps only letters and digits. The replacement
      // itself does not count as a change: "A&B" becomes "A ET B", and the cleaning then finds
      // nothing to alter.
      name.ReplaceAll(UniString::ConstructFromText("&", 9), UniString::ConstructFromText(" ET ", 9));
    }
    if (CleanOrganizationText(name)) changed = true;
    result.SetOrganizationElementList(i, 1, OneItem(a, name));
    UniString department = result.GetOrganizationElementList(i, 4).JoinText();
    if (CleanOrganizationText(department)) changed = true;
    department.KeepAlphanumerics(false, false);
    result.SetOrganizationElementList(i, 4, OneItem(a, department));
    UniString descriptor = result.GetOrganizationElementList(i, 3).JoinText();
    if (CleanOrganizationText(descriptor)) {
      result.SetOrganizationElementList(i, 3, OneItem(a, descriptor));
      changed = true;
    }
    if (changed) MarkLevel(state, result.GetOrganizationLevel(i), kTermOrganization);
  }
  // Residues.
  for (std::uint64_t i = 0; i < result.GetResidueCount(); ++i) {
    // Residues have no match to mark, so the result of the cleaning is not looked at.
    for (int e : {0, 1, 2}) {
      UniString text = result.GetResidueElementList(i, e).JoinText();
      if (text.IsEmpty()) continue;
      text.KeepAlphanumerics(false, false);
      result.SetResidueElementList(i, e, OneItem(a, text));
    }
  }
}

}  // namespace QV
