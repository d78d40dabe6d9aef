// Helpers of the alternative-engine tests: strings from 8-bit literals and
// back, and a fixture with an input record, the two record lists and an
// engine object on one test region (also over a written reference file).

#ifndef QV_TESTS_ALTENGINE_ALTENGINETESTSUPPORT_H
#define QV_TESTS_ALTENGINE_ALTENGINETESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QV_XMLParser/Parameters.h"
#include "altengine/FreeformPreparation.h"
#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "support/ModelTestSupport.h"
#include "support/refdb/IndReferenceWriter.h"
#include "text/UniString.h"

namespace QV::AltEngineTesting {

inline UniString Latin1(const std::string& text, ZBRL::Allocator* allocator = nullptr) {
  UniString s(allocator);
  s.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

inline std::string Narrow(const UniString& s) {
  std::string out;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    const char16_t u = s.GetUnits()[i];
    out.push_back(u < 0x100 ? static_cast<char>(u) : '?');
  }
  return out;
}

using Lines = std::vector<std::string>;

// Slot s of alternatives 1 to the count of a block.
inline Lines Slot(const FreeformElementBlock& block, std::int32_t s) {
  Lines out;
  for (std::uint64_t a = 1; a <= block.Count(); ++a) out.push_back(Narrow(block.Text(a, s)));
  return out;
}

class EngineFixture : public ::testing::Test {
 protected:
  ElementItemList Items(const std::string& text) {
    return ElementItemList(region_.get(), Latin1(text, region_.get()), 0, 0, EmptyUniString);
  }
  void FormattedLine(const std::string& text) {
    input_.SetFormattedAddressLineElementList(input_.AddFormattedAddressLineEntry(0, 0), 0,
                                              Items(text));
  }
  void RecipientLine(const std::string& text) {
    input_.SetRecipientLineElementList(input_.AddRecipientLineEntry(0, 0), 0, Items(text));
  }
  void DeliveryLine(const std::string& text) {
    input_.SetDeliveryAddressLineElementList(input_.AddDeliveryAddressLineEntry(0, 0), 0,
                                             Items(text));
  }
  void LocalityLine(const std::string& text) {
    input_.SetCountrySpecificLocalityLineElementList(
        input_.AddCountrySpecificLocalityLineEntry(0, 0), 0, Items(text));
  }
  FreeformPreparation& Engine() {
    if (!engine_) {
      engine_ = std::make_unique<FreeformPreparation>(region_.get(), process_, result_, input_,
                                                      aux_, results_, 100u);
    }
    return *engine_;
  }
  FreeformElementSet& Input() { return Engine().Work().m_Input; }
  UniString Text(const std::string& text) { return Latin1(text, region_.get()); }

  ModelTesting::TestRegion region_{64u << 20};
  ProcessSettings process_{};
  ResultSettings result_{};
  AddressRecord input_{region_.get()};
  AddressRecordList aux_{region_.get()};
  AddressRecordList results_{region_.get()};
  std::unique_ptr<FreeformPreparation> engine_;
};

// The engine over a written Indian reference file.
class ReferenceFixture : public EngineFixture {
 protected:
  FreeformPreparation& With(const Testing::IndReference& r) {
    reference_ = std::make_unique<Testing::OpenedIndReference>(r, "IND5BI.MD");
    EXPECT_EQ(reference_->file->GetStatus(), 0);
    engine_ = std::make_unique<FreeformPreparation>(region_.get(), process_, result_, input_, aux_,
                                                    results_, 100u, reference_->file.get(),
                                                    nullptr);
    return *engine_;
  }
  std::unique_ptr<Testing::OpenedIndReference> reference_;
};

}  // namespace QV::AltEngineTesting

#endif  // QV_TESTS_ALTENGINE_ALTENGINETESTSUPPORT_H
