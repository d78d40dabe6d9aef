// ResultStatusTexts: the 29 result texts of an address record.

#include "model/ResultStatusTexts.h"

#include <new>

namespace QV {

const char* const ResultStatusTexts::kInitialCodes[kCodedCount] = {
    "0.00", "EGC0", "ECA0", "ESE0", "ESN0", "EAM0", "ESR0", "ECO0", "EMO0",
    "EGB0", "EJP0", "ERS0", "EUS0", "EBR0", "EDE0", "EZA0", "ECH0", "EAT0",
    "EBE0", "ERU0", "EKR0", "EPL0", "EFR0", "EIT0", "EES0", "ECZ0"};

ResultStatusTexts::ResultStatusTexts(ZBRL::Allocator* allocator) {
  // The array sits in an anonymous union, so the language neither builds nor destroys its
  // elements; placement new here pairs with the explicit destructor calls.
  for (int k = 0; k < kCount; ++k) new (&m_texts[k]) UniString(allocator);
}

ResultStatusTexts::ResultStatusTexts(ZBRL::Allocator* allocator,
                                     const ResultStatusTexts& source) {
  // k lives outside the try block so that the handler knows how many texts exist: a failure at k =
  // 3 destroys texts 2, 1 and 0. The class destructor does not run for an object whose constructor
  // threw.
  int k = 0;
  try {
    for (; k < kCount; ++k) new (&m_texts[k]) UniString(allocator, source.m_texts[k]);
  } catch (...) {
    while (k > 0) m_texts[--k].~UniString();
    throw;
  }
}

ResultStatusTexts::~ResultStatusTexts() {
  for (int k = kCount; k > 0; --k) m_texts[k - 1].~UniString();
}

void ResultStatusTexts::Assign(const ResultStatusTexts& source) {
  if (this == &source) return;
  for (int k = 0; k < kCount; ++k) m_texts[k].AssignOrClear(source.m_texts[k]);
}

void ResultStatusTexts::ResetCodes() {
  // The length 4 fits each code in the table.
  for (int k = 0; k < kCodedCount; ++k) m_texts[k].AssignLatin1(kInitialCodes[k], 4);
}

void ResultStatusTexts::ReleaseAll() {
  for (int k = 0; k < kCount; ++k) m_texts[k].Release();
}

}  // namespace QV
