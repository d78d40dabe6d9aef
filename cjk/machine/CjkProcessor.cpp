// Stand-in CJK processing blocks: nothing to build or free yet.

#include "cjk/machine/CjkProcessor.h"

namespace QV {

void CjkProcessor::Construct(CjkProcessor& block, ZBRL::Allocator* region,
                             std::int32_t country) {
  block.region = region;
  block.country = country;
  block.active = 0;
  block.preferScript = 0;
}

void CjkProcessor::Reset(CjkProcessor& block) { block.active = 0; }

void CjkProcessor::Destroy(CjkProcessor& block) { block.region = nullptr; }

}  // namespace QV
