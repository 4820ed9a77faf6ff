// All that belongs to one locale. The build makes each pack from its folder, and the list of them.

#pragma once

#include <span>
#include <string_view>

#include "translations/hooks.hpp"
#include "translations/table.hpp"
#include "translations/template.hpp"
#include "wayword/skin.hpp"

namespace wayword {

struct LanguagePack {
  Skin skin;
  Templates templates;
  Templates clauses;
  Table variables;
  const Hooks& hooks;
};

// The packs that are built in and their locales, both in alphabetical order.
extern const std::span<const LanguagePack* const> built_in_packs;
extern const std::span<const std::string_view> built_in_locales;

}  // namespace wayword
