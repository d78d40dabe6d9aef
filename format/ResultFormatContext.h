// ResultFormatContext: the per-country result-format context of an address
// object. It holds a copy of the output settings, chooses by rules the
// country's step lists, line templates and element variants, builds the
// formatted address lines and the complete address, and delivers the
// result elements and enrichment status codes the result getters and the
// result XML read.
//
//     ResultFormatContext context(regionAllocator, inputRecord, parameters);
//     context.ApplyParameters(parameters, 0);
//     context.ResetForCountry(recognised, processing, switchText);
//     context.PrepareForOutput(results[0], inputRecord);
//     context.BuildAddressLines();            // the formatted lines, once
//     UniString street = context.GetStreetElement(0, kStreetComplete);
//
// A result made current with PrepareForOutput is finished first, once per
// record: English place names where PreferredLanguage asks for them, the
// record's repairs and descriptor forms (ResultStandardizer). The words
// that mark what has run are kept per result until NotifyClear.
//
// A result made current with PrepareForOutput is written to: its line
// stores (recipient, delivery and formatted lines) are built into it on
// first demand, computed postal codes and building classes are stored in
// its entries. The results the engine hands over are its own modifiable
// records. Every text is made on the context's allocator.
//
// Thread-safety: one context per address object, used under its mutex.

#ifndef QV_FORMAT_RESULTFORMATCONTEXT_H
#define QV_FORMAT_RESULTFORMATCONTEXT_H

#include <cstdint>
#include <memory>

#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/ResultValueSource.h"
#include "base/Allocator.h"
#include "format/context/ElementBuilderContext.h"
#include "format/context/FormatConditions.h"
#include "format/context/FormatRules.h"
#include "format/context/ItemRuleVariantSource.h"
#include "format/standardise/LocalityVariantSubstituter.h"
#include "format/standardise/ResultStandardizer.h"
#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

class ElementFormatter;

// Entries of the element settings table (Parameters::Elements).
enum ElementSettingIndex : int {
  kSettingRecipientLine = 0,
  kSettingDeliveryAddressLine = 1,
  kSettingLocalityLine = 2,
  kSettingFormattedAddressLine = 3,
  kSettingAddressComplete = 4,
  kSettingCountry = 5,
  kSettingLocality = 6,
  kSettingPostalCode = 7,
  kSettingProvince = 8,
  kSettingStreet = 9,
  kSettingNumber = 10,
  kSettingBuilding = 11,
  kSettingSubBuilding = 12,
  kSettingDeliveryService = 13,
  kSettingOrganization = 14,
  kSettingDepartment = 15,
  kSettingContact = 16,
  kSettingFirstName = 17,
  kSettingMiddleName = 18,
  kSettingLastName = 19,
  kSettingTitle = 20,
  kSettingFunction = 21,
  kSettingSalutation = 22,
  kSettingGender = 23,
  kSettingResidue = 24,
};

class ResultFormatContext : public ResultValueSource {
 public:
  ResultFormatContext(ZBRL::Allocator* allocator, const AddressRecord& input,
                      const Parameters& parameters);
  ~ResultFormatContext() override;
  ResultFormatContext(const ResultFormatContext&) = delete;
  ResultFormatContext& operator=(const ResultFormatContext&) = delete;

  // Takes a copy of `parameters` (option 0: all of them) with the element
  // settings resolved (GLOBAL casing and a MaxLength of 0 take the global
  // values); in CERTIFIED mode for France the FormattedAddressLine MaxLength
  // is 38. A Result FormatDelimiter of 0 to 7 sets the delimiter text. The
  // formatter and the builders are configured again for the country.
  void ApplyParameters(const Parameters& parameters, int option);
  // The settings as the context holds them, resolved.
  const Parameters& Settings() const { return m_parameters; }
  bool IsCertified() const { return m_certified; }
  // ",", "\n", "\r", "|", "\t", ";", " " or "\r\n" (the default).
  const char* FormatDelimiterText() const { return m_formatDelimiter; }
  // Resolves the 25 element entries of `parameters` in place.
  static void ResolveElementSettings(Parameters& parameters);
  // Switches the context to `country`: keeps `referenceCountry` on every
  // call; for a new country other than 0 loads its recipient, delivery and
  // formatted-line strategies (Germany's above 250) and its ten item-rule
  // groups (empty above 250), and configures the element formatter (country,
  // the twenty-digit casing switch text, the settings) and the builders (the
  // country's postal-code mask). The same country again, or 0, changes
  // nothing else (a new switch text is then not taken).
  void ResetForCountry(std::int32_t country, std::int32_t referenceCountry,
                       const char* switchText);
  // The results are about to be cleared: the context lets go of its result
  // and forgets the finishing words of every result.
  void NotifyClear();
  std::int32_t Country() const { return m_country; }
  std::int32_t ReferenceCountry() const { return m_referenceCountry; }
  const char* SwitchText() const { return m_switchText; }

  // ---- The loaded strategies (read by the line selectors and by tests)
  static constexpr int kTemplateCapacity = 20;
  static constexpr int kRuleCapacity = 50;
  std::uint32_t RecipientRuleCount() const { return m_recipientRuleCount; }
  std::uint32_t DeliveryRuleCount() const { return m_deliveryRuleCount; }
  std::uint32_t StrategyRuleCount() const { return m_strategyRuleCount; }
  const std::uint32_t* RecipientTemplate(int i) const { return m_recipientTemplates[i]; }
  const std::uint32_t* DeliveryTemplate(int i) const { return m_deliveryTemplates[i]; }
  const std::uint32_t* StepList(int i) const { return m_stepLists[i]; }
  const RecipientRule& RecipientRuleAt(int i) const { return m_recipientRules[i]; }
  const DeliveryRule& DeliveryRuleAt(int i) const { return m_deliveryRules[i]; }
  const StrategyRule& StrategyRuleAt(int i) const { return m_strategyRules[i]; }
  const ItemRuleGroup& ItemRuleGroupAt(int g) const { return m_itemRuleGroups[g]; }

  // ---- Rule selectors over the current result
  std::uint32_t SelectStrategy() const;
  std::uint32_t SelectDeliveryTemplate() const;
  std::uint32_t SelectRecipientTemplate() const;
  std::uint64_t SelectLocalityLineTemplate() const;
  // The variant of an element entry in an item-rule group (ItemRuleGroupKind).
  std::uint64_t SelectVariant(int group, std::uint64_t entry) const {
    return m_variants.SelectVariant(group, entry);
  }

  // ---- Members the line builders and tests reach
  const ElementBuilderContext& Builders() const { return m_builders; }
  const ElementFormatter& Formatter() const { return *m_formatter; }
  ElementFormatter& Formatter() { return *m_formatter; }
  AddressRecord* Result() const { return m_result; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  // The US domain: the US postal countries outside FASTCOMPLETION, whose
  // line stores come from the US processing path.
  bool IsUsDomain() const;
  // The casing setting and limits of an element settings entry.
  const ElementStandardizeEntry& Setting(int entry) const { return m_parameters.Elements[entry]; }

  // ---- Element values (one entry of an element as text)
  UniString GetContactValue(std::uint64_t i) const;
  UniString GetContactValueByRule(std::uint64_t i) const;
  UniString GetOrganizationValue(std::uint64_t i) const;
  UniString GetDepartmentValue(std::uint64_t i) const;
  UniString GetDeliveryServiceValue(std::uint64_t i) const;
  UniString GetStreetValue(std::uint64_t i, bool nameOnly) const;
  UniString GetBuildingValue(std::uint64_t i) const;
  UniString GetSubBuildingValue(std::uint64_t i) const;
  UniString GetProvinceValue(std::uint64_t i) const;
  UniString GetPostalCodeValue(std::uint64_t i) const;
  UniString GetLocalityValue(std::uint64_t i) const;
  UniString GetLocalityExtrasValue(std::uint64_t i) const;
  // Entry counts: the record's count, capped at the element's MaxItemCount
  // (0: no cap); the Key count is never capped.
  std::uint64_t GetEntryCount(std::uint32_t element) const;
  // The RecipientLine entries, built once from the recipient template.
  std::uint64_t EnsureRecipientLines() const;
  // List 0 of RecipientLine i, or of line 0 for an index past the count.
  const ElementItemList& GetRecipientLine(std::uint64_t i) const;
  // Writes class 1, 2 or 3 into the Building entries (two or more).
  void ClassifyBuildingEntries() const;
  // The casing switch of an element entry for the formatter (NOCHANGE off,
  // NATIVE off for a marked entry, MIXED off for a marked entry when
  // `mixedSwitch` is on; otherwise on).
  bool CasingSwitch(int setting, std::uint32_t status, bool mixedSwitch) const;

  // ---- Country and Number forms
  // Country entry i in `form` (the CountryType values 0-21).
  UniString GetCountryValue(std::uint64_t i, std::uint32_t form) const;
  UniString GetCountryValueAsSet(std::uint64_t i) const;
  // Number entry i (part 0 of Street entry i) in `form`: 0 ADD_INFO,
  // 1 DESCRIPTOR, 2 NUMBER, 3 COMPLETE.
  UniString GetNumberValue(std::uint64_t i, std::uint32_t form) const;

  // ---- Address lines
  // The FormattedAddressLine entries, built once along the step list (the
  // work of BuildAddressLines).
  std::uint64_t EnsureFormattedAddressLines() const;
  // The DeliveryAddressLine entries, built once from the delivery template.
  std::uint64_t EnsureDeliveryAddressLines() const;
  // List 0 of DeliveryAddressLine i, or of line 0 for an index past the count.
  const ElementItemList& GetDeliveryAddressLine(std::uint64_t i) const;
  // Step code 1: the recipient lines filtered by FormatType.
  std::uint64_t AddRecipientFormattedLines() const;
  // Runs one step code of the step loop on the current result; the number
  // of formatted lines it added. Codes outside the step table add nothing.
  std::uint64_t RunLineStep(std::uint32_t code) const;

  // ---- Line texts and the complete address
  UniString GetFormattedAddressLineText(std::uint64_t i) const;
  UniString GetDeliveryAddressLineText(std::uint64_t i) const;
  UniString GetRecipientLineText(std::uint64_t i) const;
  UniString GetLocalityLineText() const;
  std::uint64_t GetLocalityLineCount() const;
  UniString GetCompleteAddress() const;
  // The CATEGORY value (parameter 0) of the SNA enrichment, computed from the
  // formatted lines and stored on first demand.
  UniString GetSnaCategory(std::uint32_t parameter) const;

  // ---- Element getters (item i 0-based, type as the element's type table)
  UniString GetContactElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetOrganizationElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetStreetElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetDeliveryServiceElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetBuildingElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetSubBuildingElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetPostalCodeElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetLocalityElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetProvinceElement(std::uint64_t i, std::uint32_t type) const;
  UniString GetResidueElement(std::uint64_t i, std::uint32_t type) const;

  // The element texts of a result for the lookup keys of the enrichment
  // modules: upper case, trimmed, a capital sharp s written "ß"; the empty
  // text without the element. The house-number texts are "-1" without a
  // level-1 or level-2 Street entry that has parts.
  UniString GetLocalityCompleteKeyText() const;
  UniString GetPostalCodeKeyText() const;
  UniString GetPostalCodeList3Text() const;
  UniString GetProvinceKeyText() const;
  UniString GetProvinceKeyTextAtLevel(std::uint32_t mask, bool listForm) const;
  UniString GetDeliveryServiceKeyText() const;
  UniString GetDeliveryServiceList5KeyText() const;
  UniString GetLocalityKeyText() const;
  UniString GetLocalityKeyTextAtLevel(std::uint32_t mask) const;
  // Sorts the record's Locality entries by level first.
  UniString GetJoinedLocalitiesKeyText() const;
  UniString GetOrganizationKeyText() const;
  UniString GetDepartmentKeyText() const;
  UniString GetStreetKeyTextAtLevel(std::uint32_t mask, bool markedOnly) const;
  UniString GetBuildingKeyTextAtLevel(std::uint32_t mask) const;
  UniString GetMarkedBuildingsKeyText() const;
  UniString GetSubBuildingKeyTextAtLevel(std::uint32_t mask) const;
  UniString GetHouseNumberKeyText() const;
  UniString GetHouseNumberDigits() const;
  UniString GetHouseNumberBeforeHyphen() const;
  UniString GetHouseNumberWithoutFraction() const;

  // One value of an enrichment record of the result, `type` a value of the
  // enrichment's type table; the empty text without the record (and for AMAS
  // and SendRight with their switch off). GeoCoding COMPLETE is composed
  // from latitude, longitude and unit; SNA is GetSnaCategory.
  UniString GetEnrichmentData(std::uint32_t element, std::uint32_t type) const;

  // The finishing words of `record` (null for a record never prepared).
  const ResultRecordWords* WordsOf(const AddressRecord& record) const;
  // The state flags of `record` (ResultRecordWords::flags): those of its
  // words, or for a record never prepared the writer flags its first
  // preparation gives it.
  std::uint32_t RecordFlagsOf(const AddressRecord& record) const;
  // The ProcessStatus of the current result: `status` itself, or "xx" when
  // the finishing changed a descriptor of a verified "V4" result.
  const char* ProcessStatusOf(const char* status) const;
  // The address object's ProcessStatus `status` as a host reads it: the
  // first of `results` (if any) is prepared, and tells a changed "V4".
  const char* ReportedProcessStatus(const AddressRecordList& results,
                                    const AddressRecord& input, const char* status);

  // ResultValueSource
  // Attaches `result` and `input`; a result other than the input record is
  // finished (names, repairs, descriptors, country entries) on its first
  // preparation.
  void PrepareForOutput(const AddressRecord& result, const AddressRecord& input) override;
  void CountryCode(UniString& out) const override;
  std::uint64_t ItemCount(std::uint32_t element) const override;
  void ItemText(UniString& out, std::uint32_t element, std::uint64_t index,
                std::uint32_t type) const override;
  std::uint64_t LineCount(std::uint32_t element) const override;
  void LineText(UniString& out, std::uint32_t element, std::uint64_t index) const override;
  std::uint64_t BuildAddressLines() override;
  void FormattedLineText(UniString& out, std::uint64_t index) const override;
  void AddressCompleteText(UniString& out) override;
  void ResultDataText(UniString& out, std::uint32_t varAttr) const override;
  void EnrichmentStatus(UniString& out, std::uint32_t element) const override;
  bool EnrichmentSwitch(std::uint32_t element) const override;
  void EnrichmentValue(UniString& out, std::uint32_t element, std::uint32_t type) const override;
  std::int32_t CountryType() const override { return m_parameters.Result.CountryType; }

 private:
  // The FormattedAddressLine limit of the current country and mode: for
  // France in CERTIFIED mode its own, else the one the parameters give.
  void ApplyCertifiedFranceLimit();
  // The formatter and builders follow the country and the settings.
  void ConfigureFormatting();
  // Who writes a result in the current mode: kRecordParsed, ...Processed,
  // ...FromAddressCode, or 0 (country recognition).
  std::uint32_t WriterFlags() const;
  // The words kept for `record`, made on its first preparation.
  ResultRecordWords* FindOrAddWords(const AddressRecord& record);
  // The finishing sequence over the current result.
  void FinishResult(ResultRecordWords& words);

  ZBRL::Allocator* m_allocator;
  const AddressRecord* m_input;
  AddressRecord* m_result = nullptr;

  Parameters m_parameters;
  // The FormattedAddressLine limit the parameters give, kept apart from the
  // French certified one so that the next country gets its own back.
  std::int32_t m_formattedLineMaxLength = 0;
  bool m_certified = false;
  char m_formatDelimiter[3] = {'\r', '\n', '\0'};
  std::int32_t m_referenceCountry = 0;
  std::int32_t m_country = 0;
  char m_switchText[21] = {};
  std::uint32_t m_recipientTemplates[kTemplateCapacity][6] = {};
  RecipientRule m_recipientRules[kRuleCapacity] = {};
  std::uint32_t m_recipientRuleCount = 0;
  std::uint32_t m_deliveryTemplates[kTemplateCapacity][6] = {};
  DeliveryRule m_deliveryRules[kRuleCapacity] = {};
  std::uint32_t m_deliveryRuleCount = 0;
  std::uint32_t m_stepLists[kTemplateCapacity][18] = {};
  StrategyRule m_strategyRules[kRuleCapacity] = {};
  std::uint32_t m_strategyRuleCount = 0;
  ItemRuleGroup m_itemRuleGroups[kItemRuleGroupCount] = {};

  FormatConditions m_conditions;
  FormatRuleInputs m_ruleInputs;
  ItemRuleVariantSource m_variants;
  ElementBuilderContext m_builders;
  // Held apart: its header's names would clash with the engine's.
  std::unique_ptr<ElementFormatter> m_formatter;
  ResultStandardizer m_finisher;
  LocalityVariantSubstituter m_names;
  // One slot per result of the address object.
  struct RecordWords {
    const AddressRecord* record;
    ResultRecordWords words;
  };
  static constexpr std::uint32_t kWordsCapacity = AddressRecordList::kCapacity;
  RecordWords m_words[kWordsCapacity] = {};
  std::uint32_t m_wordsCount = 0;
};

}  // namespace QV

#endif  // QV_FORMAT_RESULTFORMATCONTEXT_H
