// ResultFormatContext: the per-country result-format context of an address
// object: it holds a copy of the output settings and, for the result made
// current, delivers the values the result getters and the result XML read.
//
// Stand-in: the result formatting (format rules, element builders and
// masks) replaces the value delivery. Until then the hooks do nothing,
// every value is read from the result record as it stands (an item is the
// text of its entry's first list, a line the text of its line entry, the
// complete address the AddressComplete entry, the country its ISO3 code),
// and an enrichment status is the result's stored status when its switch is
// set and the result's country is one the enrichment serves, else its
// not-processed code.
//
//     ResultFormatContext context(regionAllocator, inputRecord, parameters);
//     context.ApplyParameters(parameters, 0);
//     context.ResetForCountry(recognised, processing, databaseInfo);
//     context.PrepareForOutput(results[0], inputRecord);
//
// Thread-safety: one context per address object, used under its mutex.

#ifndef QV_FORMAT_RESULTFORMATCONTEXT_H
#define QV_FORMAT_RESULTFORMATCONTEXT_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/ResultValueSource.h"
#include "base/Allocator.h"
#include "format/context/FormatRules.h"
#include "model/AddressRecord.h"

namespace QV {

class ResultFormatContext : public ResultValueSource {
 public:
  ResultFormatContext(ZBRL::Allocator* allocator, const AddressRecord& input,
                      const Parameters& parameters);
  ResultFormatContext(const ResultFormatContext&) = delete;
  ResultFormatContext& operator=(const ResultFormatContext&) = delete;

  // Takes a copy of `parameters` (option 0: all of them) with the element
  // settings resolved (GLOBAL casing and a MaxLength of 0 take the global
  // values); in CERTIFIED mode for France the FormattedAddressLine MaxLength
  // is 38. A Result FormatDelimiter of 0 to 7 sets the delimiter text.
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
  // groups (empty above 250) and hands the country and the twenty-digit
  // switch text to the formatting members. The same country again, or 0,
  // changes nothing else (a new switch text is then not taken).
  void ResetForCountry(std::int32_t country, std::int32_t referenceCountry,
                       const char* switchText);
  // The results are about to be cleared (nothing to do yet).
  void NotifyClear() {}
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

  // ResultValueSource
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
  const AddressRecord* m_input;
  const AddressRecord* m_result = nullptr;
  // For France in CERTIFIED mode: the FormattedAddressLine limit.
  void ApplyCertifiedFranceLimit();

  Parameters m_parameters;
  bool m_certified = false;
  char m_formatDelimiter[3] = {'\r', '\n', '\0'};
  std::int32_t m_referenceCountry = 0;
  std::int32_t m_country = 0;
  // Stand-in: the element formatter, option block and element builders
  // take the country and the switch text; until they are wired in, the
  // context keeps the switch text only.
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
};

}  // namespace QV

#endif  // QV_FORMAT_RESULTFORMATCONTEXT_H
