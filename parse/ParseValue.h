// ParseValue: the values the general parser's sub-grammars build.
//
// A parse value is a piece of the input (a TokenRange) recognised as one kind
// of address element, with the rule that recognised it and its element
// hints. Every value begins with the head ParseToken. Each of the fifteen
// kinds comes in a light form (`StreetToken`: head and kind words, built by
// grammar rules and held in grammar result sets) and a full form
// (`StreetValue`: the light form plus the element's texts, held in parse
// results and written into address records).
//
//     StreetValue street(allocator, baseRange);      // Link -1, Level 1
//     street.SetRule(12, KIND_STREET, D_ST);
//     street.Text1().AssignLatin1("MAIN", 4);
//     StreetValue copy(allocator, baseRange, street);  // ExtraAttribute 0
//
// Conventions of the kind words: `Level` holds one bit per level (bit 0 for
// level 1); bit 0x80000000 marks what the parser made itself. `Attribute`
// and `ExtraAttribute` go to the first and last attribute of the record
// entry the value is written to. `ExtraAttribute` is never copied: Assign
// leaves it, a copy sets it to 0. `Link` pairs a street with its house
// number (-1 unlinked).
//
// Values are plain records; each is owned by the list that holds it.
// Thread-safety: a value belongs to one parse and one thread.
#ifndef QV_PARSE_PARSEVALUE_H
#define QV_PARSE_PARSEVALUE_H

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/Allocator.h"
#include "parse/ElementHints.h"
#include "parse/TokenRange.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using ZBRL::Allocator;

// Ids from this value on denote the second variant of rule (id - 100000).
constexpr std::int32_t kSecondVariantRuleBase = 100000;

// The head of every value of every kind.
struct ParseToken {
  std::int32_t RuleId = 0;         // rule recorded by a grammar driver; 0 when none
  ElementHintMask OwnerMask = 0;   // kind mask of the driver that recorded RuleId
  ElementHintMask HintMask = 0;    // hint bits of the range that produced the value
  TokenRange range;

  ParseToken() = default;
  // Over a copy of `base` (attributes reset: rule id, hints, weight 0, score 100).
  explicit ParseToken(const TokenRange& base) : range(base) {}
  // Copies the head words and copy-constructs the range.
  ParseToken(const ParseToken& source) = default;
  ParseToken& operator=(const ParseToken&) = delete;

  void SetRule(std::int32_t ruleId, ElementHintMask owner, ElementHintMask hints) {
    RuleId = ruleId, OwnerMask = owner, HintMask = hints;
  }
  // RuleId when OwnerMask equals `mask`, else 0.
  std::int32_t GetRawRuleId(ElementHintMask mask) const { return OwnerMask == mask ? RuleId : 0; }
  // As GetRawRuleId, second variants reduced to their base id.
  std::int32_t GetRuleId(ElementHintMask mask) const {
    const std::int32_t id = GetRawRuleId(mask);
    return id > kSecondVariantRuleBase ? id - kSecondVariantRuleBase : id;
  }
  ElementHintMask GetOwnerMask() const { return OwnerMask; }
  ElementHintMask GetHintMask() const { return HintMask; }
  void SetHintMask(ElementHintMask hints) { HintMask = hints; }
  // Copies the head words and assigns the range.
  void Assign(const ParseToken& source) {
    RuleId = source.RuleId, OwnerMask = source.OwnerMask, HintMask = source.HintMask;
    range.Assign(source.range);
  }

 protected:
  // The head of a kind's Assign: the rule id survives only when the source
  // was recorded by the driver of kind `kind`.
  void AssignHeadOfKind(const ParseToken& source, ElementHintMask kind) {
    OwnerMask = source.OwnerMask;
    HintMask = source.HintMask;
    RuleId = source.OwnerMask == kind ? source.RuleId : 0;
    range.Assign(source.range);
  }
};

// Light form of the kinds with level, attribute and extra attribute.
template <ElementHintMask Kind>
struct ElementToken : ParseToken {
  static constexpr ElementHintMask kKindMask = Kind;
  std::uint32_t Level = 0;
  std::int32_t Attribute = 0;
  std::int32_t ExtraAttribute = 0;

  ElementToken(Allocator*, const TokenRange& base) : ParseToken(base) {}
  ElementToken(const ElementToken& source)
      : ParseToken(source), Level(source.Level), Attribute(source.Attribute) {}
  ElementToken& operator=(const ElementToken&) = delete;
  // Head (rule id only under this kind's mask), range, Level and Attribute.
  ElementToken& Assign(const ElementToken& source) {
    AssignHeadOfKind(source, Kind);
    Level = source.Level, Attribute = source.Attribute;
    return *this;
  }
};

// Light form of streets and house numbers: a link word first.
template <ElementHintMask Kind>
struct LinkedToken : ParseToken {
  static constexpr ElementHintMask kKindMask = Kind;
  std::int32_t Link = -1;
  std::uint32_t Level = 1;
  std::int32_t Attribute = 0;
  std::int32_t ExtraAttribute = 0;

  LinkedToken(Allocator*, const TokenRange& base) : ParseToken(base) {}
  LinkedToken(const LinkedToken& source)
      : ParseToken(source), Link(source.Link), Level(source.Level), Attribute(source.Attribute) {}
  LinkedToken& operator=(const LinkedToken&) = delete;
  // As ElementToken::Assign; Link is not touched.
  LinkedToken& Assign(const LinkedToken& source) {
    AssignHeadOfKind(source, Kind);
    Level = source.Level, Attribute = source.Attribute;
    return *this;
  }
};

// Light form of a residue: the head only.
struct ResidueToken : ParseToken {
  static constexpr ElementHintMask kKindMask = KIND_RESIDUE;
  ResidueToken(Allocator*, const TokenRange& base) : ParseToken(base) {}
  ResidueToken(const ResidueToken& source) = default;
  ResidueToken& operator=(const ResidueToken&) = delete;
  ResidueToken& Assign(const ResidueToken& source) {
    AssignHeadOfKind(source, KIND_RESIDUE);
    return *this;
  }
};

// Light form of a country-specific locality line: four (level, attribute)
// word pairs.
struct LocalityLineToken : ParseToken {
  static constexpr ElementHintMask kKindMask = KIND_LOCALITY_LINE;
  std::uint32_t Words[8] = {};

  LocalityLineToken(Allocator*, const TokenRange& base) : ParseToken(base) {}
  LocalityLineToken(const LocalityLineToken& source) : ParseToken(source) {
    for (int i = 0; i < 8; ++i) Words[i] = source.Words[i];
  }
  LocalityLineToken& operator=(const LocalityLineToken&) = delete;
  LocalityLineToken& Assign(const LocalityLineToken& source) {
    AssignHeadOfKind(source, KIND_LOCALITY_LINE);
    for (int i = 0; i < 8; ++i) Words[i] = source.Words[i];
    return *this;
  }
  // Word 0: the locality levels of the line; word 1: its province levels.
  std::uint32_t& LocalityLevels() { return Words[0]; }
  std::uint32_t& ProvinceLevels() { return Words[1]; }
  // The level and attribute of word pair `pair` (0 to 3).
  std::uint32_t& PairLevel(int pair) { return Words[2 * pair]; }
  std::uint32_t& PairAttribute(int pair) { return Words[2 * pair + 1]; }
};

// A fixed number of texts, each on the value's allocator.
template <std::size_t N>
struct ValueTexts {
  UniString texts[N];

  explicit ValueTexts(Allocator* allocator) : ValueTexts(allocator, std::make_index_sequence<N>{}) {}
  ValueTexts(Allocator* allocator, const ValueTexts& source)
      : ValueTexts(allocator, source, std::make_index_sequence<N>{}) {}
  bool AllEmpty() const {
    for (const UniString& t : texts) {
      if (!t.IsEmpty()) return false;
    }
    return true;
  }

 private:
  template <std::size_t... I>
  ValueTexts(Allocator* allocator, std::index_sequence<I...>)
      : texts{((void)I, UniString(allocator))...} {}
  template <std::size_t... I>
  ValueTexts(Allocator* allocator, const ValueTexts& source, std::index_sequence<I...>)
      : texts{UniString(allocator, source.texts[I])...} {}
};

// The full form: the light form of the kind plus N texts.
template <class Light, std::size_t N>
struct TextValue : Light, ValueTexts<N> {
  using LightForm = Light;
  static constexpr std::size_t kTextCount = N;

  TextValue(Allocator* allocator, const TokenRange& base)
      : Light(allocator, base), ValueTexts<N>(allocator) {}
  // A copy: head and kind words copied (ExtraAttribute 0), the range
  // copy-constructed, each text copied onto `allocator`.
  TextValue(Allocator* allocator, const TokenRange&, const TextValue& source)
      : Light(source), ValueTexts<N>(allocator, source) {}
  TextValue(const TextValue&) = delete;
  TextValue& operator=(const TextValue&) = delete;

  // True when every text is empty, whatever the range holds.
  bool IsEmpty() const { return this->AllEmpty(); }
  // Text k, counted from 1.
  UniString& Text(std::size_t k) { return this->texts[k - 1]; }
  const UniString& Text(std::size_t k) const { return this->texts[k - 1]; }
  UniString& Text1() { return this->texts[0]; }
  UniString& Text2() requires(N >= 2) { return this->texts[1]; }
  UniString& Text3() requires(N >= 3) { return this->texts[2]; }
  UniString& Text4() requires(N >= 4) { return this->texts[3]; }
  UniString& Text5() requires(N >= 5) { return this->texts[4]; }
  UniString& Text6() requires(N >= 6) { return this->texts[5]; }
  UniString& Text7() requires(N >= 7) { return this->texts[6]; }
  const UniString& Text1() const { return this->texts[0]; }
  const UniString& Text2() const requires(N >= 2) { return this->texts[1]; }
  const UniString& Text3() const requires(N >= 3) { return this->texts[2]; }
  const UniString& Text4() const requires(N >= 4) { return this->texts[3]; }
  const UniString& Text5() const requires(N >= 5) { return this->texts[4]; }
  // A copy of text k on that text's allocator.
  UniString CopyText(std::size_t k) const { return UniString(Text(k)); }
};

using CountryToken = ElementToken<KIND_COUNTRY>;
using LocalityToken = ElementToken<KIND_LOCALITY>;
using PostalCodeToken = ElementToken<KIND_POSTAL_CODE>;
using ProvinceToken = ElementToken<KIND_PROVINCE>;
using StreetToken = LinkedToken<KIND_STREET>;
using HouseNumberToken = LinkedToken<KIND_HOUSE_NUMBER>;
using BuildingToken = ElementToken<KIND_BUILDING>;
using SubBuildingToken = ElementToken<KIND_SUB_BUILDING>;
using DeliveryServiceToken = ElementToken<KIND_DELIVERY_SERVICE>;
using OrganizationToken = ElementToken<KIND_ORGANIZATION>;
using DepartmentToken = ElementToken<KIND_DEPARTMENT>;
using ContactToken = ElementToken<KIND_CONTACT>;
using FunctionToken = ElementToken<KIND_FUNCTION>;

using CountryValue = TextValue<CountryToken, 7>;
using LocalityValue = TextValue<LocalityToken, 4>;
using PostalCodeValue = TextValue<PostalCodeToken, 6>;
using ProvinceValue = TextValue<ProvinceToken, 3>;
using HouseNumberValue = TextValue<HouseNumberToken, 5>;
using BuildingValue = TextValue<BuildingToken, 6>;
using SubBuildingValue = TextValue<SubBuildingToken, 7>;
using DeliveryServiceValue = TextValue<DeliveryServiceToken, 7>;
using OrganizationValue = TextValue<OrganizationToken, 7>;
using DepartmentValue = TextValue<DepartmentToken, 1>;
using ContactValue = TextValue<ContactToken, 11>;
using FunctionValue = TextValue<FunctionToken, 3>;
using ResidueValue = TextValue<ResidueToken, 3>;

// A street value: Text1 the street name, Text3 the street-type word.
struct StreetValue : TextValue<StreetToken, 7> {
  using TextValue::TextValue;

  // The join flags (how the street's parts were written and where its
  // house number stood) are the Attribute word, which the record entry's
  // first attribute receives.
  std::int32_t& JoinFlags() { return Attribute; }
  std::int32_t JoinFlags() const { return Attribute; }

  // Text4 := text4, Text2 := text2; for AUT, CHE and DEU, with text2 and
  // text3 empty, a street-type ending glued to text1 ("HAUPTSTR") is split
  // off into Text3 and the join flags become 2 (the type glued to the
  // name); otherwise Text1 := text1, Text3 := text3. Text5 :=
  // text5; Text6 and Text7 stay.
  void AssignFields(const UniString& text4, const UniString& text2, const UniString& text1,
                    const UniString& text3, const UniString& text5, Allocator* allocator,
                    std::int32_t country);
};

// A country-specific locality line: no texts, ten component ranges and
// twelve further words after the light form.
struct LocalityLineValue : LocalityLineToken {
  using LightForm = LocalityLineToken;
  static constexpr int kComponentCount = 10;
  TokenRange Components[kComponentCount];
  std::uint32_t Trailing[12] = {};

  // Every component over a copy of `base` (rule id, hints, weight 0, score 100).
  LocalityLineValue(Allocator* allocator, const TokenRange& base);
  // Head and eight words copied, components rebuilt over `base`, trailing
  // words copied.
  LocalityLineValue(Allocator* allocator, const TokenRange& base, const LocalityLineValue& source);
  LocalityLineValue(const LocalityLineValue&) = delete;
  LocalityLineValue& operator=(const LocalityLineValue&) = delete;

  // True when no component holds a token.
  bool IsEmpty() const;
  // Head and range as Assign (rule id kept under C_CSLL), then the
  // locality's Level and Attribute into the second word pair.
  LocalityLineValue& AssignWithPair2(const LocalityToken& source);
};

// The country indexes the value operations test.
constexpr std::int32_t kCountryAUT = Country::kAUT;
constexpr std::int32_t kCountryCHE = Country::kCHE;
constexpr std::int32_t kCountryDEU = Country::kDEU;

}  // namespace QV

#endif  // QV_PARSE_PARSEVALUE_H
