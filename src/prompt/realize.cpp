#include "prompt/realize.hpp"

#include <optional>
#include <string_view>
#include <utility>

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

// Writes a template, from left to right. What a value holds is never taken for a placeholder, and a
// placeholder without a value stays as it is, for the pack's hook and clean-up.
class Substitution {
 public:
  Substitution(const PromptTable& prompt_table, const Voice& voice, StandIns& stand_ins,
               HookContext& context, std::string& out)
      : prompt_table_(prompt_table),
        voice_(voice),
        pack_(voice.pack),
        stand_ins_(stand_ins),
        context_(context),
        out_(out) {}

  // A first template, with the second one in place of its "{SECOND}", and the full stop.
  void write_sentence(const Template& first, const Template& second) {
    second_ = &second;
    write(first);
    const bool ends_with_second = !second.text().empty() && first.text().ends_with("{SECOND}");
    if (!(ends_with_second ? second : first).text().ends_with('>')) out_ += '.';
  }

 private:
  // In a clause that serves the second maneuver, every placeholder counts as a "NEXT_" one.
  void write(const Template& row, bool serves_next = false) {
    const char* const text = row.text().data();
    std::size_t written = 0;
    for (const Gap gap : row.gaps()) {
      out_.append(text + written, gap.begin - written);
      written = gap.begin;
      const std::size_t size_before = out_.size();
      write_value(gap.placeholder, serves_next || gap.next);
      if (out_.size() != size_before) {
        written += gap.size;
      } else if (serves_next) {
        out_.append(1, text[written++]).append(next_prefix);
      }
    }
    if (written < row.text().size()) out_ += row.text().substr(written);
  }

  void write_value(Placeholder placeholder, bool next) {
    const ContentTable& content = next ? prompt_table_.next : prompt_table_.current;
    const TurnInformation& turn = content.turn_information;
    switch (placeholder) {
      case Placeholder::turn_keep: return write(pack_.clauses[turn.turn_clause_id], next);
      case Placeholder::lane: return write_variable(turn.lane_phrase_id);
      case Placeholder::move: return write_variable(turn.move_phrase_id);
      case Placeholder::direction: return write_direction_phrase(content, next);
      case Placeholder::street: return write_name(content.names.street);
      case Placeholder::route: return write_name(content.names.route);
      case Placeholder::signpost: return write_name(content.names.signpost);
      case Placeholder::intersection: return write_name(content.names.intersection);
      case Placeholder::exit: return write_name(content.exit_name);
      case Placeholder::goal: return write_variable(content.goal);
      case Placeholder::highway: return write_variable(content.highway_category);
      case Placeholder::take_nth_exit: return write_variable(content.roundabout_exit_number);
      case Placeholder::landmark: return write_variable(content.natural_guidance);
      case Placeholder::second: return write_second();
      case Placeholder::interval: return write_interval_phrase(content.time);
      case Placeholder::distance: return write_distance(content.distance);
      case Placeholder::side: return write_variable(content.side_of_road);
      case Placeholder::from_side: return write_variable(content.merge_side);
      case Placeholder::merge: return write_variable(content.merge_direction);
      case Placeholder::immediately: return write_variable(prompt_table_.next.immediately);
      case Placeholder::again: return write_again_phrase();
    }
  }

  void write_second() {
    if (second_ == nullptr || second_->text().empty()) return;
    context_.second_begin = out_.size();
    write(*std::exchange(second_, nullptr));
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
    out_.erase(begin).append(phrase);
  }

  const PromptTable& prompt_table_;
  const Voice& voice_;
  const LanguagePack& pack_;
  StandIns& stand_ins_;
  HookContext& context_;
  std::string& out_;
  const Template* second_ = nullptr;  // until it is written
};

}  // namespace

std::string realize(const PromptTable& prompt_table, const Voice& voice, StandIns& stand_ins) {
  const LanguagePack& pack = voice.pack;
  const PromptId prompt_id = prompt_table.prompt_id();
  std::string sentence;
  const Template& first = pack.templates[prompt_id.first];
  if (first.text().empty()) return sentence;

  HookContext context{prompt_table.imperative_mode(), voice.sentence_log, stand_ins};
  sentence.reserve(typical_sentence_size);
  Substitution(prompt_table, voice, stand_ins, context, sentence)
      .write_sentence(first, pack.templates[prompt_id.second]);

  if (pack.hooks.apply_language_specific_mods != nullptr) {
    pack.hooks.apply_language_specific_mods(sentence, context);
  }
  cleanup(sentence);
  stand_ins.restore_transcriptions(sentence);
  if (prompt_table.current.use_ssml) sentence.insert(0, "<speak>").append("</speak>");
  return sentence;
}

}  // namespace wayword
