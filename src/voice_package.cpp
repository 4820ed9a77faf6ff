/*
 * Turns a navigation request into one finished sentence in a built-in language. load binds a
 * package to its language pack, and the caller then fills input_table and voice_settings.
 * get_text_output extracts the maneuvers, selects what to say, realizes the text, adapts it to the
 * output format and puts the signs back last. result_list is written only at the end, so a failed
 * call leaves the earlier result in place.
 */
#include "wayword/voice_package.hpp"

#include <algorithm>
#include <iostream>
#include <new>
#include <utility>

#include "config/rules.hpp"
#include "content/extract/extract.hpp"
#include "content/select/select.hpp"
#include "platform/adapt.hpp"
#include "prompt/realize.hpp"
#include "text/exceptions.hpp"
#include "translations/language_pack.hpp"

namespace wayword {

std::span<const std::string_view> VoicePackage::locales() noexcept { return built_in_locales; }

// The locale must match a listed one exactly. An unknown locale and a lack of memory both give
// nullopt, so a caller can't tell them apart.
std::optional<VoicePackage> VoicePackage::load(std::string_view locale) noexcept {
  const auto found = std::ranges::find(built_in_locales, locale);
  if (found == built_in_locales.end()) return std::nullopt;
  // built_in_locales and built_in_packs are read by the same index, so both must keep the same
  // order.
  const auto index = static_cast<std::size_t>(found - built_in_locales.begin());
  WAYWORD_TRY { return VoicePackage(*built_in_packs[index]); }
  WAYWORD_CATCH(const std::bad_alloc&) { return std::nullopt; }
}

// Keeps a pointer to the pack, not a copy, so the pack must outlive the package.
VoicePackage::VoicePackage(const LanguagePack& pack)
    : voice_settings{{"nguidance", "true"},
                     {"nguidance_junction", "true"},
                     {"nguidance_stop_sign", "true"},
                     {"nguidance_trafficlights", "true"},
                     {"prompt_mode", "1"}},
      sentence_log(&std::cout),
      pack_(&pack) {}

const Skin& VoicePackage::skin() const noexcept { return pack_->skin; }

Status VoicePackage::get_text_output() noexcept {
  WAYWORD_TRY {
    const bool single = input_table.maneuver_count == 1;
    const Extraction first = extract(input_table, single ? Order::single : Order::first, skin());
    if (first.status != Status::ok) return first.status;
    const std::optional<OutputFormat> format = get_output_format(voice_settings);
    if (!format) return Status::unknown_output_format;

    const SelectionRules rules = get_selection_rules(shipped_rules, voice_settings);
    PromptTable prompt_table;
    select(first.message, rules, prompt_table.current);
    if (!single) {
      // A second maneuver that fails to extract is no error: next stays empty and the first is
      // spoken alone.
      const Extraction second = extract(input_table, Order::second, skin());
      if (second.status == Status::ok) select(second.message, rules, prompt_table.next);
    }

    StandIns stand_ins;
    std::string sentence = realize(prompt_table, {*pack_, *format, sentence_log}, stand_ins);
    adapt(sentence, *format, input_table.audio_files_path_absolute);
    const bool is_xml = format == OutputFormat::ssml || prompt_table.current.use_ssml;
    stand_ins.restore_signs(sentence, is_xml ? StandIns::Escaping::xml : StandIns::Escaping::none);

    result_list.resize(1);
    result_list.front() = std::move(sentence);
    return Status::ok;
  }
  WAYWORD_CATCH(const std::bad_alloc&) { return Status::out_of_memory; }
}

}  // namespace wayword
