#pragma once
// The kind of a stream-level modifier: the two stream size modifiers and the
// two timing modifiers (AbstractModifier::GetModifierType).
namespace API {

enum class ModifierType { GrowingSize = 0, RandomSize = 1, MultiBurst = 2, NormalDistributionTiming = 3 };

}  // namespace API
