// The result-format context: settings, country, rule selectors and the
// values the result interface reads (see ResultFormatContext.h). The line
// builder, the line texts, the element values and getters live in
// format/context/ and format/lines/.

#include "format/ResultFormatContext.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "QV_XMLParser/ResultTables.h"
#include "format/context/DeliveryStrategyTable.h"
#include "format/context/ItemRuleGroupTable.h"
#include "format/context/LineStrategyTables.h"
#include "format/standardise/ElementFormatter.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryNameHelpers.h"

namespace QV {
namespace {

void Clear(UniString& out) { out.TruncateTo(0); }

// Takes the length from the caller, so the text need not end in a zero byte; CountryCode passes a
// string view this way. The length is narrowed to 32 bits.
void Latin1(UniString& out, const char* text, std::size_t n) {
  out.AssignLatin1(text, static_cast<std::uint32_t>(n));
}

// The switch of each enrichment, the result text that holds its status and
// the country whose results may carry a stored status (0: any country,
// kUsPostal: the US postal countries, -1: none is stored).
constexpr std::int32_t kAnyCountry = 0;
// The negative values are markers, not countries. EnrichmentStatus tests for them by name next to
// the plain comparison with m_country.
constexpr std::int32_t kUsPostal = -2;
constexpr std::int32_t kNotStored = -1;

// The switch is held as a pointer to a ProcessSettings member, so one lookup by element serves
// both reading the setting and finding its status text. The text field is an index into the
// resultTexts of a record.
struct SwitchField {
  std::uint32_t element;
  std::int32_t ProcessSettings::*field;
  int text;
  std::int32_t country;
};

// SERP and SNA carry 0 as text index only to fill the field: their kNotStored country keeps
// EnrichmentStatus from reading resultTexts for them. A row whose status can be read needs a real
// index and the right country.
const SwitchField kSwitches[] = {
    {ResultElementOf("GeoCoding"), &ProcessSettings::EnrichmentGeoCoding, kGeoCodingStatus, kAnyCountry},
    {ResultElementOf("CAMEO"), &ProcessSettings::EnrichmentCAMEO, kCameoStatus, kAnyCountry},
    {ResultElementOf("CASS"), &ProcessSettings::EnrichmentCASS, kCassStatus, kUsPostal},
    {ResultElementOf("SERP"), &ProcessSettings::EnrichmentSERP, 0, kNotStored},
    {ResultElementOf("SNA"), &ProcessSettings::EnrichmentSNA, 0, kNotStored},
    {ResultElementOf("AMAS"), &ProcessSettings::EnrichmentAMAS, kAmasStatus, Country::kAUS},
    {ResultElementOf("SendRight"), &ProcessSettings::EnrichmentSendRight, kSendRightStatus, Country::kNZL},
    {ResultElementOf("SupplementaryGB"), &ProcessSettings::EnrichmentSupplementaryGB, kSupplementaryGbStatus, Country::kGBR},
    {ResultElementOf("SupplementaryJP"), &ProcessSettings::EnrichmentSupplementaryJP, kSupplementaryJpStatus, Country::kJPN},
    {ResultElementOf("SupplementaryRS"), &ProcessSettings::EnrichmentSupplementaryRS, kSupplementaryRsStatus, Country::kSRB},
    {ResultElementOf("SupplementaryBR"), &ProcessSettings::EnrichmentSupplementaryBR, kSupplementaryBrStatus, Country::kBRA},
    {ResultElementOf("SupplementaryDE"), &ProcessSettings::EnrichmentSupplementaryDE, kSupplementaryDeStatus, Country::kDEU},
    {ResultElementOf("SupplementaryZA"), &ProcessSettings::EnrichmentSupplementaryZA, kSupplementaryZaStatus, Country::kZAF},
    {ResultElementOf("SupplementaryCH"), &ProcessSettings::EnrichmentSupplementaryCH, kSupplementaryChStatus, Country::kCHE},
    {ResultElementOf("SupplementaryAT"), &ProcessSettings::EnrichmentSupplementaryAT, kSupplementaryAtStatus, Country::kAUT},
    {ResultElementOf("SupplementaryPL"), &ProcessSettings::EnrichmentSupplementaryPL, kSupplementaryPlStatus, Country::kPOL},
    {ResultElementOf("SupplementaryFR"), &ProcessSettings::EnrichmentSupplementaryFR, kSupplementaryFrStatus, Country::kFRA},
    {ResultElementOf("SupplementaryBE"), &ProcessSettings::EnrichmentSupplementaryBE, kSupplementaryBeStatus, Country::kBEL},
    {ResultElementOf("SupplementaryRU"), &ProcessSettings::EnrichmentSupplementaryRU, kSupplementaryRuStatus, Country::kRUS},
    {ResultElementOf("SupplementaryUS"), &ProcessSettings::EnrichmentSupplementaryUS, kSupplementaryUsStatus, kUsPostal},
    {ResultElementOf("SupplementaryKR"), &ProcessSettings::EnrichmentSupplementaryKR, kSupplementaryKrStatus, Country::kKOR},
    {ResultElementOf("SupplementaryIT"), &ProcessSettings::EnrichmentSupplementaryIT, kSupplementaryItStatus, Country::kITA},
    {ResultElementOf("SupplementaryES"), &ProcessSettings::EnrichmentSupplementaryES, kSupplementaryEsStatus, Country::kESP},
    {ResultElementOf("SupplementaryCZ"), &ProcessSettings::EnrichmentSupplementaryCZ, kSupplementaryCzStatus, Country::kCZE},
};

// Returns null for an element that has no switch, which both callers test before they use the row.
const SwitchField* FindSwitch(std::uint32_t element) {
  for (const SwitchField& s : kSwitches) {
    if (s.element == element) return &s;
  }
  return nullptr;
}

}  // namespace

// The rule inputs and the variant source are tied together here, before any country is known. The
// item rule groups they work on are loaded later by ResetForCountry, and the result record arrives
// with PrepareForOutput.
ResultFormatContext::ResultFormatContext(ZBRL::Allocator* allocator, const AddressRecord& input,
                                         const Parameters& parameters)
    : m_allocator(allocator),
      m_input(&input),
      m_conditions(allocator, 0, nullptr),
      m_ruleInputs{m_conditions, 0, false, &input},
      m_variants(m_itemRuleGroups, m_ruleInputs),
      m_builders(allocator, nullptr),
      m_formatter(std::make_unique<ElementFormatter>(allocator, 0)),
      m_finisher(allocator),
      m_names(allocator, 0) {
  // The settings are copied first because ResolveElementSettings rewrites them in place; the
  // caller's parameters stay as they were.
  CopyParameters(m_parameters, parameters);
  ResolveElementSettings(m_parameters);
  m_certified = m_parameters.Process.Mode == kModeCertified;
  // The switch characters start as the digit '0', not as zero bytes. They stay so until
  // ResetForCountry is given a switch text.
  std::memset(m_switchText, '0', 20);
  m_builders.SetFormatContext(this);
  m_builders.SetVariantSource(&m_variants);
  // The rule inputs hold their own copies of these two settings, so they must be set again
  // whenever the parameters change, as ApplyParameters does.
  m_ruleInputs.certified = m_certified;
  m_ruleInputs.preferredScript = m_parameters.Result.PreferredScript;
}

ResultFormatContext::~ResultFormatContext() = default;

// Replaces the "use the global setting" values of each element by the global setting itself, so
// later readers need to look at the element entry only. With GlobalCasing 1 (UPPER), an element
// whose casing is 1 gets kCasingOfGlobal[1], which is 5. No value in that table is 1, so a second
// run over resolved settings changes no casing.
void ResultFormatContext::ResolveElementSettings(Parameters& parameters) {
  // GlobalCasing NOCHANGE, UPPER, LOWER, NATIVE, MIXED as element casings.
  static constexpr std::int32_t kCasingOfGlobal[] = {2, 5, 0, 3, 4};
  constexpr std::int32_t kCasingGlobal = 1;
  constexpr std::int32_t kCasingNoChange = 2;
  const std::int32_t global = parameters.Result.GlobalCasing;
  for (ElementStandardizeEntry& e : parameters.Elements) {
    if (e.Casing == kCasingGlobal) {
      // A global casing outside 0 to 4 would index past the table, so it falls back to no change.
      e.Casing = global >= 0 && global < 5 ? kCasingOfGlobal[global] : kCasingNoChange;
    }
    // A length of 0 means the element sets none of its own. If the global length is 0 too, the
    // entry simply stays 0.
    if (e.MaxLength == 0) e.MaxLength = parameters.Result.GlobalMaxLength;
  }
}

namespace {
// Index into Parameters::Elements of the entry whose MaxLength is saved and limited below.
constexpr int kFormattedAddressLineEntry = 3;
}  // namespace

// Sets the formatted line length from the current mode and country: 38 for certified France,
// otherwise the length saved by ApplyParameters. Since it writes one or the other each time,
// leaving France or certified mode brings the configured length back. m_certified and m_country
// must be up to date before the call.
void ResultFormatContext::ApplyCertifiedFranceLimit() {
  m_parameters.Elements[kFormattedAddressLineEntry].MaxLength =
      m_certified && m_country == Country::kFRA ? 38 : m_formattedLineMaxLength;
}

// Takes over new settings while the country stays. The steps build on each other: copy, resolve
// the global values, save the line length, apply the French limit, and hand the outcome to the
// formatter and builders last.
void ResultFormatContext::ApplyParameters(const Parameters& parameters, int) {
  CopyParameters(m_parameters, parameters);
  m_certified = m_parameters.Process.Mode == kModeCertified;
  ResolveElementSettings(m_parameters);
  // Saved after the global length has been filled in and before the French limit is applied. Saved
  // later, it could hold 38 and that limit would then stick for other countries.
  m_formattedLineMaxLength = m_parameters.Elements[kFormattedAddressLineEntry].MaxLength;
  ApplyCertifiedFranceLimit();
  static constexpr const char* kDelimiters[] = {",", "\n", "\r", "|", "\t", ";", " ", "\r\n"};
  const std::int32_t d = m_parameters.Result.FormatDelimiter;
  // A delimiter number outside 0 to 7 leaves the present delimiter in place. The longest entry,
  // number 7, is a carriage return and line feed and takes three bytes with its end mark.
  if (d >= 0 && d < 8) std::strcpy(m_formatDelimiter, kDelimiters[d]);
  m_ruleInputs.certified = m_certified;
  m_ruleInputs.preferredScript = m_parameters.Result.PreferredScript;
  ConfigureFormatting();
}

// Passes the current settings on to the formatter and the line builders. Country 0 means that none
// is set yet; ResetForCountry calls this again once there is one.
void ResultFormatContext::ConfigureFormatting() {
  if (m_country == 0) return;
  m_formatter->ConfigureForCountry(m_parameters, m_country);
  m_builders.SetCountry(m_country, m_parameters.Result.CountryOfOriginISO3);
}

// Lets go of the result record but keeps the country, the settings and the loaded rules, so the
// next result of the same country needs no reload.
void ResultFormatContext::NotifyClear() {
  m_result = nullptr;
  m_finisher.Attach(nullptr, nullptr, m_country);
  m_names.Attach(nullptr, m_country);
  // The kept words are found by the address of their record. Without this reset, a new record
  // placed at an old address would be given the words of the earlier one.
  m_wordsCount = 0;
  m_conditions.Attach(m_country, nullptr);
  m_builders.SetAddress(nullptr);
}

// True for the countries IsUsStyleCountry accepts, except in mode 2, where the US handling is left
// out whatever the country.
bool ResultFormatContext::IsUsDomain() const {
  constexpr std::int32_t kModeFastCompletion = 2;
  return IsUsStyleCountry(m_country) && m_parameters.Process.Mode != kModeFastCompletion;
}

// The member hides the free function of the same name, hence the QV:: in front. Only the first
// m_strategyRuleCount rules belong to the current country, so the count goes along with the array.
std::uint32_t ResultFormatContext::SelectStrategy() const {
  return QV::SelectStrategy(m_strategyRules, m_strategyRuleCount, m_ruleInputs);
}

std::uint32_t ResultFormatContext::SelectDeliveryTemplate() const {
  return SelectDeliveryStrategy(m_deliveryRules, m_deliveryRuleCount, m_ruleInputs);
}

std::uint32_t ResultFormatContext::SelectRecipientTemplate() const {
  return SelectRecipientStrategy(m_recipientRules, m_recipientRuleCount, m_ruleInputs);
}

// Unlike the three selectors above, this one reads an item rule group, not one of the rule arrays
// with a count.
std::uint64_t ResultFormatContext::SelectLocalityLineTemplate() const {
  return SelectLocalityLineVariant(m_itemRuleGroups[kLocalityLineGroup], m_ruleInputs);
}

// Loads everything that depends on the country: item rule groups, line templates with their rules,
// and the formatter's settings. The reference country is updated on every call, but the rest is
// skipped when the country is unchanged, which keeps repeated calls for one country cheap.
void ResultFormatContext::ResetForCountry(std::int32_t country, std::int32_t referenceCountry,
                                          const char* switchText) {
  m_referenceCountry = referenceCountry;
  if (country == m_country) return;
  // Must be set before the limit is applied, as ApplyCertifiedFranceLimit reads m_country.
  m_country = country;
  // The French certified limit was set, or left out, for the country before.
  ApplyCertifiedFranceLimit();
  if (country == 0) return;
  // A null switch text keeps the one already held. strncpy writes no end mark when the text has 20
  // characters or more, so it is set by hand; a shorter text is padded with zero bytes.
  if (switchText != nullptr) {
    std::strncpy(m_switchText, switchText, 20);
    m_switchText[20] = '\0';
  }
  // The loops below write only as many rows as the new country has. If the last country had five
  // and this one has two, rows three to five would otherwise keep old templates and rules.
  std::memset(m_recipientTemplates, 0, sizeof m_recipientTemplates);
  std::memset(m_recipientRules, 0, sizeof m_recipientRules);
  std::memset(m_deliveryTemplates, 0, sizeof m_deliveryTemplates);
  std::memset(m_deliveryRules, 0, sizeof m_deliveryRules);
  std::memset(m_stepLists, 0, sizeof m_stepLists);
  std::memset(m_strategyRules, 0, sizeof m_strategyRules);
  // Copies the groups and expands their values; above 250 the groups stay
  // empty, as for no country.
  LoadItemRuleGroups(country, m_itemRuleGroups);
  m_formatter->SetCountry(country);
  // Reads m_switchText, so it has to come after the new switch text was copied above.
  m_formatter->SetCasingOverrides(m_switchText);
  // The result may still be null here; PrepareForOutput attaches the conditions again once it has
  // a record.
  m_conditions.Attach(country, m_result);

  const RecipientStrategyList recipients = RecipientStrategiesOf(country);
  // Rows past kTemplateCapacity are dropped, as the member arrays have no room for them. The same
  // cap guards the delivery and formatted lists.
  m_recipientRuleCount = std::min<std::uint32_t>(recipients.count, kTemplateCapacity);
  // Template and rule of one entry go to the same index i in two arrays. That pairing must hold
  // for a selected rule to lead to its own template.
  for (std::uint32_t i = 0; i < m_recipientRuleCount; ++i) {
    std::copy(recipients.entries[i].codes.begin(), recipients.entries[i].codes.end(),
              m_recipientTemplates[i]);
    m_recipientRules[i] = recipients.entries[i].rule;
  }
  const DeliveryStrategyList deliveries = DeliveryStrategiesOf(country);
  m_deliveryRuleCount = std::min<std::uint32_t>(deliveries.count, kTemplateCapacity);
  for (std::uint32_t i = 0; i < m_deliveryRuleCount; ++i) {
    std::copy(deliveries.entries[i].codes.begin(), deliveries.entries[i].codes.end(),
              m_deliveryTemplates[i]);
    m_deliveryRules[i] = deliveries.entries[i].rule;
  }
  const FormattedStrategyList formatted = FormattedStrategiesOf(country);
  m_strategyRuleCount = std::min<std::uint32_t>(formatted.count, kTemplateCapacity);
  // Here the rows are step lists, not templates, but they are paired with their rules by index in
  // the same way.
  for (std::uint32_t i = 0; i < m_strategyRuleCount; ++i) {
    std::copy(formatted.entries[i].steps.begin(), formatted.entries[i].steps.end(),
              m_stepLists[i]);
    m_strategyRules[i] = formatted.entries[i].rule;
  }
  // Comes last so that the formatter and builders are configured with the new country and the
  // length limit already in place.
  ConfigureFormatting();
}

// Makes a record the current result; the getters give empty texts or zero counts until this has
// run. Only the addresses of both records are kept, so they must live as long as values are read
// from them.
void ResultFormatContext::PrepareForOutput(const AddressRecord& result,
                                           const AddressRecord& input) {
  // The engine's results are its own modifiable records: they are finished
  // in place, and the line stores and computed values are written into them
  // on first demand. The input record is read as it is.
  m_result = const_cast<AddressRecord*>(&result);
  m_input = &input;
  ResultRecordWords spare;
  ResultRecordWords* words = &spare;
  // When result and input are the same object, the record is not finished, since that would change
  // the input. Words already kept for it are only copied. Otherwise FinishResult runs on each
  // call, with the words from an earlier call if the record is known.
  if (&result != &input) {
    ResultRecordWords* kept = FindOrAddWords(result);
    if (kept != nullptr) words = kept;
    FinishResult(*words);
  } else if (const ResultRecordWords* known = WordsOf(result)) {
    spare = *known;
  }
  m_conditions.Attach(m_country, m_result);
  m_builders.SetAddress(m_result);
  m_ruleInputs.inputRecord = &input;
  m_formatter->SetRecordFlags(words->flags);
  // The formatter receives the settings through ConfigureForCountry, so the limit of 38 is written
  // first and the settings are then passed again.
  if (m_certified && m_country == Country::kFRA) {
    ApplyCertifiedFranceLimit();
    m_formatter->ConfigureForCountry(m_parameters, m_country);
  }
}

// Finds the words of a record by its address or starts a new entry. Returns null when all
// kWordsCapacity slots are taken, and the caller must then do without kept words.
ResultRecordWords* ResultFormatContext::FindOrAddWords(const AddressRecord& record) {
  for (std::uint32_t i = 0; i < m_wordsCount; ++i) {
    if (m_words[i].record == &record) return &m_words[i].words;
  }
  if (m_wordsCount == kWordsCapacity) return nullptr;
  RecordWords& slot = m_words[m_wordsCount++];
  slot.record = &record;
  // Slots are reused after NotifyClear, which resets only the count, so the old content has to be
  // wiped here.
  slot.words = ResultRecordWords();
  slot.words.flags = WriterFlags();
  // The status is copied when the record is first seen, before FinishResult works on it. The copy
  // has a fixed size, so the last byte is overwritten to end the text in any case.
  std::memcpy(slot.words.processStatus, record.shortStatus, sizeof slot.words.processStatus);
  slot.words.processStatus[sizeof slot.words.processStatus - 1] = '\0';
  return &slot.words;
}

// Derives the flags from the mode alone and does not look at a record. Modes other than the three
// named ones count as processed.
std::uint32_t ResultFormatContext::WriterFlags() const {
  // Who wrote the record follows from the mode it was processed in.
  constexpr std::int32_t kModeParse = ValueCode(NameValue(kModeNamesList, "PARSE"));
  constexpr std::int32_t kModeAddressCode =
      ValueCode(NameValue(kModeNamesList, "ADDRESSCODELOOKUP"));
  constexpr std::int32_t kModeRecognition =
      ValueCode(NameValue(kModeNamesList, "COUNTRYRECOGNITION"));
  const std::int32_t mode = m_parameters.Process.Mode;
  return mode == kModeParse         ? kRecordParsed
         : mode == kModeAddressCode ? kRecordFromAddressCode
         : mode == kModeRecognition ? 0
                                    : kRecordProcessed;
}

// Kept flags go first because they were fixed when the record was first seen; a later change of
// mode does not alter them. For an unknown record the current mode decides.
std::uint32_t ResultFormatContext::RecordFlagsOf(const AddressRecord& record) const {
  const ResultRecordWords* words = WordsOf(record);
  return words != nullptr ? words->flags : WriterFlags();
}

// Only looks up and adds nothing, so const methods can use it. Null means that the record has no
// kept words.
const ResultRecordWords* ResultFormatContext::WordsOf(const AddressRecord& record) const {
  for (std::uint32_t i = 0; i < m_wordsCount; ++i) {
    if (m_words[i].record == &record) return &m_words[i].words;
  }
  return nullptr;
}

// Finishes the record in place in a fixed order: locality names, street types, the general pass,
// descriptors, country entries and last the status mark. The finisher holds its descriptor mode
// between calls, so the mode is set before each pass that needs another one.
void ResultFormatContext::FinishResult(ResultRecordWords& words) {
  const ResultSettings& r = m_parameters.Result;
  const std::int32_t country = m_country;
  m_names.Attach(m_result, country);
  if (LocalityVariantSubstituter::Applies(m_parameters, country, words)) m_names.Run(words);

  m_finisher.Attach(m_result, &words, country);
  m_finisher.SetAbbreviate(r.ElementAbbreviation == kSwitchOn);
  const std::int32_t descriptor = r.GlobalPreferredDescriptor;
  const bool germanStreets =
      country == Country::kAUT || country == Country::kCHE || country == Country::kDEU;
  // The street type pass runs only if short or long descriptors are asked for. Its flag extends it
  // to invalid addresses when StandardizeInvalidAddresses is on.
  if (germanStreets && (descriptor == kDescriptorShort || descriptor == kDescriptorLong)) {
    m_finisher.SetDescriptorMode(descriptor);
    m_finisher.RunGermanStreetTypePass(r.StandardizeInvalidAddresses == kSwitchOn);
  }
  const bool ownDescriptors = country == Country::kNZL || country == Country::kAUS ||
                              country == Country::kUSA || country == Country::kCAN ||
                              country == Country::kIRL;
  // Sets the mode anew for the passes that follow. For Germany with short descriptors, the street
  // type pass above ran with kDescriptorShort, while everything from here on uses
  // kDescriptorDatabase. Only the five countries listed keep the requested descriptor.
  m_finisher.SetDescriptorMode(ownDescriptors ? descriptor : kDescriptorDatabase);
  m_finisher.FinishRecord();
  // Certified mode has its own path for three countries: Canada marks additional info before the
  // common pass, Australia uses its own standardising instead, and New Zealand gets neither.
  // Without certified mode all three take the common pass like other countries.
  if (m_certified && country == Country::kCAN) {
    m_finisher.MarkCanadianAdditionalInfo();
    m_finisher.RunDescriptorPass(m_parameters);
  } else if (m_certified && country == Country::kAUS) {
    m_finisher.StandardizeAustralianDescriptors();
  } else if (!(m_certified && country == Country::kNZL)) {
    m_finisher.RunDescriptorPass(m_parameters);
  }
  m_finisher.CompleteCountryEntries(country);
  // A verified result whose descriptors were just rewritten keeps that mark
  // in its words, however often it is read again.
  m_finisher.MarkChangedVerifiedStatus();
}

// Reports "xx" in place of a status that starts with "V4" when the words of the current result
// hold exactly "xx". Any other status, null included, comes back as the same pointer, so the
// caller has nothing to free.
const char* ResultFormatContext::ProcessStatusOf(const char* status) const {
  const ResultRecordWords* words = m_result != nullptr ? WordsOf(*m_result) : nullptr;
  if (words != nullptr && status != nullptr && std::strncmp(status, "V4", 2) == 0 &&
      std::strcmp(words->processStatus, "xx") == 0)
    return "xx";
  return status;
}

// Judges by the first result only. It is more than a query: that record becomes the current result
// and is finished on the way. An empty list returns before results[0] is touched.
const char* ResultFormatContext::ReportedProcessStatus(const AddressRecordList& results,
                                                      const AddressRecord& input,
                                                      const char* status) {
  if (results.Count() == 0) return status;
  PrepareForOutput(results[0], input);
  return ProcessStatusOf(status);
}

void ResultFormatContext::CountryCode(UniString& out) const {
  const std::string_view code = CountryAlpha3Code(m_country);
  Latin1(out, code.data(), code.size());
}

std::uint64_t ResultFormatContext::ItemCount(std::uint32_t element) const {
  return GetEntryCount(element);
}

// Clears the output first, so a missing result, an unknown element or a key index out of range
// leaves an empty text and never an old one. The case labels are computed at compile time, and two
// names that gave the same number would not compile.
void ResultFormatContext::ItemText(UniString& out, std::uint32_t element, std::uint64_t index,
                                   std::uint32_t type) const {
  Clear(out);
  if (m_result == nullptr) return;
  switch (element) {
    case ResultElementOf("Key"):
      // Keys are read straight from the record, so the index is checked here; type plays no part.
      // The other elements hand index and type to their getters.
      if (index < m_result->GetKeyCount()) {
        out.Assign(m_result->GetKeyElementList(index, 0).JoinText());
      }
      return;
    case ResultElementOf("Country"): out.Assign(GetCountryValue(index, type)); return;
    case ResultElementOf("Number"): out.Assign(GetNumberValue(index, type)); return;
    case ResultElementOf("Locality"): out.Assign(GetLocalityElement(index, type)); return;
    case ResultElementOf("PostalCode"): out.Assign(GetPostalCodeElement(index, type)); return;
    case ResultElementOf("Province"): out.Assign(GetProvinceElement(index, type)); return;
    case ResultElementOf("Street"): out.Assign(GetStreetElement(index, type)); return;
    case ResultElementOf("Building"): out.Assign(GetBuildingElement(index, type)); return;
    case ResultElementOf("SubBuilding"): out.Assign(GetSubBuildingElement(index, type)); return;
    case ResultElementOf("DeliveryService"):
      out.Assign(GetDeliveryServiceElement(index, type));
      return;
    case ResultElementOf("Organization"): out.Assign(GetOrganizationElement(index, type)); return;
    case ResultElementOf("Contact"): out.Assign(GetContactElement(index, type)); return;
    case ResultElementOf("Residue"): out.Assign(GetResidueElement(index, type)); return;
    default: return;
  }
}

// Recipient and delivery lines are counted through the Ensure methods and not from a number held
// here. Elements other than these three give 0.
std::uint64_t ResultFormatContext::LineCount(std::uint32_t element) const {
  if (m_result == nullptr) return 0;
  if (element == ResultElementOf("RecipientLine")) return EnsureRecipientLines();
  if (element == ResultElementOf("DeliveryAddressLine")) return EnsureDeliveryAddressLines();
  if (element == ResultElementOf("CountrySpecificLocalityLine")) return GetLocalityLineCount();
  return 0;
}

void ResultFormatContext::LineText(UniString& out, std::uint32_t element,
                                   std::uint64_t index) const {
  Clear(out);
  if (m_result == nullptr) return;
  if (element == ResultElementOf("RecipientLine")) {
    out.Assign(GetRecipientLineText(index));
  } else if (element == ResultElementOf("DeliveryAddressLine")) {
    out.Assign(GetDeliveryAddressLineText(index));
  } else if (element == ResultElementOf("CountrySpecificLocalityLine") && index == 0) {
    out.Assign(GetLocalityLineText());
  }
}

void ResultFormatContext::FormattedLineText(UniString& out, std::uint64_t index) const {
  Clear(out);
  if (m_result == nullptr) return;
  out.Assign(GetFormattedAddressLineText(index));
}

void ResultFormatContext::AddressCompleteText(UniString& out) {
  Clear(out);
  if (m_result == nullptr) return;
  out.Assign(GetCompleteAddress());
}

// Reads record-wide values, not those of one element. The sources differ in kind: the two element
// statuses are zero-ended character arrays measured with strlen, the score is a number, and the
// rest are texts. An unknown attribute leaves the output empty.
void ResultFormatContext::ResultDataText(UniString& out, std::uint32_t varAttr) const {
  Clear(out);
  if (m_result == nullptr) return;
  const AddressRecord& r = *m_result;
  switch (varAttr) {
    case VarAttrOf("ElementResultStatus"):
      Latin1(out, r.elementResultStatus, std::strlen(r.elementResultStatus));
      break;
    case VarAttrOf("ElementInputStatus"):
      Latin1(out, r.elementInputStatus, std::strlen(r.elementInputStatus));
      break;
    case VarAttrOf("MailabilityScore"): out.AssignNumber(static_cast<std::uint32_t>(r.mailabilityScore)); break;
    case VarAttrOf("ResultPercentage"): out.Assign(r.resultTexts[kResultPercentage]); break;
    case VarAttrOf("ElementRelevance"): out.Assign(r.resultTexts[kElementRelevance]); break;
    case VarAttrOf("AddressType"): out.Assign(r.resultTexts[kAddressType]); break;
    case VarAttrOf("LanguageISO3"): out.Assign(r.resultTexts[kLanguageIso3]); break;
    case VarAttrOf("AddressResolutionCode"): out.Assign(r.statusCodes.GetDigits1()); break;
    case VarAttrOf("ExtElementStatus"): out.Assign(r.statusCodes.GetDigits2()); break;
    default: break;
  }
}

// Picks one of three answers: a fixed code for SERP or SNA, the status stored in the result, or
// the enrichment's "not processed" code. With AMAS on, an Australian result yields
// resultTexts[kAmasStatus], while a German one yields the "not processed" code. An element missing
// from either table gives an empty text.
void ResultFormatContext::EnrichmentStatus(UniString& out, std::uint32_t element) const {
  const EnrichmentInfo* info = FindEnrichmentByElement(element);
  const SwitchField* s = FindSwitch(element);
  if (info == nullptr || s == nullptr) {
    Clear(out);
    return;
  }
  const bool on = m_parameters.Process.*(s->field) != kSwitchOff;
  // A filled short status is taken as the sign that the record has been processed; the two fixed
  // codes below depend on it.
  const bool hasStatus = m_result != nullptr && m_result->shortStatus[0] != '\0';
  if (element == ResultElementOf("SERP") && on && m_country == Country::kCAN && hasStatus) {
    Latin1(out, "ESE1", 4);
    return;
  }
  if (element == ResultElementOf("SNA") && on && m_country == Country::kFRA && hasStatus) {
    Latin1(out, "ESN1", 4);
    return;
  }
  // The marker 0 holds for every country, even when none is set. The US marker needs its own test
  // because it stands for a group and matches no single country.
  const bool countryHolds = s->country == kAnyCountry ||
                            (s->country == kUsPostal && IsUsStyleCountry(m_country)) ||
                            s->country == m_country;
  // The stored text is passed on even if it is empty. The kNotStored test protects the placeholder
  // index 0 of SERP and SNA.
  if (on && countryHolds && s->country != kNotStored && m_result != nullptr) {
    out.Assign(m_result->resultTexts[s->text]);
    return;
  }
  Latin1(out, info->notProcessedCode, std::strlen(info->notProcessedCode));
}

// Only the exact value kSwitchOn counts here, whereas EnrichmentStatus treats any value but
// kSwitchOff as on. An element without a switch is reported as off.
bool ResultFormatContext::EnrichmentSwitch(std::uint32_t element) const {
  const SwitchField* s = FindSwitch(element);
  return s != nullptr && m_parameters.Process.*(s->field) == kSwitchOn;
}

void ResultFormatContext::EnrichmentValue(UniString& out, std::uint32_t element,
                                          std::uint32_t type) const {
  Clear(out);
  out.Assign(GetEnrichmentData(element, type));
}

}  // namespace QV
