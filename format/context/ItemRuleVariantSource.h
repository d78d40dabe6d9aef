// ItemRuleVariantSource: the element variants of the format rules, for the
// builders. It reads a country's ten item-rule groups and the rule inputs
// (the conditions over the attached record and the output settings) that
// its owner keeps; both must outlive it.
//
//     ItemRuleVariantSource variants(itemRuleGroups, inputs);
//     builders.SetVariantSource(&variants);
//     BuildContactByLevel(builders, 1, out);   // in the rule-chosen form
//
// Thread-safety: none; it belongs to its result-format context.

#ifndef QV_FORMAT_CONTEXT_ITEMRULEVARIANTSOURCE_H
#define QV_FORMAT_CONTEXT_ITEMRULEVARIANTSOURCE_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "format/context/FormatRules.h"

namespace QV {

class ItemRuleVariantSource final : public ElementVariantSource {
 public:
  ItemRuleVariantSource(const ItemRuleGroup (&groups)[kItemRuleGroupCount],
                        const FormatRuleInputs& inputs)
      : m_groups(groups), m_inputs(inputs) {}

  // The selector of the group for the entry; 0 for a group outside 0-9.
  std::uint64_t SelectVariant(int group, std::uint64_t entry) const override {
    if (group < 0 || group >= kItemRuleGroupCount) return 0;
    return SelectItemVariant(group, m_groups[group], entry, m_inputs);
  }

 private:
  const ItemRuleGroup (&m_groups)[kItemRuleGroupCount];
  const FormatRuleInputs& m_inputs;
};

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_ITEMRULEVARIANTSOURCE_H
