#pragma once

#include "config/selection_rules.hpp"

namespace wayword {

// The rules that every package ships with.
extern const SelectionRules shipped_rules;

}  // namespace wayword
