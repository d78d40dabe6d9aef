// Address line texts, the complete address and the SNA category of the
// result-format context (see ResultFormatContext.h).
#include "QV_XMLParser/Parameters.h"
#include "format/ResultFormatContext.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/LocalityLineBuilders.h"
#include "format/context/ElementCasingSwitches.h"
#include "format/context/FormatterEntries.h"
#include "format/lines/AddressLineTexts.h"
#include "format/standardise/ElementFormatter.h"

namespace QV {

namespace {

using LineEntry = UniString (*)(const ElementFormatter&, ElementItemList&, bool);

constexpr std::uint32_t kSnaKind = 16;

}  // namespace

namespace {

// The casing switch of a formatted or delivery line outside the US domain:
// street items take the Street casing of the line's street entry, the first
// item of another kind (separators and numbers aside) switches casing on.
bool StreetRuleCasing(const ResultFormatContext& c, const ElementItemList& line,
                      std::int32_t lineCasing) {
  // This value stands when the line holds nothing but separators and numbers.
  bool casing = lineCasing != kCasingNoChange;
  const AddressRecord& r = *c.Result();
  for (std::uint64_t k = 0; k < line.Count(); ++k) {
    const std::int32_t kind = line.Item(k).kind;
    if (kind == kItemSeparator || kind == kItemNumber) continue;
    if (kind == kItemStreet) {
      // The street entry is taken from word1 of the line's first item, not of item k, so all
      // street items of a line get the same answer.
      casing = CasingAppliesToStreet(c.Setting(kSettingStreet).Casing, r, line.Item(0).word1,
                                     c.Formatter().Options().IsStreetMixed());
      continue;
    }
    // An item of another kind overrides what a street item set before it. The Street casing
    // therefore decides only when every item, separators and numbers aside, is a street item.
    casing = lineCasing != kCasingNoChange;
    break;
  }
  // A line setting of no change wins over the Street casing.
  return lineCasing != kCasingNoChange && casing;
}

}  // namespace

namespace {

// Line i of a stored line kind as text.
UniString StoredLineText(const ResultFormatContext& c, StoredLineKind kind, int setting,
                         LineEntry format, std::uint64_t i, std::uint64_t count) {
  const ElementStandardizeEntry& s = c.Setting(setting);
  ElementItemList list(c.GetAllocator());
  const bool lineCasing = s.Casing != kCasingNoChange;
  switch (ClassifyLineRead(i, count, s.MaxItemCount)) {
    case LineRead::kEmpty:
      return UniString(c.GetAllocator());
    case LineRead::kFolded:
      // A folded line takes the plain line casing; neither the US last-line rule nor the street
      // rule is applied to it.
      FoldStoredLines(*c.Result(), kind, i, list);
      return format(c.Formatter(), list, lineCasing);
    case LineRead::kAlone:
      break;
  }
  // The line is assigned to a local list because the US rule rewrites an item's kind, and the
  // stored line must keep its own.
  list.Assign(StoredLine(*c.Result(), kind, i));
  bool casing = lineCasing;
  // Recipient lines skip both domain rules and use the line casing as it is.
  if (kind != StoredLineKind::kRecipient) {
    if (c.IsUsDomain()) {
      const bool withCountry = c.Settings().Result.FormatWithCountry == kSwitchOn;
      // In the US domain only the formatted line before the country line is changed; delivery
      // lines keep their items.
      if (kind == StoredLineKind::kFormattedAddress &&
          i == LastLineBeforeCountry(count, withCountry)) {
        ApplyUsLastLineRule(list);
      }
    } else {
      casing = StreetRuleCasing(c, list, s.Casing);
    }
  }
  return format(c.Formatter(), list, casing);
}

}  // namespace

UniString ResultFormatContext::GetFormattedAddressLineText(std::uint64_t i) const {
  if (m_result == nullptr) return UniString(m_allocator);
  // The lines have to be ensured before the read, as the returned count decides how line i is
  // classified. An index at or past it gives an empty text.
  const std::uint64_t n = EnsureFormattedAddressLines();
  return StoredLineText(*this, StoredLineKind::kFormattedAddress, kSettingFormattedAddressLine,
                        FormatterEntries::FormattedAddressLine, i, n);
}

UniString ResultFormatContext::GetDeliveryAddressLineText(std::uint64_t i) const {
  if (m_result == nullptr) return UniString(m_allocator);
  const std::uint64_t n = EnsureDeliveryAddressLines();
  return StoredLineText(*this, StoredLineKind::kDeliveryAddress, kSettingDeliveryAddressLine,
                        FormatterEntries::DeliveryAddressLine, i, n);
}

UniString ResultFormatContext::GetRecipientLineText(std::uint64_t i) const {
  if (m_result == nullptr) return UniString(m_allocator);
  const std::uint64_t n = EnsureRecipientLines();
  return StoredLineText(*this, StoredLineKind::kRecipient, kSettingRecipientLine,
                        FormatterEntries::RecipientLine, i, n);
}

UniString ResultFormatContext::GetLocalityLineText() const {
  UniString empty(m_allocator);
  if (m_result == nullptr) return empty;
  ElementItemList list(m_allocator);
  // The US domain reads the first stored country-specific locality line and is empty without one;
  // other domains build the line from the selected template on each call.
  if (IsUsDomain()) {
    if (m_result->GetCountrySpecificLocalityLineCount() == 0) return empty;
    list.Assign(m_result->GetCountrySpecificLocalityLineElementList(0, 0));
    ApplyUsLastLineRule(list);
  } else {
    BuildLocalityLine(m_builders, static_cast<std::uint32_t>(SelectLocalityLineTemplate()), list);
  }
  return FormatterEntries::LocalityLine(*m_formatter, list,
                                        Setting(kSettingLocalityLine).Casing != kCasingNoChange);
}

std::uint64_t ResultFormatContext::GetLocalityLineCount() const {
  // The whole line is built and formatted just to learn whether it is empty, so a caller that
  // needs the text as well does the work twice.
  return GetLocalityLineText().IsEmpty() ? 0 : 1;
}

// The stored lines are read directly rather than through GetFormattedAddressLineText. The
// MaxItemCount folding and the street casing rule of the line getters therefore do not apply here;
// length and casing come from the AddressComplete setting.
UniString ResultFormatContext::GetCompleteAddress() const {
  if (m_result == nullptr) return UniString(m_allocator);
  const std::uint64_t n = EnsureFormattedAddressLines();
  const ElementStandardizeEntry& s = Setting(kSettingAddressComplete);
  UniString delimiter(m_allocator);
  // The length is found by scanning for the terminating zero, so m_formatDelimiter must be
  // zero-terminated.
  delimiter.AssignLatin1(m_formatDelimiter, static_cast<std::uint32_t>(
                                                std::char_traits<char>::length(m_formatDelimiter)));
  const bool withCountry = m_parameters.Result.FormatWithCountry == kSwitchOn;
  const std::uint64_t lastBeforeCountry = LastLineBeforeCountry(n, withCountry);
  // One list serves all lines; the lambda assigns it anew for each k, so the US rule works on this
  // list and not on the record.
  ElementItemList line(m_allocator);
  return JoinCompleteAddress(
      m_allocator, n, s.MaxLength, delimiter, m_parameters.Result.FormatMaxLines,
      [&](std::uint64_t k, std::int64_t budget) {
        line.Assign(StoredLine(*m_result, StoredLineKind::kFormattedAddress, k));
        if (IsUsDomain() && k == lastBeforeCountry) ApplyUsLastLineRule(line);
        return FormatterEntries::AddressCompletePart(*m_formatter, line, budget,
                                                     s.Casing != kCasingNoChange);
      });
}

// A category already stored is returned for any parameter. Otherwise only parameter 0 computes one
// from the formatted lines and stores it in the enrichment, so a later call finds it there. An
// empty result is not recognised as stored and is computed again next time.
UniString ResultFormatContext::GetSnaCategory(std::uint32_t parameter) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || m_parameters.Process.EnrichmentSNA != kSwitchOn) return empty;
  const std::uint64_t e = m_result->FindEnrichmentOfKind(kSnaKind);
  // The slot count is checked first because slot 0 is read right after.
  if (e == AddressRecord::kNotFound || m_result->enrichments[e].SlotCount() == 0) return empty;
  const ElementItem& stored = m_result->GetEnrichmentValue(e, 0);
  if (!stored.value.IsEmpty()) return UniString(m_allocator, stored.value);
  if (parameter != 0) return empty;
  // The cap keeps the loop below inside the fixed array, whatever count the record reports.
  const std::uint64_t n =
      std::min<std::uint64_t>(EnsureFormattedAddressLines(), kMaxFormattedLines);
  // Each text needs the allocator, so all 19 are spelled out. The list must be changed together
  // with kMaxFormattedLines.
  UniString texts[kMaxFormattedLines] = {
      UniString(m_allocator), UniString(m_allocator), UniString(m_allocator),
      UniString(m_allocator), UniString(m_allocator), UniString(m_allocator),
      UniString(m_allocator), UniString(m_allocator), UniString(m_allocator),
      UniString(m_allocator), UniString(m_allocator), UniString(m_allocator),
      UniString(m_allocator), UniString(m_allocator), UniString(m_allocator),
      UniString(m_allocator), UniString(m_allocator), UniString(m_allocator),
      UniString(m_allocator)};
  for (std::uint64_t k = 0; k < n; ++k) {
    // Going through the getter applies the line settings: with a MaxItemCount of 3, the third text
    // holds all remaining lines and the later ones are empty, though n still counts them.
    texts[k].Assign(GetFormattedAddressLineText(k));
    texts[k].TrimTrailing();
  }
  ElementItem value(m_allocator);
  value.value.Assign(m_conditions.ComputeSnaCategory(*m_input, texts, n));
  // This changes the record behind m_result even though the method is const.
  m_result->SetEnrichmentValueAt(e, 0, value);
  return UniString(m_allocator, value.value);
}

}  // namespace QV
