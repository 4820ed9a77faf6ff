#include "prompt/realize.hpp"

#include <optional>
#include <string_view>

#include "prompt/cleanup.hpp"
#include "prompt/direction_clause.hpp"
#include "prompt/distance_phrase.hpp"
#include "prompt/spoken_name.hpp"
#include "text/ascii.hpp"
#include "text/literal.hpp"

namespace wayword {
namespace {

// Enough for most sentences in any script, so that they are written without growing.
constexpr std::size_t typical_sentence_size = 500;

constexpr std::string_view next_prefix = "NEXT_";

constexpr std::uint64_t key(std::string_view placeholder) { return Id::of(placeholder).hash(); }

// Writes a template, from left to right. What a value holds is never taken for a placeholder, and a
// placeholder without a value stays as it is, for the pack's hook and clean-up.
class Substitution {
 public:
  Substitution(const PromptTable& prompt_table, const Voice& voice, StandIns& stand_ins,
               const HookContext& context, std::string& out)
      : prompt_table_(prompt_table),
        voice_(voice),
        pack_(voice.pack),
        stand_ins_(stand_ins),
        context_(context),
        out_(out) {}

  // In a clause that serves the second maneuver, every placeholder counts as a "NEXT_" one. The
  // build has made sure that the braces of a row are paired.
  void write(std::string_view row, bool serves_next = false) {
    for (std::size_t open = 0; (open = row.find('{')) != npos;) {
      const std::size_t end = row.find('}', open) + 1;
      out_ += row.substr(0, open);
      write_placeholder(row.substr(open, end - open), serves_next);
      row.remove_prefix(end);
    }
    out_ += row;
  }

 private:
  void write_placeholder(std::string_view placeholder, bool serves_next) {
    std::string_view name = placeholder.substr(1, placeholder.size() - 2);
    const bool has_prefix = name.starts_with(next_prefix);
    if (has_prefix) name.remove_prefix(next_prefix.size());

    const std::size_t size_before = out_.size();
    write_value(key(name), serves_next || has_prefix);
    if (out_.size() != size_before) return;
    out_ += placeholder;
    if (serves_next) out_.insert(size_before + 1, next_prefix);
  }

  void write_value(std::uint64_t name, bool next) {
    const ContentTable& content = next ? prompt_table_.next : prompt_table_.current;
    const TurnInformation& turn = content.turn_information;
    switch (name) {
      case key("TURN_KEEP"): return write(pack_.clauses[turn.turn_clause_id], next);
      case key("LANE"): return write_variable(turn.lane_phrase_id);
      case key("MOVE"): return write_variable(turn.move_phrase_id);
      case key("DIRECTION"): return write_direction_phrase(content, next);
      case key("STREET"): return write_name(content.names.street);
      case key("ROUTE"): return write_name(content.names.route);
      case key("SIGNPOST"): return write_name(content.names.signpost);
      case key("INTERSECTION"): return write_name(content.names.intersection);
      case key("EXIT"): return write_name(content.exit_name);
      case key("GOAL"): return write_variable(content.goal);
      case key("HIGHWAY"): return write_variable(content.highway_category);
      case key("TAKE_NTH_EXIT"): return write_variable(content.roundabout_exit_number);
      case key("LANDMARK"): return write_variable(content.natural_guidance);
      default: break;
    }
    if (next) return;  // the others have no "NEXT_" form
    switch (name) {
      case key("INTERVAL"): return write_interval_phrase(content.time);
      case key("DISTANCE"): return write_distance(content.distance);
      case key("SIDE"): return write_variable(content.side_of_road);
      case key("FROM_SIDE"): return write_variable(content.merge_side);
      case key("MERGE"): return write_variable(content.merge_direction);
      case key("IMMEDIATELY"): return write_variable(prompt_table_.next.immediately);
      case key("AGAIN"): return write_again_phrase();
      default: break;
    }
  }

  void write_variable(Id id) {
    if (!id.empty()) out_ += pack_.variables[id];
  }

  void write_name(const std::optional<DirectionElement>& element) {
    if (element) out_ += get_spoken_name(*element, context_.imperative_mode, voice_, stand_ins_);
  }

  void write_distance(const std::optional<Distance>& distance) {
    if (distance) out_ += get_distance_phrase(*distance, pack_);
  }

  void write_interval_phrase(Time time) {
    if (time == Time::afterdistance) write(pack_.clauses["nav.clause.INTERVAL.afterdistance"]);
    if (time == Time::now) write(pack_.clauses["nav.clause.INTERVAL.now"]);
  }

  void write_again_phrase() {
    const Bearing bearing = prompt_table_.current.turn_information.bearing;
    if (bearing != Bearing::none && bearing == prompt_table_.next.turn_information.bearing) {
      write_variable("nav.variable.again");
    }
  }

  void write_direction_phrase(const ContentTable& content, bool next) {
    const auto clause = choose_direction_clause(content, context_.imperative_mode,
                                                pack_.skin.main_attribute_array.language_code);
    if (!clause) return;
    const std::size_t begin = out_.size();
    write(pack_.clauses[clause->id], next);
    if (out_.size() == begin) return;

    const std::string_view trimmed = trim_end(std::string_view(out_).substr(begin));
    if (trimmed.ends_with(',')) out_.resize(begin + trimmed.size() - 1);
    if (pack_.hooks.adjust_direction_phrase == nullptr) return;
    std::string phrase = out_.substr(begin);
    pack_.hooks.adjust_direction_phrase(phrase, *clause, context_);
    out_.replace(begin, npos, phrase);
  }

  const PromptTable& prompt_table_;
  const Voice& voice_;
  const LanguagePack& pack_;
  StandIns& stand_ins_;
  const HookContext& context_;
  std::string& out_;
};

}  // namespace

std::string realize(const PromptTable& prompt_table, const Voice& voice, StandIns& stand_ins) {
  const LanguagePack& pack = voice.pack;
  const PromptId prompt_id = prompt_table.prompt_id();
  std::string sentence;
  std::string_view text = pack.templates[prompt_id.first];
  if (text.empty()) return sentence;

  std::string spliced;
  if (const std::string_view second = pack.templates[prompt_id.second]; !second.empty()) {
    spliced = text;
    replace_all(spliced, "{SECOND}", second);
    text = spliced;
  }

  const HookContext context{prompt_table.imperative_mode(), voice.sentence_log, stand_ins};
  sentence.reserve(typical_sentence_size);
  Substitution(prompt_table, voice, stand_ins, context, sentence).write(text);
  if (!text.ends_with('>')) sentence += '.';

  if (pack.hooks.apply_language_specific_mods != nullptr) {
    pack.hooks.apply_language_specific_mods(sentence, context);
  }
  cleanup(sentence);
  stand_ins.restore_transcriptions(sentence);
  if (prompt_table.current.use_ssml) sentence.insert(0, "<speak>").append("</speak>");
  return sentence;
}

}  // namespace wayword
